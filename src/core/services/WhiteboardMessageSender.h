#pragma once

#include <QString>
#include <memory>

class IUserSession;

class WhiteboardMessageSender {
public:
    explicit WhiteboardMessageSender(std::shared_ptr<IUserSession> session) : session_(std::move(session)) {}

    // The outcome is ignored: the history comes as a server message.
    void requestAnnotationHistory(const QString& whiteboardId);

private:
    std::shared_ptr<IUserSession> session_;
};
