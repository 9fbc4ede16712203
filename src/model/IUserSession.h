#pragma once
// The state of the meeting for the whole life of the application: what the join stored, the
// participant and guest lists, the links of the current join, the locks and the audio flags.

#include <QJsonObject>
#include <QString>
#include <memory>

#include "qv/signals/Signal.h"

class Config;
class UserList;
class LockSettings;
class VideoProfile;
class VideoProfileManager;
class PresentationList;
class IQuorviaConnection;
class IVoiceConnection;
class IVideoConnection;
class IDeskshareConnection;
class VoiceStreamManager;

class GuestPolicySignal : public qv::Signal<QString> {};
class GuestEntranceSignal : public qv::Signal<bool> {};
class AuthTokenSignal : public qv::Signal<bool> {};
class SuccessJoiningMeetingSignal : public qv::Signal<> {};
class UnsuccessJoiningMeetingSignal : public qv::Signal<> {};
class LoadedMessageHistorySignal : public qv::Signal<> {};
class AssignedDeskshareSignal : public qv::Signal<> {};
class LogoutSignal : public qv::Signal<> {};
class GlobalVideoSignal : public qv::Signal<> {};
class RecordingStatusChangedSignal : public qv::Signal<bool> {};
class PushToTalkSignal : public qv::Signal<> {};
class MicEnabledSignal : public qv::Signal<bool> {};
class AudioEnabledSignal : public qv::Signal<bool> {};
// (muted): fired when the meeting's mute state changes, not on an assignment of the same value.
class MeetingMutedSignal : public qv::Signal<bool> {};

class IUserSession {
public:
    virtual ~IUserSession() = default;

    virtual bool phoneAutoJoin() const = 0;
    virtual void setPhoneAutoJoin(bool v) = 0;
    virtual bool phoneSkipCheck() const = 0;
    virtual void setPhoneSkipCheck(bool v) = 0;
    virtual bool videoAutoStart() const = 0;
    virtual void setVideoAutoStart(bool v) = 0;
    virtual bool skipCamSettingsCheck() const = 0;
    virtual void setSkipCamSettingsCheck(bool v) = 0;

    virtual std::shared_ptr<Config> config() const = 0;
    virtual void setConfig(std::shared_ptr<Config> c) = 0;

    // Empty until the server has told the client its id. Setting it also writes it into the
    // participant list's local user.
    virtual QString userId() const = 0;
    virtual void setUserId(const QString& id) = 0;

    virtual std::shared_ptr<UserList> userList() const = 0;
    virtual std::shared_ptr<UserList> guestList() const = 0;

    virtual std::shared_ptr<IVoiceConnection> voiceConnection() const = 0;
    virtual void setVoiceConnection(std::shared_ptr<IVoiceConnection> c) = 0;
    virtual std::shared_ptr<IQuorviaConnection> mainConnection() const = 0;
    virtual void setMainConnection(std::shared_ptr<IQuorviaConnection> c) = 0;
    virtual std::shared_ptr<VoiceStreamManager> voiceStreamManager() const = 0;
    virtual void setVoiceStreamManager(std::shared_ptr<VoiceStreamManager> m) = 0;
    virtual std::shared_ptr<IVideoConnection> videoConnection() const = 0;
    virtual void setVideoConnection(std::shared_ptr<IVideoConnection> c) = 0;
    // Fires assignedDeskshareSignal on every assignment, also of the same connection.
    virtual std::shared_ptr<IDeskshareConnection> deskshareConnection() const = 0;
    virtual void setDeskshareConnection(std::shared_ptr<IDeskshareConnection> c) = 0;

    virtual std::shared_ptr<PresentationList> presentationList() const = 0;

    virtual std::shared_ptr<VideoProfileManager> videoProfileManager() const = 0;
    virtual void setVideoProfileManager(std::shared_ptr<VideoProfileManager> m) = 0;

    virtual QString joinUrl() const = 0;
    virtual void setJoinUrl(const QString& url) = 0;

    virtual std::shared_ptr<LockSettings> lockSettings() const = 0;

    virtual bool meetingMuted() const = 0;
    virtual void setMeetingMuted(bool v) = 0;
    virtual MeetingMutedSignal& meetingMutedSignal() = 0;

    // A different name fires globalVideoSignal; the same name changes nothing.
    virtual QString globalVideoStreamName() const = 0;
    virtual void setGlobalVideoStreamName(const QString& name) = 0;
    virtual std::shared_ptr<VideoProfile> globalVideoProfile() const = 0;
    virtual void setGlobalVideoProfileDimensions(int width, int height) = 0;

    // Each assignment fires its signal, also when the value is unchanged.
    virtual bool pushToTalk() const = 0;
    virtual void setPushToTalk(bool v) = 0;
    virtual bool micEnabled() const = 0;
    virtual void setMicEnabled(bool v) = 0;
    virtual bool audioEnabled() const = 0;
    virtual void setAudioEnabled(bool v) = 0;

    virtual QString version() const = 0;
    virtual void setVersion(const QString& v) = 0;

    // The parsed body of "joinMeetingReply": a truthy `user` means the join succeeded.
    virtual void joinMeetingResponse(const QJsonObject& message) = 0;
    virtual void recordingStatusChanged(bool recording) = 0;
    // Tells every listener which locks apply to the local user now, and marks its record.
    virtual void dispatchLockSettings() = 0;

    virtual GuestPolicySignal& guestPolicySignal() = 0;
    virtual GuestEntranceSignal& guestEntranceSignal() = 0;
    virtual SuccessJoiningMeetingSignal& successJoiningMeetingSignal() = 0;
    virtual UnsuccessJoiningMeetingSignal& unsuccessJoiningMeetingSignal() = 0;
    virtual LoadedMessageHistorySignal& loadedMessageHistorySignal() = 0;
    virtual AssignedDeskshareSignal& assignedDeskshareSignal() = 0;
    virtual LogoutSignal& logoutSignal() = 0;
    virtual GlobalVideoSignal& globalVideoSignal() = 0;
    virtual RecordingStatusChangedSignal& recordingStatusChangedSignal() = 0;
    virtual AuthTokenSignal& authTokenSignal() = 0;
    virtual PushToTalkSignal& pushToTalkSignal() = 0;
    virtual MicEnabledSignal& micEnabledSignal() = 0;
    virtual AudioEnabledSignal& audioEnabledSignal() = 0;
};
