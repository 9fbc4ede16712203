#pragma once
// The application root: builds the context before any view exists, installs the silent logger
// and the locale chain, then loads the shell.

#include <QObject>
#include <QStringList>
#include <memory>

#include "qv/di/Context.h"

class QQmlApplicationEngine;
class QQuickWindow;

class Main : public QObject {
    Q_OBJECT

public:
    explicit Main(QObject* parent = nullptr);
    ~Main() override;

    // Context, logging and locales, in that order; then the shell's layout.
    void start();

    qv::di::Context& context() { return *context_; }
    QQuickWindow* window() const;
    QQmlApplicationEngine* engine() const { return engine_.get(); }
    const QStringList& localeChain() const { return localeChain_; }

    // The supported locales ordered by the device's preferred languages, "en_US" as fallback.
    static QStringList orderLocales(const QStringList& preferredLanguages);

private:
    void preinitialize();
    void setupContext();
    void setupLogger();

    std::unique_ptr<qv::di::Context> context_;
    std::unique_ptr<QQmlApplicationEngine> engine_;
    QStringList localeChain_;
};
