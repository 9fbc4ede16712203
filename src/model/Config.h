#pragma once
// Read-only view of the server's configuration document: the conference application and the
// modules' options.

#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// One `module` element: its attributes as the document gives them.
class ConfigModule {
public:
    ConfigModule() = default;
    explicit ConfigModule(std::vector<std::pair<QString, QString>> attributes) : attributes_(std::move(attributes)) {}

    QString name() const { return attribute(QStringLiteral("name")); }
    bool hasAttribute(const QString& key) const { return find(key) != nullptr; }
    // The attribute's text; empty when absent.
    QString attribute(const QString& key) const {
        const QString* v = find(key);
        return v ? *v : QString();
    }
    // True only when the text, upper-cased, is "TRUE"; absent means false.
    bool boolAttribute(const QString& key) const { return isTrueText(attribute(key)); }

    static bool isTrueText(const QString& text) { return text.toUpper() == QLatin1String("TRUE"); }

private:
    const QString* find(const QString& key) const {
        for (const auto& [k, v] : attributes_)
            if (k == key) return &v;
        return nullptr;
    }
    std::vector<std::pair<QString, QString>> attributes_;
};

class Config {
public:
    struct Application {
        QString uri;
        QString host;
    };

    // An empty configuration: no application address, no module.
    Config() = default;

    // The configuration read from a document; null when the text is not well-formed XML.
    static std::shared_ptr<Config> fromXml(const QByteArray& document, QString* error = nullptr);

    const Application& application() const { return application_; }

    // The module whose `name` equals the given name without regard to case; none otherwise.
    std::optional<ConfigModule> getConfigFor(const QString& moduleName) const;

    const std::vector<ConfigModule>& modules() const { return modules_; }

private:
    Application application_;
    std::vector<ConfigModule> modules_;
};
