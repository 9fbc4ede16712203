/*
 * Drives the camera sharing code from a test and keeps what comes out of it. A test fills the
 * store, dispatches joined() and shares through the app's own signal; the webcam calls then arrive
 * as text lines in the recording service, and lastSharedName() takes the stream name out of them.
 * No server answers here, so the test hands that name to echo(), which updates the local user and
 * tells the listeners. The camera lock reaches them in the same way through lock().
 */
#pragma once
// The whole wiring on the fake runtime and the test-pattern cameras, with an in-memory store, a
// users service that records the webcam calls, and the session's profiles from a small
// document.

#include <gtest/gtest.h>

#include <QJsonObject>
#include <QTemporaryDir>
#include <ostream>

#include "command/ShareCameraSignal.h"
#include "core/ISaveData.h"
#include "core/VideoProfileManager.h"
#include "core/camera/SyntheticCamera.h"
#include "core/connection/IVideoConnection.h"
#include "core/runtime/CameraPosition.h"
#include "core/services/IUsersService.h"
#include "model/LockSettings.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "support/PageContext.h"

// gtest finds this overload because QString sits in the global namespace; it makes failed
// comparisons print quoted text, also for the strings inside a Lines.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

using Lines = std::vector<QString>;

class MemoryStore : public ISaveData {
public:
    QVariantMap values;
    // Holds what came in through save(), in order and with repeats. Presets that a test assigns
    // straight to values do not show up here.
    std::vector<std::pair<QString, QVariant>> saves;
    void save(const QString& key, const QVariant& value) override {
        saves.emplace_back(key, value);
        // An invalid value erases the key, so a later read() gives an invalid QVariant, just as
        // for a key that was never saved.
        if (value.isValid())
            values.insert(key, value);
        else
            values.remove(key);
    }
    QVariant read(const QString& key) const override { return values.value(key); }
};

class WebcamCallsService : public IUsersService {
public:
    // Shares and unshares go into one list, so a test can check their order, such as the old
    // stream's unshare coming before the new share.
    Lines calls;
    void addStream(const QString& id, const QString& name) override { calls.push_back("share " + id + " " + name); }
    void removeStream(const QString& id, const QString& name) override {
        calls.push_back("unshare " + id + " " + name);
    }
    void muteAllUsers(bool) override {}
    void muteAllUsersExceptPresenter(bool) override {}
    void saveLockSettings(const QVariantMap&) override {}
    void changeMood(const QString&) override {}
    void clearUserStatus(const QString&) override {}
    void lowerHand(const QString&, const QString&) override {}
    void setupMessageSenderReceiver() override {}
    void sendJoinMeetingMessage() override {}
    void kickUser(const QString&) override {}
    void queryForParticipants() override {}
    void assignPresenter(const QString&, const QString&, const QString&) override {}
    void getGuestPolicy() override {}
    void responseToGuest(const QString&, bool) override {}
    void responseToAllGuests(bool) override {}
    void queryForRecordingStatus() override {}
    void changeRecordingStatus(const QString&, bool) override {}
    void muteUnmuteUser(const QString&, bool) override {}
    void ejectUser(const QString&) override {}
    void getRoomMuteState() override {}
    void getRoomLockState() override {}
    void setAllUsersLock(bool, const QStringList&) override {}
    void setUserLock(const QString&, bool) override {}
    void getLockSettings() override {}
    void muteMe() override {}
    void unmuteMe() override {}
    void mute(const std::shared_ptr<User>&) override {}
    void unmute(const std::shared_ptr<User>&) override {}
    void validateToken() override {}
    void changeRole(const QString&, const QString&) override {}
};

// The order gives the row numbers the tests choose by: 0 low, 1 medium, 2 sorenson. Low carries
// the default flag, and sorenson is the one with H.264 turned off.
inline const char* kProfiles = R"(<?xml version="1.0" ?>
<profiles fallbackLocale="en_US">
  <profile id="low" default="true">
    <locale><en_US>Low quality</en_US><pt_BR>Baixa qualidade</pt_BR></locale>
    <width>160</width><height>120</height><modeFps>10</modeFps><keyFrameInterval>5</keyFrameInterval>
    <qualityBandwidth>0</qualityBandwidth><qualityPicture>80</qualityPicture>
    <enableH264>true</enableH264><h264Level>2.1</h264Level><h264Profile>baseline</h264Profile>
  </profile>
  <profile id="medium">
    <locale><en_US>Medium quality</en_US><pt_BR>Qualidade média</pt_BR></locale>
    <width>320</width><height>240</height><modeFps>15</modeFps><keyFrameInterval>15</keyFrameInterval>
    <qualityBandwidth>40000</qualityBandwidth><qualityPicture>0</qualityPicture>
    <enableH264>true</enableH264><h264Level>3</h264Level><h264Profile>main</h264Profile>
  </profile>
  <profile id="sorenson">
    <locale><en_US>Compatible</en_US><pt_BR>Compatível</pt_BR></locale>
    <width>176</width><height>144</height><modeFps>10</modeFps><keyFrameInterval>10</keyFrameInterval>
    <qualityBandwidth>0</qualityBandwidth><qualityPicture>70</qualityPicture>
    <enableH264>false</enableH264>
  </profile>
</profiles>
)";

struct CameraWorld : PageContext {
    static inline const QString kLocalId = QStringLiteral("w_1");

    std::shared_ptr<IConferenceParameters> params;
    std::shared_ptr<MemoryStore> store;
    std::shared_ptr<WebcamCallsService> service;
    std::shared_ptr<SyntheticCameraDevices> cameras;
    std::shared_ptr<VideoProfileManager> profiles;
    std::shared_ptr<IVideoConnection> video;
    UserPtr me;

    explicit CameraWorld(bool zelto = false, bool record = false, const QString& version = QStringLiteral("2.0")) {
        auto& in = ctx.injector();
        service = replaceService<IUsersService, WebcamCallsService>();
        store = replaceService<ISaveData, MemoryStore>();
        params = in.get<IConferenceParameters>();
        cameras = std::dynamic_pointer_cast<SyntheticCameraDevices>(in.get<ICameraDevices>());
        session->setUserId(kLocalId);
        session->setVersion(version);
        QJsonObject reply{{"fullname", "Ann Lee"},
                          {"role", "VIEWER"},
                          {"room", "room-1"},
                          {"meetingID", "mid-1"},
                          {"record", record ? "true" : "false"}};
        // The two flavours differ here by whether the key is there, not by a true value: Zelto
        // gets "false", the other reply has no guest key at all.
        if (zelto) reply.insert("guest", "false");
        params->load(reply);
        profiles = std::make_shared<VideoProfileManager>();
        profiles->parseProfilesXml(kProfiles);
        session->setVideoProfileManager(profiles);
        me = session->userList()->me();
        video = in.get<IVideoConnection>();
        session->setVideoConnection(video);
    }

    // Kept out of the constructor so that a test can preset store->values first. It may be
    // dispatched again after the store has changed.
    void joined() { session->successJoiningMeetingSignal().dispatch(); }
    void share(bool on, const QString& position = CameraPosition::FRONT) {
        ctx.injector().get<ShareCameraSignal>()->dispatch(on, position);
    }
    // The server's echo of a share or unshare.
    void echo(const QString& stream) {
        // Name and flag are both set before the dispatch, so listeners find the user already up to
        // date. An empty name means the stream has ended.
        me->setStreamName(stream);
        me->setHasStream(!stream.isEmpty());
        session->userList()->userChangeSignal().dispatch(me, UserList::HAS_STREAM);
    }
    // The camera lock as the users receiver announces it.
    void lock(bool cam, bool locked) {
        // The setting and the user's own flag are separate: lock(false, true) leaves the user
        // locked but frees the camera.
        session->lockSettings()->setDisableCam(cam);
        me->setLocked(locked);
        session->dispatchLockSettings();
    }
    // Searches from the newest call back. "unshare" lines fail the prefix test, and section()
    // keeps all from the third field on: "share w_1 low-w_1-1" gives "low-w_1-1". This relies on a
    // user id without spaces.
    QString lastSharedName() const {
        for (auto it = service->calls.rbegin(); it != service->calls.rend(); ++it)
            if (it->startsWith("share ")) return it->section(' ', 2);
        return {};
    }
};
