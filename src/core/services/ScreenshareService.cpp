/*
 * Ties one sender and one receiver to the session's sharing link. Each setup replaces both,
 * registers the new receiver on the link and then announces the user. Pings come back from the
 * receiver through sendPong, which adds the meeting id.
 */
#include "core/services/ScreenshareService.h"

#include "core/connection/IDeskshareConnection.h"
#include "core/services/ScreenshareMessageReceiver.h"
#include "core/services/ScreenshareMessageSender.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"

ScreenshareService::ScreenshareService() = default;

ScreenshareService::~ScreenshareService() { dropReceiver(); }

void ScreenshareService::inject(qv::di::Injector& in) {
    userSession_ = in.get<IUserSession>();
    conferenceParameters_ = in.get<IConferenceParameters>();
}

// Detaching comes first, so that a receiver still referenced elsewhere can no longer call into
// this service. Calling this without a receiver does nothing.
void ScreenshareService::dropReceiver() {
    if (!receiver_) return;
    receiver_->detach();
    if (const auto link = registeredOn_.lock()) link->removeMessageListener(receiver_);
    registeredOn_.reset();
    receiver_.reset();
}

void ScreenshareService::setupMessageSenderReceiver() {
    sender_ = std::make_unique<ScreenshareMessageSender>(userSession_, onSuccess_, onFailure_);
    dropReceiver();
    receiver_ = std::make_shared<ScreenshareMessageReceiver>(userSession_);
    receiver_->setService(this);
    // Without a link the receiver exists but is registered nowhere, and registeredOn_ stays empty.
    if (const auto link = userSession_ ? userSession_->deskshareConnection() : nullptr) {
        link->addMessageListener(receiver_);
        registeredOn_ = link;
    }
    // Last, so that the receiver is already listening when the messages that follow this call
    // arrive.
    sendSetUserId();
}

void ScreenshareService::sendPong(const QString& session, double timestamp) {
    if (sender_ && conferenceParameters_) sender_->sendPong(conferenceParameters_->meetingID(), session, timestamp);
}

void ScreenshareService::sendSetUserId() {
    if (sender_ && conferenceParameters_) sender_->sendSetUserId(conferenceParameters_->internalUserID());
}
