#pragma once
// The client's side of the screen-share module: it tells the screen-share application who it
// is, follows the current share and answers the application's pings.

#include <QString>

#include "qv/signals/Signal.h"

class IScreenshareService {
public:
    virtual ~IScreenshareService() = default;
    // The outcome texts of the sender's calls; nothing in the client needs them.
    virtual qv::Signal<QString>& sendMessageOnSuccessSignal() = 0;
    virtual qv::Signal<QString>& sendMessageOnFailureSignal() = 0;
    // A new sender and receiver for the session's sharing link: the receiver replaces the one
    // an earlier setup registered, and the user is announced.
    virtual void setupMessageSenderReceiver() = 0;
    // Answers a ping of the current share.
    virtual void sendPong(const QString& session, double timestamp) = 0;
};
