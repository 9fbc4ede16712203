/*
 * Turns each presentation action into a named server call. The methods pack their arguments into
 * one object value and hand it to send(), which passes it to the session's main connection.
 * Nothing is stored or awaited here.
 */
#include "core/services/PresentMessageSender.h"

#include "core/connection/IQuorviaConnection.h"
#include "model/IUserSession.h"

using qv::rtmp::Value;

namespace {

// Without a session or connection the call is dropped silently. The connection is looked up on
// each call, so one replaced by a later join is picked up.
void send(const std::shared_ptr<IUserSession>& session, const QString& call, std::optional<Value> argument) {
    const auto connection = session ? session->mainConnection() : nullptr;
    if (connection) connection->sendMessage(call, nullptr, nullptr, std::move(argument));
}

}  // namespace

void PresentMessageSender::getPresentationInfo() {
    // No argument at all, which differs from sending an empty object.
    send(session_, QStringLiteral("presentation.getPresentationInfo"), std::nullopt);
}

void PresentMessageSender::gotoSlide(const QString& page) {
    // The page travels as text, not as a number.
    send(session_, QStringLiteral("presentation.gotoSlide"),
         Value::object({{QStringLiteral("page"), Value::string(page)}}));
}

void PresentMessageSender::move(double xOffset, double yOffset, double widthRatio, double heightRatio) {
    // These are the member names decodeMove() reads from the server's move message.
    send(session_, QStringLiteral("presentation.resizeAndMoveSlide"),
         Value::object({{QStringLiteral("xOffset"), Value::number(xOffset)},
                        {QStringLiteral("yOffset"), Value::number(yOffset)},
                        {QStringLiteral("widthRatio"), Value::number(widthRatio)},
                        {QStringLiteral("heightRatio"), Value::number(heightRatio)}}));
}

void PresentMessageSender::removePresentation(const QString& presentationId) {
    send(session_, QStringLiteral("presentation.removePresentation"),
         Value::object({{QStringLiteral("presentationID"), Value::string(presentationId)}}));
}

void PresentMessageSender::sendCursorUpdate(double xPercent, double yPercent) {
    send(session_, QStringLiteral("presentation.sendCursorUpdate"),
         Value::object({{QStringLiteral("xPercent"), Value::number(xPercent)},
                        {QStringLiteral("yPercent"), Value::number(yPercent)}}));
}

void PresentMessageSender::sharePresentation(bool share, const QString& presentationId) {
    // The flag is sent as a boolean beside the id, so one call serves both values of share.
    send(session_, QStringLiteral("presentation.sharePresentation"),
         Value::object({{QStringLiteral("presentationID"), Value::string(presentationId)},
                        {QStringLiteral("share"), Value::boolean(share)}}));
}
