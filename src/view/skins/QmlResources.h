#pragma once
// The resource bundle "resources" as layouts read it: texts.text("shell.title").

#include <QObject>
#include <memory>

#include "core/resources/IResourceManager.h"

class QmlResources : public QObject {
    Q_OBJECT

public:
    QmlResources(std::shared_ptr<IResourceManager> texts, QObject* parent)
        : QObject(parent), texts_(std::move(texts)) {}
    Q_INVOKABLE QString text(const QString& key) const {
        return texts_->getString(QStringLiteral("resources"), key);
    }

private:
    std::shared_ptr<IResourceManager> texts_;
};
