/*
 * Joins the sending and receiving halves of the presentation messages behind one service. The
 * session and renderer factory arrive through inject() or setCollaborators(), and
 * setupMessageSenderReceiver() then passes them on and registers the receiver. Until that set-up
 * the sender has no session, so calls made through the service go nowhere.
 */
#include "core/services/PresentationService.h"

#include "core/connection/IQuorviaConnection.h"
#include "core/services/PresentMessageReceiver.h"
#include "core/services/PresentMessageSender.h"
#include "model/IUserSession.h"
#include "model/presentation/ISlideRendererFactory.h"

PresentationService::PresentationService()
    : sender_(std::make_unique<PresentMessageSender>()), receiver_(std::make_shared<PresentMessageReceiver>()) {}

PresentationService::~PresentationService() = default;

void PresentationService::inject(qv::di::Injector& in) {
    userSession_ = in.get<IUserSession>();
    renderers_ = in.get<ISlideRendererFactory>();
}

// Supplies the same two members as inject(), without an injector. Neither reaches the sender or
// receiver until the set-up runs.
void PresentationService::setCollaborators(std::shared_ptr<IUserSession> session,
                                           std::shared_ptr<ISlideRendererFactory> renderers) {
    userSession_ = std::move(session);
    renderers_ = std::move(renderers);
}

void PresentationService::setupMessageSenderReceiver() {
    // Both halves get the session before the receiver is registered, so the first message that
    // arrives already finds a model.
    sender_->setUserSession(userSession_);
    receiver_->setUserSession(userSession_);
    receiver_->setRendererFactory(renderers_);
    // The same receiver serves every join; each join has a new connection to register it on.
    if (const auto connection = userSession_ ? userSession_->mainConnection() : nullptr)
        connection->addMessageListener(receiver_);
}

// This and the calls below only forward to the sender; changes to the model come back through the
// receiver.
void PresentationService::getPresentationInfo() { sender_->getPresentationInfo(); }
void PresentationService::gotoSlide(const QString& page) { sender_->gotoSlide(page); }
void PresentationService::move(double xOffset, double yOffset, double widthRatio, double heightRatio) {
    sender_->move(xOffset, yOffset, widthRatio, heightRatio);
}
void PresentationService::removePresentation(const QString& presentationId) {
    sender_->removePresentation(presentationId);
}
void PresentationService::sendCursorUpdate(double xPercent, double yPercent) {
    sender_->sendCursorUpdate(xPercent, yPercent);
}
void PresentationService::sharePresentation(bool share, const QString& presentationId) {
    sender_->sharePresentation(share, presentationId);
}
