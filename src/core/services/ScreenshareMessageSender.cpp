/*
 * Sends the sharing module's three calls over the session's sharing link, and does nothing when
 * there is no session or no link. The calls form a short chain: setting the user id comes first,
 * and its success triggers the question whether a screen is being shared. Callbacks hold copies of
 * the two outcome signals and never the sender itself, so an answer can still be reported after
 * the sender has been destroyed.
 */
#include "core/services/ScreenshareMessageSender.h"

#include "core/connection/IDeskshareConnection.h"
#include "model/IUserSession.h"

using qv::rtmp::Value;

void ScreenshareMessageSender::sendSetUserId(const QString& userId) {
    const auto link = session_ ? session_->deskshareConnection() : nullptr;
    if (!link) return;
    auto onSuccess = onSuccess_;
    auto onFailure = onFailure_;
    // Held weakly, so that a call still waiting for its answer does not keep the session alive.
    std::weak_ptr<IUserSession> session = session_;
    link->sendMessage(
        QStringLiteral("screenshare.setUserId"),
        [session, onSuccess, onFailure](const QString& text) {
            if (onSuccess) onSuccess->dispatch(text);
            // A temporary sender is built from the captured values, because this one may be gone
            // by now. It can go at once too, since sendIsSharingScreen leaves nothing behind that
            // points to it.
            if (const auto s = session.lock()) ScreenshareMessageSender(s, onSuccess, onFailure).sendIsSharingScreen();
        },
        [onFailure](const QString& text) {
            // A failure ends the chain: the sharing question is not asked.
            if (onFailure) onFailure->dispatch(text);
        },
        Value::object({{QStringLiteral("userId"), Value::string(userId)}}));
}

void ScreenshareMessageSender::sendIsSharingScreen() {
    const auto link = session_ ? session_->deskshareConnection() : nullptr;
    if (!link) return;
    auto onSuccess = onSuccess_;
    auto onFailure = onFailure_;
    link->sendMessage(
        QStringLiteral("screenshare.isScreenSharing"),
        [onSuccess](const QString& text) {
            if (onSuccess) onSuccess->dispatch(text);
        },
        [onFailure](const QString& text) {
            if (onFailure) onFailure->dispatch(text);
        });
}

// Echoes the ping's session and timestamp beside the meeting id that the caller supplies.
void ScreenshareMessageSender::sendPong(const QString& meetingId, const QString& session, double timestamp) {
    const auto link = session_ ? session_->deskshareConnection() : nullptr;
    if (!link) return;
    auto onSuccess = onSuccess_;
    auto onFailure = onFailure_;
    link->sendMessage(
        QStringLiteral("screenshare.screenShareClientPongMessage"),
        [onSuccess](const QString& text) {
            if (onSuccess) onSuccess->dispatch(text);
        },
        [onFailure](const QString& text) {
            if (onFailure) onFailure->dispatch(text);
        },
        Value::object({{QStringLiteral("meetingId"), Value::string(meetingId)},
                       {QStringLiteral("session"), Value::string(session)},
                       {QStringLiteral("timestamp"), Value::number(timestamp)}}));
}
