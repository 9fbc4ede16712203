#pragma once
// A small element tree read with Qt's XML stream reader, for the server's configuration and
// profile documents. Only elements, their attributes and their own character data are kept.
// The reader resolves no external entity, and the depth is bounded so a hostile document
// cannot exhaust the stack of code that walks the tree.

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qv::xml {

struct Element {
    QString name;
    std::vector<std::pair<QString, QString>> attributes;
    std::vector<std::unique_ptr<Element>> children;
    QString text;  // character data directly inside this element, concatenated

    const QString* attribute(const QString& key) const {
        for (const auto& [k, v] : attributes)
            if (k == key) return &v;
        return nullptr;
    }
    // The first child element with this name, or null.
    const Element* child(const QString& childName) const {
        for (const auto& c : children)
            if (c->name == childName) return c.get();
        return nullptr;
    }
};

constexpr int kMaxDepth = 64;

// The document's root element, or none when the text is not well-formed XML (error set).
inline std::unique_ptr<Element> parse(const QByteArray& bytes, QString* error = nullptr) {
    QXmlStreamReader reader(bytes);
    std::unique_ptr<Element> root;
    std::vector<Element*> open;
    auto fail = [&](const QString& why) {
        if (error) *error = why;
        return std::unique_ptr<Element>();
    };
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (static_cast<int>(open.size()) >= kMaxDepth) return fail(QStringLiteral("too deeply nested"));
            auto e = std::make_unique<Element>();
            e->name = reader.name().toString();
            for (const auto& a : reader.attributes())
                e->attributes.emplace_back(a.qualifiedName().toString(), a.value().toString());
            Element* raw = e.get();
            if (open.empty()) {
                root = std::move(e);
            } else {
                open.back()->children.push_back(std::move(e));
            }
            open.push_back(raw);
            break;
        }
        case QXmlStreamReader::EndElement:
            if (!open.empty()) open.pop_back();
            break;
        case QXmlStreamReader::Characters:
            if (!open.empty()) open.back()->text += reader.text();
            break;
        default: break;
        }
    }
    if (reader.hasError()) return fail(reader.errorString());
    if (!root) return fail(QStringLiteral("no root element"));
    return root;
}

}  // namespace qv::xml
