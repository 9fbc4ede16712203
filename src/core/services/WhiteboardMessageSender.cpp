/*
 * Asks the server for a whiteboard's annotation history over the session's current main
 * connection, and sends nothing when there is no session or no connection.
 */
#include "core/services/WhiteboardMessageSender.h"

#include "core/connection/IQuorviaConnection.h"
#include "model/IUserSession.h"

using qv::rtmp::Value;

void WhiteboardMessageSender::requestAnnotationHistory(const QString& whiteboardId) {
    const auto connection = session_ ? session_->mainConnection() : nullptr;
    if (!connection) return;
    connection->sendMessage(QStringLiteral("whiteboard.requestAnnotationHistory"), nullptr, nullptr,
                            Value::object({{QStringLiteral("whiteboardId"), Value::string(whiteboardId)}}));
}
