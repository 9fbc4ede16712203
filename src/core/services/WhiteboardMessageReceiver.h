#pragma once

#include <QString>
#include <memory>
#include <variant>
#include <vector>

#include "core/IMessageListener.h"
#include "model/whiteboard/IAnnotation.h"

class IUserSession;

class WhiteboardMessageReceiver : public IMessageListener {
public:
    // The annotations that a history reply's shape records yield, in list order.
    struct History {
        QString whiteboardId;
        std::vector<AnnotationPtr> annotations;
    };
    struct NewAnnotation {
        AnnotationPtr annotation;
    };
    struct Clear {};
    struct Undo {};
    // Nothing: a name this receiver ignores, a message that is malformed, or one that yields
    // no annotation.
    using Decoded = std::variant<std::monostate, History, NewAnnotation, Clear, Undo>;

    static Decoded decode(const QString& messageName, const QVariantMap& body);

    explicit WhiteboardMessageReceiver(std::shared_ptr<IUserSession> session) : session_(std::move(session)) {}

    void onMessage(const QString& messageName, const QVariantMap& body) override;

private:
    std::shared_ptr<IUserSession> session_;
};
