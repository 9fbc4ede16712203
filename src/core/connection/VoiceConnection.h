/*
 * Holds the state of one voice link: its transport, the parameters of the latest connect() and the
 * flags of the call. inject() and init() come first, then setUri(), since connect() uses the
 * stored address. The link and the call are separate steps, so a connected transport does not yet
 * mean an active call; the outcomes reach other code through the signals.
 */
#pragma once

#include <memory>

#include "core/connection/DefaultConnectionCallback.h"
#include "core/connection/IBaseConnection.h"
#include "core/connection/IVoiceConnection.h"
#include "core/connection/ShareMicrophoneSignal.h"
#include "model/IUserSession.h"
#include "qv/di/Injector.h"

class LockSettings;

class VoiceConnection : public DefaultConnectionCallback, public IVoiceConnection {
public:
    VoiceConnection() = default;
    ~VoiceConnection() override;

    // Only stores the objects; the subscriptions are made in init(), which therefore has to
    // follow.
    void inject(qv::di::Injector& in) {
        baseConnection_ = in.get<IBaseConnection>();
        userSession_ = in.get<IUserSession>();
        shareMicrophoneSignal_ = in.get<ShareMicrophoneSignal>();
    }
    void init();

    qv::Signal<QString>& unsuccessConnected() override { return unsuccessConnected_; }
    // Carries the publish name, the play name and the codec, in that order.
    qv::Signal<QString, QString, QString>& successConnected() override { return successConnected_; }
    QString uri() const override { return uri_; }
    void setUri(const QString& uri) override { uri_ = uri; }
    qv::rtmp::NetConnection* connection() override;
    // True from the server's result for the call until a hang-up succeeds, the server ends the
    // call, a new request fails or disconnect() runs.
    bool callActive() const override { return callActive_; }
    qv::Signal<>& hangUpSuccessSignal() override { return hangUpSuccess_; }
    qv::Signal<>& hangUpFailedSignal() override { return hangUpFailed_; }
    bool callListenOnly() const override { return callListenOnly_; }
    void connect(std::shared_ptr<IConferenceParameters> parameters, bool listenOnly) override;
    void disconnect(bool userCommand) override;
    void failedToJoinVoiceConferenceCallback(const QString& reason) override;
    void disconnectedFromJoinVoiceConferenceCallback(const QString& reason) override;
    void successfullyJoinedVoiceConferenceCallback(const QString& publishName, const QString& playName,
                                                   const QString& codec) override;
    void call(bool listenOnly = false) override;
    void hangUp() override;
    void clientMethods(qv::rtmp::ClientTable& table) override;

    QString callerName() const { return callerName_; }
    // The caller's name as the voice application expects it: every character but the
    // unreserved ones as percent-escaped UTF-8 bytes.
    static QString encodeCallerName(const QString& text);

private:
    void onBaseConnected();
    void onDisableMic(bool applies);

    std::shared_ptr<IBaseConnection> baseConnection_;
    // Not owned: the session owns this link, and the two must not keep each other alive.
    std::weak_ptr<IUserSession> userSession_;
    std::shared_ptr<ShareMicrophoneSignal> shareMicrophoneSignal_;
    // Kept after connect() because call() reads the voice conference from them later.
    std::shared_ptr<IConferenceParameters> parameters_;
    QString uri_;
    // Already escaped; call() sends it as it stands.
    QString callerName_;
    // The mode asked for in connect(), kept until the transport is up.
    bool listenOnly_ = false;
    bool callActive_ = false;
    // The mode of the latest request in call(). It can differ from listenOnly_, as call() takes
    // its own argument.
    bool callListenOnly_ = false;
    // The lock settings whose microphone lock we follow, to leave them when we go.
    std::weak_ptr<LockSettings> subscribedLock_;
    qv::Signal<QString> unsuccessConnected_;
    qv::Signal<QString, QString, QString> successConnected_;
    qv::Signal<> hangUpSuccess_;
    qv::Signal<> hangUpFailed_;
    // Shared with the responders, so they can still read it after this object has gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
