#include "Main.h"

#include <QGuiApplication>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>

#include "Configurations.h"
#include "core/view/ViewRegistry.h"
#include "util/QuorviaLoggerFactory.h"

extern void qml_register_types_Quorvia();

Main::Main(QObject* parent) : QObject(parent), context_(std::make_unique<qv::di::Context>()) {}

Main::~Main() {
    // Views go before the context, so that their mediators end while it still exists.
    engine_.reset();
    ViewRegistry::install(nullptr);
}

void Main::start() {
    preinitialize();
    qml_register_types_Quorvia();
    engine_ = std::make_unique<QQmlApplicationEngine>();
    engine_->addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine_->load(QUrl(QStringLiteral("qrc:/qt/qml/Quorvia/MainShell.qml")));
}

QQuickWindow* Main::window() const {
    if (!engine_ || engine_->rootObjects().isEmpty()) return nullptr;
    return qobject_cast<QQuickWindow*>(engine_->rootObjects().first());
}

void Main::preinitialize() {
    setupContext();
    setupLogger();
    localeChain_ = orderLocales(QLocale::system().uiLanguages());
}

void Main::setupContext() {
    installConfigurations(*context_);
    context_->start();
    // The root is the context's view: every view item that appears in its window gets its
    // mediator from here on.
    ViewRegistry::install(&context_->mediators());
    context_->setLogLevel(qv::di::LogLevel::Warn);
}

void Main::setupLogger() {
    qv::log::setLoggerFactory(std::make_shared<QuorviaLoggerFactory>());
    qv::log::getLogger(QStringLiteral("org.quorvia"))->info(QStringLiteral("Logger on"));
}

QStringList Main::orderLocales(const QStringList& preferredLanguages) {
    const QStringList supported = {QStringLiteral("en_US"), QStringLiteral("pt_BR")};
    QStringList chain;
    for (const QString& pref : preferredLanguages) {
        const QString lang = QLocale(pref).name().section('_', 0, 0);
        for (const QString& s : supported) {
            if (chain.contains(s)) continue;
            if (s.section('_', 0, 0) == lang) chain << s;
        }
    }
    if (chain.isEmpty()) chain << QStringLiteral("en_US");
    for (const QString& s : supported)
        if (!chain.contains(s)) chain << s;
    return chain;
}
