#pragma once
// The two objects every layout reads, as typed QML singletons of the module: `Shell` (the root's
// named parts, MainParts) and `Texts` (the resource bundle "resources"). The root hands them to its
// engine with provide() before it loads the shell; each engine makes its singletons from what it
// was given, so that several roots in one process (tests) keep theirs apart.
//
//   title: Texts.text("shell.title")
//   visible: Shell.topActionBar.visible

#include <QtQml/qqml.h>
#include <QObject>
#include <memory>

#include "core/resources/IResourceManager.h"
#include "core/shell/MainParts.h"

class QQmlEngine;
class QJSEngine;

namespace RootSingletons {
// Before the engine loads anything that names `Shell` or `Texts`. The engine does not own
// `shell`; the caller keeps it alive for the engine's lifetime.
void provide(QQmlEngine* engine, MainParts* shell, std::shared_ptr<IResourceManager> texts);
}  // namespace RootSingletons

// The resource bundle "resources" as layouts read it.
class TextsSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Texts)
    QML_SINGLETON

public:
    explicit TextsSingleton(std::shared_ptr<IResourceManager> texts) : texts_(std::move(texts)) {}
    static TextsSingleton* create(QQmlEngine* qml, QJSEngine* js);

    // The text of a key in the current locale chain.
    Q_INVOKABLE QString text(const QString& key) const;

private:
    std::shared_ptr<IResourceManager> texts_;
};

// MainParts lives below the pages, without QtQml; this declares it to QML as `Shell`.
struct ShellSingleton {
    Q_GADGET
    QML_FOREIGN(MainParts)
    QML_NAMED_ELEMENT(Shell)
    QML_SINGLETON

public:
    static MainParts* create(QQmlEngine* qml, QJSEngine* js);
};

// The types of the shell's parts, reached only through `Shell`.
struct ShellPartForeign {
    Q_GADGET
    QML_FOREIGN(ShellPart)
    QML_ANONYMOUS
};
struct ShellLabelForeign {
    Q_GADGET
    QML_FOREIGN(ShellLabel)
    QML_ANONYMOUS
};
struct ShellButtonForeign {
    Q_GADGET
    QML_FOREIGN(ShellButton)
    QML_ANONYMOUS
};
