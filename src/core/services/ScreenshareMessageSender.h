#pragma once

#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class IUserSession;

// The screen-share module's calls, on the session's sharing link.
class ScreenshareMessageSender {
public:
    using OutcomeSignal = std::shared_ptr<qv::Signal<QString>>;

    // The outcome texts of every call go to the two signals, also after a later setup has
    // replaced this sender.
    ScreenshareMessageSender(std::shared_ptr<IUserSession> session, OutcomeSignal onSuccess, OutcomeSignal onFailure)
        : session_(std::move(session)), onSuccess_(onSuccess), onFailure_(onFailure) {}

    // Once the server knows the user, it is asked whether a screen is being shared already.
    void sendSetUserId(const QString& userId);
    void sendIsSharingScreen();
    void sendPong(const QString& meetingId, const QString& session, double timestamp);

private:
    std::shared_ptr<IUserSession> session_;
    OutcomeSignal onSuccess_;
    OutcomeSignal onFailure_;
};
