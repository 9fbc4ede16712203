#include "view/shell/RootSingletons.h"

#include <QQmlEngine>

#include "core/resources/ResourceManager.h"

namespace {
// What the root gave its engine; a child of the engine, so it goes with it.
class ProvidedParts : public QObject {
public:
    ProvidedParts(QQmlEngine* engine, MainParts* shell, std::shared_ptr<IResourceManager> texts)
        : QObject(engine), shell(shell), texts(std::move(texts)) {}
    MainParts* shell;
    std::shared_ptr<IResourceManager> texts;
};

ProvidedParts* providedTo(QQmlEngine* engine) {
    auto* parts = engine ? engine->findChild<ProvidedParts*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // A layout that names a singleton in an engine nobody provided for is a wiring fault.
    if (!parts) qFatal("QML engine without the root's Shell and Texts: call RootSingletons::provide before loading");
    return parts;
}
}  // namespace

void RootSingletons::provide(QQmlEngine* engine, MainParts* shell, std::shared_ptr<IResourceManager> texts) {
    delete engine->findChild<ProvidedParts*>(QString(), Qt::FindDirectChildrenOnly);
    new ProvidedParts(engine, shell, std::move(texts));
}

TextsSingleton* TextsSingleton::create(QQmlEngine* qml, QJSEngine*) {
    // The engine owns the instance it asked for.
    return new TextsSingleton(providedTo(qml)->texts);
}

QString TextsSingleton::text(const QString& key) const { return texts_->getString(ResourceManager::kBundle, key); }

MainParts* ShellSingleton::create(QQmlEngine* qml, QJSEngine*) {
    MainParts* shell = providedTo(qml)->shell;
    // Shared with the context: the engine must never delete it.
    QJSEngine::setObjectOwnership(shell, QJSEngine::CppOwnership);
    return shell;
}
