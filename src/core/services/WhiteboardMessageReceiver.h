#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "core/IMessageListener.h"
#include "core/services/messages/ServerMessage.h"
#include "model/whiteboard/IAnnotation.h"

class IUserSession;

class WhiteboardMessageReceiver : public IMessageListener {
public:
    // The annotations that a history reply's shape records yield, in list order.
    struct History {
        QString whiteboardId;
        std::vector<AnnotationPtr> annotations;
    };
    // The annotation a new-annotation record yields; null when it yields none.
    struct NewAnnotation {
        AnnotationPtr annotation;
    };

    static std::optional<History> decodeHistory(const QVariantMap& body, qv::msg::Rejection& why);
    static std::optional<NewAnnotation> decodeNewAnnotation(const QVariantMap& body, qv::msg::Rejection& why);

    explicit WhiteboardMessageReceiver(std::shared_ptr<IUserSession> session);

    void onMessage(const QString& messageName, const QVariantMap& body) override { handle(messageName, body); }
    // True when the message was one of this receiver's and was applied.
    bool handle(const QString& messageName, const QVariantMap& body);
    const qv::msg::MessageTable& table() const { return table_; }

private:
    // Weakly: the session owns the connection, which owns this receiver.
    std::weak_ptr<IUserSession> session_;
    qv::msg::MessageTable table_{QStringLiteral("org.quorvia.WhiteboardMessageReceiver")};
};
