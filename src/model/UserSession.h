/*
 * Declares the session object that ties together a meeting's user lists, connections, settings and
 * signals. Most members are plain storage behind the interface; the setters that also notify
 * listeners store the value first, so a listener reading the session back sees the new state. The
 * lists, presentations and lock settings are created with the session, while connections and
 * configuration are handed in later.
 */
#pragma once

#include "model/IUserSession.h"
#include "model/UserList.h"

/* Not copyable: the constructor registers this very object as a listener on the participant list,
   and a copy would not be registered. */
class UserSession : public IUserSession {
public:
    /* Inline static members share one definition across all sources that include this header, so
       no separate definition is needed. */
    static inline const QString GUEST_POLICY_ASK_MODERATOR = QStringLiteral("ASK_MODERATOR");
    static inline const QString GUEST_POLICY_ALWAYS_DENY = QStringLiteral("ALWAYS_DENY");
    static inline const QString GUEST_POLICY_ALWAYS_ACCEPT = QStringLiteral("ALWAYS_ACCEPT");

    UserSession();
    ~UserSession() override;
    UserSession(const UserSession&) = delete;
    UserSession& operator=(const UserSession&) = delete;

    bool phoneAutoJoin() const override { return phoneAutoJoin_; }
    void setPhoneAutoJoin(bool v) override { phoneAutoJoin_ = v; }
    bool phoneSkipCheck() const override { return phoneSkipCheck_; }
    void setPhoneSkipCheck(bool v) override { phoneSkipCheck_ = v; }
    bool videoAutoStart() const override { return videoAutoStart_; }
    void setVideoAutoStart(bool v) override { videoAutoStart_ = v; }
    bool skipCamSettingsCheck() const override { return skipCamSettingsCheck_; }
    void setSkipCamSettingsCheck(bool v) override { skipCamSettingsCheck_ = v; }

    std::shared_ptr<Config> config() const override { return config_; }
    /* Only stores the pointer and sends no signal, so code needing the configuration must fetch it
       after it was set. It is null until then. */
    void setConfig(std::shared_ptr<Config> c) override { config_ = std::move(c); }

    QString userId() const override { return userId_; }
    /* Also passes the id to the local user in the participant list, so call it before that user is
       added, or the list cannot recognise the record as the local one. */
    void setUserId(const QString& id) override;

    /* Both lists live as long as the session and have no setter, so their signals can be listened
       to once. The session itself listens only to the participant list, not to the guests. */
    std::shared_ptr<UserList> userList() const override { return userList_; }
    std::shared_ptr<UserList> guestList() const override { return guestList_; }

    /* The connections and the voice stream manager are null until their setters run, and may be
       null again if a setter is given null. Callers share ownership of what they get. */
    std::shared_ptr<IVoiceConnection> voiceConnection() const override { return voiceConnection_; }
    void setVoiceConnection(std::shared_ptr<IVoiceConnection> c) override { voiceConnection_ = std::move(c); }
    std::shared_ptr<IQuorviaConnection> mainConnection() const override { return mainConnection_; }
    void setMainConnection(std::shared_ptr<IQuorviaConnection> c) override { mainConnection_ = std::move(c); }
    std::shared_ptr<VoiceStreamManager> voiceStreamManager() const override { return voiceStreamManager_; }
    void setVoiceStreamManager(std::shared_ptr<VoiceStreamManager> m) override { voiceStreamManager_ = std::move(m); }
    std::shared_ptr<IVideoConnection> videoConnection() const override { return videoConnection_; }
    void setVideoConnection(std::shared_ptr<IVideoConnection> c) override { videoConnection_ = std::move(c); }
    std::shared_ptr<IDeskshareConnection> deskshareConnection() const override { return deskshareConnection_; }
    /* Unlike the other connection setters this one sends a signal, on every call, even for the
       same or a null connection. */
    void setDeskshareConnection(std::shared_ptr<IDeskshareConnection> c) override;

    std::shared_ptr<PresentationList> presentationList() const override { return presentationList_; }

    std::shared_ptr<VideoProfileManager> videoProfileManager() const override { return videoProfileManager_; }
    /* Replacing the manager does not touch the global video profile, which stays the one taken
       from the first manager at construction. */
    void setVideoProfileManager(std::shared_ptr<VideoProfileManager> m) override {
        videoProfileManager_ = std::move(m);
    }

    QString joinUrl() const override { return joinUrl_; }
    void setJoinUrl(const QString& url) override { joinUrl_ = url; }

    std::shared_ptr<LockSettings> lockSettings() const override { return lockSettings_; }

    bool meetingMuted() const override { return meetingMuted_; }
    void setMeetingMuted(bool v) override {
        /* A repeated value is dropped. As the field starts false, a first call with false sends
           nothing, so listeners must read the initial state themselves. */
        if (v == meetingMuted_) return;
        meetingMuted_ = v;
        meetingMutedSignal_.dispatch(v);
    }
    MeetingMutedSignal& meetingMutedSignal() override { return meetingMutedSignal_; }

    QString globalVideoStreamName() const override { return globalVideoStreamName_; }
    /* Sends its signal only when the name differs from the stored one; the signal carries no name,
       so listeners read it back from the session. */
    void setGlobalVideoStreamName(const QString& name) override;
    std::shared_ptr<VideoProfile> globalVideoProfile() const override { return globalVideoProfile_; }
    void setGlobalVideoProfileDimensions(int width, int height) override;

    bool pushToTalk() const override { return pushToTalk_; }
    /* This setter and the two below send their signal on every call, even when the value stays the
       same. The push-to-talk signal carries no value; the other two pass it along. */
    void setPushToTalk(bool v) override;
    bool micEnabled() const override { return micEnabled_; }
    void setMicEnabled(bool v) override;
    bool audioEnabled() const override { return audioEnabled_; }
    void setAudioEnabled(bool v) override;

    QString version() const override { return version_; }
    void setVersion(const QString& v) override { version_ = v; }

    /* Stores nothing: the truth of the message's "user" value decides which of the two joining
       signals is sent. */
    void joinMeetingResponse(const QJsonObject& message) override;
    void recordingStatusChanged(bool recording) override;
    /* To be called after the lock settings change, since the session itself reacts only to role
       and presenter changes. */
    void dispatchLockSettings() override;

    /* Signals are returned by reference, so callers add listeners to, or dispatch, the session's
       own objects. They must not use the reference after the session has ended. */
    GuestPolicySignal& guestPolicySignal() override { return guestPolicySignal_; }
    GuestEntranceSignal& guestEntranceSignal() override { return guestEntranceSignal_; }
    SuccessJoiningMeetingSignal& successJoiningMeetingSignal() override { return successJoiningMeetingSignal_; }
    UnsuccessJoiningMeetingSignal& unsuccessJoiningMeetingSignal() override { return unsuccessJoiningMeetingSignal_; }
    LoadedMessageHistorySignal& loadedMessageHistorySignal() override { return loadedMessageHistorySignal_; }
    AssignedDeskshareSignal& assignedDeskshareSignal() override { return assignedDeskshareSignal_; }
    LogoutSignal& logoutSignal() override { return logoutSignal_; }
    GlobalVideoSignal& globalVideoSignal() override { return globalVideoSignal_; }
    RecordingStatusChangedSignal& recordingStatusChangedSignal() override { return recordingStatusChangedSignal_; }
    AuthTokenSignal& authTokenSignal() override { return authTokenSignal_; }
    PushToTalkSignal& pushToTalkSignal() override { return pushToTalkSignal_; }
    MicEnabledSignal& micEnabledSignal() override { return micEnabledSignal_; }
    AudioEnabledSignal& audioEnabledSignal() override { return audioEnabledSignal_; }

private:
    /* The signature matches the value types of the list's change signal, with which it is
       registered in the constructor and removed in the destructor. */
    void onParticipantChange(const UserPtr& user, const int& code);

    bool phoneAutoJoin_ = false;
    bool phoneSkipCheck_ = false;
    bool videoAutoStart_ = false;
    bool skipCamSettingsCheck_ = false;
    std::shared_ptr<Config> config_;
    QString userId_;
    std::shared_ptr<UserList> userList_;
    std::shared_ptr<UserList> guestList_;
    std::shared_ptr<IVoiceConnection> voiceConnection_;
    std::shared_ptr<IQuorviaConnection> mainConnection_;
    std::shared_ptr<VoiceStreamManager> voiceStreamManager_;
    std::shared_ptr<IVideoConnection> videoConnection_;
    std::shared_ptr<IDeskshareConnection> deskshareConnection_;
    std::shared_ptr<PresentationList> presentationList_;
    /* Must stay declared before globalVideoProfile_: members are initialised in declaration order,
       and that profile is fetched from this manager. */
    std::shared_ptr<VideoProfileManager> videoProfileManager_;
    QString joinUrl_;
    std::shared_ptr<LockSettings> lockSettings_;
    bool meetingMuted_ = false;
    QString globalVideoStreamName_;
    /* Shared with the manager's default profile as returned at construction; its size is changed
       in place rather than by swapping the object. */
    std::shared_ptr<VideoProfile> globalVideoProfile_;
    bool pushToTalk_ = false;
    bool micEnabled_ = false;
    bool audioEnabled_ = false;
    QString version_;

    GuestPolicySignal guestPolicySignal_;
    GuestEntranceSignal guestEntranceSignal_;
    SuccessJoiningMeetingSignal successJoiningMeetingSignal_;
    UnsuccessJoiningMeetingSignal unsuccessJoiningMeetingSignal_;
    LoadedMessageHistorySignal loadedMessageHistorySignal_;
    AssignedDeskshareSignal assignedDeskshareSignal_;
    LogoutSignal logoutSignal_;
    GlobalVideoSignal globalVideoSignal_;
    RecordingStatusChangedSignal recordingStatusChangedSignal_;
    MeetingMutedSignal meetingMutedSignal_;
    AuthTokenSignal authTokenSignal_;
    PushToTalkSignal pushToTalkSignal_;
    MicEnabledSignal micEnabledSignal_;
    AudioEnabledSignal audioEnabledSignal_;
};
