/*
 * Lets QML look up a text by key through text(), which asks the shared resource manager anew on
 * each call and keeps no copy of the result.
 */
#pragma once
// The resource bundle "resources" as layouts read it: texts.text("shell.title").

#include <QObject>
#include <memory>

#include "core/resources/ResourceManager.h"

class QmlResources : public QObject {
    Q_OBJECT

public:
    QmlResources(std::shared_ptr<IResourceManager> texts, QObject* parent)
        : QObject(parent), texts_(std::move(texts)) {}
    Q_INVOKABLE QString text(const QString& key) const {
        return texts_->getString(ResourceManager::kBundle, key);
    }

private:
    std::shared_ptr<IResourceManager> texts_;
};
