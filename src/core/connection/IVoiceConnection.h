#pragma once

#include <QString>
#include <memory>

#include "core/connection/IDefaultConnectionCallback.h"
#include "model/IConferenceParameters.h"
#include "qv/signals/Signal.h"

// The voice link: presents the caller, places the caller in the meeting's voice conference
// with the microphone or listening only, and leaves it again.
class IVoiceConnection : public virtual IDefaultConnectionCallback {
public:
    // (reason) joining or keeping the voice call failed
    virtual qv::Signal<QString>& unsuccessConnected() = 0;
    // (publish stream, play stream, codec) the server placed the caller in the conference
    virtual qv::Signal<QString, QString, QString>& successConnected() = 0;
    virtual QString uri() const = 0;
    virtual void setUri(const QString& uri) = 0;
    virtual qv::rtmp::NetConnection* connection() = 0;
    virtual bool callActive() const = 0;
    virtual qv::Signal<>& hangUpSuccessSignal() = 0;
    // The server refused the hang-up; the call goes on.
    virtual qv::Signal<>& hangUpFailedSignal() = 0;
    // Whether the active call (or the last one placed) listens only.
    virtual bool callListenOnly() const = 0;
    // Opens the link; once it is up the call follows by itself.
    virtual void connect(std::shared_ptr<IConferenceParameters> parameters, bool listenOnly) = 0;
    // Closes the link; a call still active is hung up first and the session's streams of this
    // link are closed.
    virtual void disconnect(bool userCommand) = 0;
    virtual void failedToJoinVoiceConferenceCallback(const QString& reason) = 0;
    virtual void disconnectedFromJoinVoiceConferenceCallback(const QString& reason) = 0;
    virtual void successfullyJoinedVoiceConferenceCallback(const QString& publishName, const QString& playName,
                                                           const QString& codec) = 0;
    virtual void call(bool listenOnly = false) = 0;
    virtual void hangUp() = 0;
};
