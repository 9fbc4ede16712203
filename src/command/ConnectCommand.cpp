/*
 * Takes one join from the main connection to the running meeting as a chain of signal handlers.
 * execute() connects, onConnected() asks for the token check, guests then pass the guest policy,
 * and bringUp() opens the media links and requests the meeting's data. When the participants have
 * arrived, onAllUsersAdded() shows the meeting and settles audio and camera. Each handler removes
 * itself when it runs, and ActiveJoin holds the way to end the whole join at any stage. Settings
 * read from the configuration travel between the steps in the user session.
 */
#include "command/ConnectCommand.h"

#include <QDateTime>
#include <QVariantList>
#include <tuple>

#include "command/AuthenticationCommand.h"
#include "command/DisconnectEnum.h"
#include "model/Config.h"
#include "model/LockSettings.h"
#include "model/Room.h"
#include "model/User.h"
#include "model/UserList.h"
#include "model/UserSession.h"
#include "view/navigation/pages/PagesENUM.h"

namespace {

const QString PHONE = QStringLiteral("PhoneModule");
const QString VIDEO = QStringLiteral("VideoconfModule");
const QString DESKSHARE = QStringLiteral("DeskShareModule");
const QString SCREENSHARE = QStringLiteral("ScreenshareModule");

// A module's attribute; empty when the configuration or the module is missing.
QString attribute(const std::shared_ptr<Config>& config, const QString& module, const QString& key) {
    if (!config) return {};
    const auto m = config->getConfigFor(module);
    return m ? m->attribute(key) : QString();
}

// A missing configuration or module reaches isTrueText() as an empty text, so callers need no
// check of their own.
bool flag(const std::shared_ptr<Config>& config, const QString& module, const QString& key) {
    return ConfigModule::isTrueText(attribute(config, module, key));
}

}  // namespace

void ConnectCommand::execute(const QString& uri) {
    // The earlier join is over once this one starts; it keeps no handler and no link.
    // The ending closes this join's links even when the command itself is gone (a join in the
    // meeting may keep no handler, and then nothing holds the command any more).
    std::weak_ptr<ConnectCommand> weak = self();
    const auto join = activeJoin.lock();
    if (!join) return;  // the context is ending
    // begin() first ends the earlier join, which closes that join's links. It must therefore run
    // before this join subscribes or connects: on a link object used by both joins, a later ending
    // would close the new connection.
    join->begin([weak, session = userSession, links = std::make_tuple(connection, videoConnection, voiceConnection)] {
        if (auto c = weak.lock()) c->unsubscribeAll();
        std::get<0>(links)->disconnect(true);
        std::get<1>(links)->disconnect(true);
        std::get<2>(links)->disconnect(true);
        // The sharing links live for the whole run; the next join connects the one it needs again.
        if (auto sharing = session->deskshareConnection()) sharing->disconnect(true);
    });

    const auto config = userSession->config();
    // The four flags are written anew for each join, since decideAudio() may have cleared the
    // automatic phone join during the last one.
    userSession->setPhoneAutoJoin(flag(config, PHONE, QStringLiteral("autoJoin")));
    userSession->setPhoneSkipCheck(flag(config, PHONE, QStringLiteral("skipCheck")));
    userSession->setVideoAutoStart(flag(config, VIDEO, QStringLiteral("autoStart")));
    userSession->setSkipCamSettingsCheck(flag(config, VIDEO, QStringLiteral("skipCamSettingsCheck")));

    connection->setUri(uri);
    // Both outcomes are subscribed before connect(), so that even an immediate answer finds its
    // handler.
    connection->successConnected().add(self(), &ConnectCommand::onConnected);
    connection->unsuccessConnected().add(self(), &ConnectCommand::onConnectFailed);
    connection->connect(conferenceParameters);
}

// Both outcomes are unsubscribed, so a later signal from the same connection does not run the
// join's first steps again.
void ConnectCommand::onConnected() {
    connection->successConnected().remove(self(), &ConnectCommand::onConnected);
    connection->unsuccessConnected().remove(self(), &ConnectCommand::onConnectFailed);
    userSession->setMainConnection(connection);
    chatService->setupMessageSenderReceiver();
    whiteboardService->setupMessageSenderReceiver();
    userSession->setUserId(connection->userId());
    usersService->setupMessageSenderReceiver();
    userSession->authTokenSignal().add(self(), &ConnectCommand::onAuthToken);
    // Stays subscribed for the application's life: each history that replaces the public chat
    // gets the welcome text again, once however many joins there were. Not owned by the signal:
    // the service holds the session, and the two must not keep each other alive.
    userSession->loadedMessageHistorySignal().add(chatService.get(), &IChatMessageService::sendWelcomeMessage);

    // The command owns the timer, so a strong pointer in the timer's handler would keep the
    // command alive through itself.
    std::weak_ptr<ConnectCommand> weak = self();
    tokenTimer = std::make_unique<QTimer>();
    tokenTimer->setSingleShot(true);
    QObject::connect(tokenTimer.get(), &QTimer::timeout, [weak] {
        // The locked pointer also holds the timer that is firing until the handler has returned,
        // even if the join ends meanwhile.
        if (auto c = weak.lock()) c->onTokenTimeout();
    });
    // The handler and the timer are in place before the request goes out, so a quick answer still
    // finds a timer to stop.
    tokenTimer->start(tokenTimeoutMs);
    usersService->validateToken();
}

void ConnectCommand::onConnectFailed(const QString&) { fail(QStringLiteral("connectionFailed")); }

// The join is finished before the reason is dispatched, so listeners hear of the failure with the
// links already closed, and a new join started by one of them is not ended here.
void ConnectCommand::fail(const QString& reason) {
    userUISession->setLoading(false);
    if (auto join = activeJoin.lock()) join->finish();  // this join: its handlers go and its links close
    userUISession->unsuccessJoined().dispatch(reason);
}

// Unsubscribing first means that an answer arriving after the time limit can no longer bring the
// meeting up. AuthenticationCommand turns this result into the reason "authTokenTimedOut" and ends
// the join.
void ConnectCommand::onTokenTimeout() {
    userSession->authTokenSignal().remove(self(), &ConnectCommand::onAuthToken);
    authenticationSignal->dispatch(AuthenticationCommand::TIMED_OUT);
}

void ConnectCommand::onAuthToken(bool valid) {
    userSession->authTokenSignal().remove(self(), &ConnectCommand::onAuthToken);
    if (tokenTimer) tokenTimer->stop();
    // A refused token starts nothing further here; ending the join for it is
    // AuthenticationCommand's part, under INVALID.
    if (!valid) return;
    // The guest policy is asked for only when the guest value is both defined and true; everyone
    // else goes straight to bringUp().
    if (conferenceParameters->isGuestDefined() && conferenceParameters->guest()) {
        userSession->guestPolicySignal().add(self(), &ConnectCommand::onGuestPolicy);
        usersService->getGuestPolicy();
    } else {
        bringUp();
    }
}

void ConnectCommand::onGuestPolicy(const QString& policy) {
    userSession->guestPolicySignal().remove(self(), &ConnectCommand::onGuestPolicy);
    if (policy == UserSession::GUEST_POLICY_ALWAYS_ACCEPT) {
        bringUp();
    } else if (policy == UserSession::GUEST_POLICY_ALWAYS_DENY) {
        refuse();
    } else if (policy == UserSession::GUEST_POLICY_ASK_MODERATOR) {
        userUISession->pushPage(PagesENUM::GUEST);
        userUISession->setLoading(false);
        // The token timer has been stopped by now, so this wait has no time limit: it lasts until
        // the moderator's answer or the end of the join.
        userSession->guestEntranceSignal().add(self(), &ConnectCommand::onGuestEntrance);
    } else {
        // A policy this client does not know would leave the guest waiting for ever behind the
        // overlay.
        fail(QStringLiteral("genericError"));
    }
}

void ConnectCommand::onGuestEntrance(bool accepted) {
    userSession->guestEntranceSignal().remove(self(), &ConnectCommand::onGuestEntrance);
    if (accepted)
        bringUp();
    else
        refuse();
}

// Unlike fail(), a refusal gives no join failure reason; it goes out as a disconnection with the
// moderator's denial as its status.
void ConnectCommand::refuse() {
    userUISession->setLoading(false);
    disconnectUserSignal->dispatch(DisconnectEnum::CONNECTION_STATUS_MODERATOR_DENIED);
}

// Reached from a valid token, an accepting policy or a moderator's consent. The flag lets one
// command do this once, since a second pass would connect the links and send the requests again.
void ConnectCommand::bringUp() {
    if (broughtUp) return;
    broughtUp = true;
    const auto config = userSession->config();
    const QString room = conferenceParameters->room();

    updateRooms();
    presentationService->setupMessageSenderReceiver();

    // The room becomes the last part of the path: a configured "base" and room "101" give
    // "base/101". The voice address below is used without the room.
    videoConnection->setUri(attribute(config, VIDEO, QStringLiteral("uri")) + QLatin1Char('/') + room);
    videoConnection->successConnected().add(self(), &ConnectCommand::onVideoConnected);
    videoConnection->connect();
    userSession->setVideoConnection(videoConnection);

    voiceConnection->setUri(attribute(config, PHONE, QStringLiteral("uri")));
    userSession->setVoiceConnection(voiceConnection);

    // Listening only is the default. With automatic join and skipped check both on,
    // forceListenOnly decides: false gives microphone true and listenOnly false, true gives the
    // reverse. With either of the two off, the user starts as a listener and decideAudio() may
    // offer the audio page later.
    bool microphone = false;
    bool listenOnly = true;
    if (userSession->phoneAutoJoin() && userSession->phoneSkipCheck()) {
        listenOnly = flag(config, PHONE, QStringLiteral("forceListenOnly"));
        microphone = !listenOnly;
    }
    // The user's own entry may not be in the list yet; the signal below carries the same two
    // values in either case.
    if (const auto& me = userSession->userList()->me()) {
        me->setVoiceJoined(microphone);
        me->setListenOnly(listenOnly);
    }
    shareMicrophoneSignal->dispatch(ShareMicrophoneOptions{microphone, listenOnly});

    // Exactly these two version texts select the older sharing link; any other text, even an empty
    // one, selects the screenshare link. Whichever is chosen is stored as the session's sharing
    // connection, which is where the join's ending finds it to close it.
    const QString version = userSession->version();
    if (version == QLatin1String("0.9") || version == QLatin1String("1.0")) {
        deskshareConnection->setApplicationURI(attribute(config, DESKSHARE, QStringLiteral("uri")));
        deskshareConnection->setRoom(room);
        deskshareConnection->connect();
        userSession->setDeskshareConnection(deskshareConnection);
    } else {
        screenshareConnection->setApplicationURI(attribute(config, SCREENSHARE, QStringLiteral("uri")) +
                                                 QLatin1Char('/') + room);
        // The screenshare service sets up its messages only after this link has connected.
        screenshareConnection->successConnected().add(self(), &ConnectCommand::onScreenshareConnected);
        screenshareConnection->connect();
        userSession->setDeskshareConnection(screenshareConnection);
    }

    chatService->sendWelcomeMessage();
    // Subscribed before queryForParticipants(), whose answer completes the list and lets the
    // meeting appear.
    userSession->userList()->allUsersAddedSignal().add(self(), &ConnectCommand::onAllUsersAdded);
    chatService->getPublicChatMessages();
    presentationService->getPresentationInfo();
    usersService->queryForParticipants();
    usersService->queryForRecordingStatus();
}

// Runs once per join, so a later reconnection of the video link does not start the camera again.
void ConnectCommand::onVideoConnected() {
    videoConnection->successConnected().remove(self(), &ConnectCommand::onVideoConnected);
    if (userSession->videoAutoStart() && userSession->skipCamSettingsCheck()) {
        const auto& me = userSession->userList()->me();
        // The first argument is true when the user has no stream yet or no entry in the list, and
        // false when a stream is already running.
        shareCameraSignal->dispatch(!(me && me->hasStream()), videoConnection->cameraPosition());
    }
}

void ConnectCommand::onScreenshareConnected() {
    screenshareConnection->successConnected().remove(self(), &ConnectCommand::onScreenshareConnected);
    screenshareService->setupMessageSenderReceiver();
}

// Ends the visible part of the join: the page on top is popped, the bars appear, and the loading
// state is cleared before the video chat is pushed.
void ConnectCommand::onAllUsersAdded() {
    auto keep = self();  // the last subscription may go below
    userSession->userList()->allUsersAddedSignal().remove(keep, &ConnectCommand::onAllUsersAdded);
    userUISession->popPage();
    main->topActionBar().setVisible(true);
    main->bottomMenu().setVisible(true);
    main->bottomMenu().setIncludeInLayout(true);
    userUISession->setLoading(false);
    userUISession->pushPage(PagesENUM::VIDEO_CHAT);
    const auto lock = userSession->lockSettings();
    // On a Zelto server the microphone lock may not have arrived yet, and deciding now would use a
    // value that is not loaded. The audio decision then waits for the lock's signal; in other
    // cases the settings are used as they stand.
    if (conferenceParameters->serverIsZelto() && !lock->loaded()) {
        lock->disableMicSignal().add(keep, &ConnectCommand::onLockSettingsLoaded);
    } else {
        decideAudio();
    }
    // The camera page is for automatic start with the check still wanted; onVideoConnected()
    // handles the skipped check. It lies above an audio page pushed just now, but below one that
    // waits for the lock settings.
    if (userSession->videoAutoStart() && !userSession->skipCamSettingsCheck())
        userUISession->pushPage(PagesENUM::CAMERASETTINGS);
}

// The signal's value is ignored because decideAudio() reads the settings themselves. Removing the
// handler keeps later lock changes from opening the audio page in mid-meeting.
void ConnectCommand::onLockSettingsLoaded(bool) {
    userSession->lockSettings()->disableMicSignal().remove(self(), &ConnectCommand::onLockSettingsLoaded);
    decideAudio();
}

// The audio page needs automatic join, a check that is not skipped, and a user who is a moderator
// or whose microphone is not locked. Otherwise the automatic join is cleared, even when the check
// was skipped, because bringUp() has by then already used it for its microphone request.
void ConnectCommand::decideAudio() {
    const auto& me = userSession->userList()->me();
    const bool moderator = me && me->isModerator();
    if (userSession->phoneAutoJoin() && !userSession->phoneSkipCheck() &&
        (moderator || !userSession->lockSettings()->disableMic())) {
        userUISession->pushPage(PagesENUM::AUDIOSETTINGS);
    } else {
        userSession->setPhoneAutoJoin(false);
    }
}

// Keeps the stored rooms in order of last use, the newest at the end. A meeting without a name is
// not recorded.
void ConnectCommand::updateRooms() {
    const QString name = conferenceParameters->meetingName();
    if (name.isEmpty()) return;
    const QVariant stored = saveData->read(ISaveData::ROOMS);
    // Stored data of any other type counts as an empty list, and the save below replaces it.
    QVariantList rooms = stored.typeId() == QMetaType::QVariantList ? stored.toList() : QVariantList();
    // No invitation address is kept apart from an empty one. Rooms match on name and address
    // together, so "A" with an address and "A" without one are two entries.
    std::optional<QString> url;
    const QVariant invitation = conferenceParameters->metadata().value(QStringLiteral("invitation-url"));
    if (invitation.isValid() && !invitation.isNull()) url = invitation.toString();

    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool found = false;
    // A known room is taken out and appended with the new time: joining A again turns A, B, C into
    // B, C, A. The loop stops right there, so the shifted indexes are not used.
    for (qsizetype i = rooms.size() - 1; i >= 0; --i) {
        Room r = Room::fromVariant(rooms[i]);
        if (r.name == name && r.url == url) {
            r.timestamp = now;
            rooms.removeAt(i);
            rooms.push_back(r.toVariant());
            found = true;
            break;
        }
    }
    if (!found) {
        rooms.push_back(Room{url, name, now}.toVariant());
        // One entry was added, so removing the oldest one brings a list that was full back to
        // MAX_ROOMS.
        if (rooms.size() > MAX_ROOMS) rooms.removeFirst();
    }
    saveData->save(ISaveData::ROOMS, rooms);
}

// The join may end at any stage, so the list covers handlers that may not have been added yet or
// have already gone. A new subscription made for a join needs its removal here too, or it would
// act on a later join.
void ConnectCommand::unsubscribeAll() {
    // The subscriptions may hold the last references to this command, so this one keeps it alive
    // until the end of the method.
    auto keep = self();
    connection->successConnected().remove(keep, &ConnectCommand::onConnected);
    connection->unsuccessConnected().remove(keep, &ConnectCommand::onConnectFailed);
    userSession->authTokenSignal().remove(keep, &ConnectCommand::onAuthToken);
    userSession->guestPolicySignal().remove(keep, &ConnectCommand::onGuestPolicy);
    userSession->guestEntranceSignal().remove(keep, &ConnectCommand::onGuestEntrance);
    userSession->userList()->allUsersAddedSignal().remove(keep, &ConnectCommand::onAllUsersAdded);
    userSession->lockSettings()->disableMicSignal().remove(keep, &ConnectCommand::onLockSettingsLoaded);
    videoConnection->successConnected().remove(keep, &ConnectCommand::onVideoConnected);
    screenshareConnection->successConnected().remove(keep, &ConnectCommand::onScreenshareConnected);
    if (tokenTimer) tokenTimer->stop();
}
