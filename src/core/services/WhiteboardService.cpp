/*
 * Connects the whiteboard to the session's message link and requests the annotations of a slide.
 * The session must be set before setupMessageSenderReceiver, which hands it to both helpers; until
 * that has run, a history request is silently dropped.
 */
#include "core/services/WhiteboardService.h"

#include "core/connection/IQuorviaConnection.h"
#include "core/services/WhiteboardMessageReceiver.h"
#include "core/services/WhiteboardMessageSender.h"
#include "model/IUserSession.h"

WhiteboardService::WhiteboardService() = default;
WhiteboardService::~WhiteboardService() = default;

void WhiteboardService::inject(qv::di::Injector& in) { userSession_ = in.get<IUserSession>(); }

void WhiteboardService::setupMessageSenderReceiver() {
    sender_ = std::make_unique<WhiteboardMessageSender>(userSession_);
    receiver_ = std::make_shared<WhiteboardMessageReceiver>(userSession_);
    // Without a connection the receiver is still made, but it is registered nowhere.
    if (const auto connection = userSession_ ? userSession_->mainConnection() : nullptr)
        connection->addMessageListener(receiver_);
}

void WhiteboardService::getAnnotationHistory(const QString& presentationId, int slideNumber) {
    // The whiteboard ID joins both parts: presentation "abc" and slide 3 give "abc/3".
    if (sender_) sender_->requestAnnotationHistory(presentationId + u'/' + QString::number(slideNumber));
}

// This client never draws on the whiteboard: the drawing operations send nothing.
void WhiteboardService::changePage(double) {}
void WhiteboardService::undoGraphic() {}
void WhiteboardService::clearBoard() {}
void WhiteboardService::sendText() {}
void WhiteboardService::sendShape() {}
void WhiteboardService::setActivePresentation() {}
