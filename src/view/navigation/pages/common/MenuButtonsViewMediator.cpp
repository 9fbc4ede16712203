/*
 * Keeps the menu's badges, its push-to-talk and desk share buttons and its chat and participants
 * targets in step with the session, the pages and the runtime. inject must run before initialize,
 * which uses the injected objects to add the listeners; destroy takes the listeners off again. The
 * handlers mostly read the session and the current page afresh when a signal arrives and write the
 * result to the view, so little is stored here. Presentations and desk share connections come and
 * go while the menu runs, so their listeners are added later and tracked through weak pointers for
 * destroy to find.
 */
#include "view/navigation/pages/common/MenuButtonsViewMediator.h"

#include <QDateTime>
#include <algorithm>

#include "core/connection/IQuorviaConnection.h"
#include "core/connection/IVideoConnection.h"
#include "core/connection/IVoiceConnection.h"
#include "core/connection/VoiceStreamManager.h"
#include "model/UserList.h"
#include "qv/rtmp/NetConnection.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/common/MenuBadges.h"

namespace {
const QString kBundle = QStringLiteral("resources");
}

// The handlers use these pointers without a null check, so each must be resolved before the first
// signal is subscribed to.
void MenuButtonsViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    chatMessagesSession = in.get<IChatMessagesSession>();
    runtime = in.get<IRuntime>();
    main = in.get<IMain>();
    texts = in.get<IResourceManager>();
    notifications = in.get<ILocalNotifications>();
}

void MenuButtonsViewMediator::initialize() {
    runtime->activateSignal().add(this, &MenuButtonsViewMediator::onActivate);
    runtime->deactivateSignal().add(this, &MenuButtonsViewMediator::onDeactivate);
    runtime->invokeSignal().add(this, &MenuButtonsViewMediator::onInvoke);
    // A view may have no push-to-talk button, so the pointer is tested wherever it is used.
    // Sliding off the button goes to the same handler as letting go, so the microphone is muted
    // either way.
    if (IPushToTalkButton* ptt = view->pushToTalkButton()) {
        ptt->pressSignal().add(this, &MenuButtonsViewMediator::onPushToTalkPress);
        ptt->releaseSignal().add(this, &MenuButtonsViewMediator::onPushToTalkRelease);
        ptt->pointerOutSignal().add(this, &MenuButtonsViewMediator::onPushToTalkRelease);
    }
    main->stageResizeSignal().add(this, &MenuButtonsViewMediator::onStageResize);
    userUISession->loadingSignal().add(this, &MenuButtonsViewMediator::onLoading);
    // onLoading does nothing unless this flag is set, so it goes up together with the
    // subscription.
    loadingFollowed = true;
    userUISession->pageChangedSignal().add(this, &MenuButtonsViewMediator::onPageChanged);
    userSession->guestList()->userAddedSignal().add(this, &MenuButtonsViewMediator::onGuestAdded);
    userSession->guestList()->userRemovedSignal().add(this, &MenuButtonsViewMediator::onGuestRemoved);
    userSession->userList()->userChangeSignal().add(this, &MenuButtonsViewMediator::onUserChangeGuestBadge);
    chatMessagesSession->newChatMessageSignal().add(this, &MenuButtonsViewMediator::onNewChatMessage);
    userSession->presentationList()->presentationChangeSignal().add(this,
                                                                    &MenuButtonsViewMediator::onPresentationChange);
    // This is the second listener on the user change signal. The one above looks after the guest
    // badge, this one only after the mute state, and each filters the users and codes it cares
    // about.
    userSession->userList()->userChangeSignal().add(this, &MenuButtonsViewMediator::onUserChangePushToTalk);
    userSession->logoutSignal().add(this, &MenuButtonsViewMediator::onLogout);
    userSession->assignedDeskshareSignal().add(this, &MenuButtonsViewMediator::onAssignedDeskshare);
    userSession->pushToTalkSignal().add(this, &MenuButtonsViewMediator::updatePushToTalk);
    // Applies the setting as it stands now, without waiting for the first push-to-talk signal.
    updatePushToTalk();
}

// Mirrors initialize line by line: a listener added there needs its removal here, or a signal
// could still call into the mediator after its end.
void MenuButtonsViewMediator::destroy() {
    runtime->activateSignal().remove(this, &MenuButtonsViewMediator::onActivate);
    runtime->deactivateSignal().remove(this, &MenuButtonsViewMediator::onDeactivate);
    runtime->invokeSignal().remove(this, &MenuButtonsViewMediator::onInvoke);
    if (IPushToTalkButton* ptt = view->pushToTalkButton()) {
        ptt->pressSignal().remove(this, &MenuButtonsViewMediator::onPushToTalkPress);
        ptt->releaseSignal().remove(this, &MenuButtonsViewMediator::onPushToTalkRelease);
        ptt->pointerOutSignal().remove(this, &MenuButtonsViewMediator::onPushToTalkRelease);
    }
    main->stageResizeSignal().remove(this, &MenuButtonsViewMediator::onStageResize);
    userUISession->loadingSignal().remove(this, &MenuButtonsViewMediator::onLoading);
    userUISession->pageChangedSignal().remove(this, &MenuButtonsViewMediator::onPageChanged);
    userSession->guestList()->userAddedSignal().remove(this, &MenuButtonsViewMediator::onGuestAdded);
    userSession->guestList()->userRemovedSignal().remove(this, &MenuButtonsViewMediator::onGuestRemoved);
    userSession->userList()->userChangeSignal().remove(this, &MenuButtonsViewMediator::onUserChangeGuestBadge);
    chatMessagesSession->newChatMessageSignal().remove(this, &MenuButtonsViewMediator::onNewChatMessage);
    userSession->presentationList()->presentationChangeSignal().remove(this,
                                                                       &MenuButtonsViewMediator::onPresentationChange);
    userSession->userList()->userChangeSignal().remove(this, &MenuButtonsViewMediator::onUserChangePushToTalk);
    userSession->logoutSignal().remove(this, &MenuButtonsViewMediator::onLogout);
    userSession->assignedDeskshareSignal().remove(this, &MenuButtonsViewMediator::onAssignedDeskshare);
    userSession->pushToTalkSignal().remove(this, &MenuButtonsViewMediator::updatePushToTalk);
    // Presentations and sharing links outlive the menu's mediator in tests; they must not call
    // into it once it has ended.
    for (const auto& p : slideSubscriptions)
        if (auto presentation = p.lock())
            presentation->slideChangeSignal().remove(this, &MenuButtonsViewMediator::onSlideChange);
    // The pointers are weak, so a connection that has already gone fails to lock and is passed
    // over.
    for (const auto& c : streamingSubscriptions)
        if (auto connection = c.lock())
            connection->isStreamingSignal().remove(this, &MenuButtonsViewMediator::onStreaming);
}

// ---- runtime events

void MenuButtonsViewMediator::onActivate() {
    runtime->setSystemIdleMode(SystemIdleMode::KeepAwake);
    // Uses the code that onDeactivate posts under, so coming back to the foreground clears the
    // background notification.
    notifications->cancel(NOTIFICATION_CODE);
}

void MenuButtonsViewMediator::onDeactivate() {
    // Comes before the checks below, so the screen may idle again even when no notification is
    // posted.
    runtime->setSystemIdleMode(SystemIdleMode::Normal);
    // Only while the conference link is up: a link that dropped, a refused guest and an ended
    // meeting leave a connection stored that no longer carries a meeting.
    const auto conference = userSession->mainConnection();
    qv::rtmp::NetConnection* link = conference ? conference->connection() : nullptr;
    // Once onLogout has set loggingOut, no notification is posted even if the link is still
    // connected for a moment.
    if (!link || !link->connected() || loggingOut) return;
    LocalNotification n;
    n.code = NOTIFICATION_CODE;
    n.title = texts->getString(kBundle, QStringLiteral("notification.title"));
    n.body = texts->getString(kBundle, QStringLiteral("notification.message"));
    n.time = QDateTime::currentDateTime();
    n.ongoing = true;
    n.vibrate = false;
    n.sound = false;
    notifications->post(n);
}

void MenuButtonsViewMediator::onInvoke(const QStringList& arguments) {
    // Only the first argument is looked at, and it must contain a scheme separator. A plain
    // argument such as "--verbose" is ignored and the running meeting goes on.
    if (arguments.isEmpty()) return;
    const QString link = arguments.first();
    if (!link.contains(QStringLiteral("://"))) return;
    // The link is stored before the old connections are closed and the login page is pushed, so it
    // is already in the session when that page opens.
    userSession->setJoinUrl(link);
    // Each connection may be absent, depending on what the meeting used, so each is tested on its
    // own.
    if (auto c = userSession->mainConnection()) c->disconnect(true);
    if (auto c = userSession->videoConnection()) c->disconnect(true);
    if (auto c = userSession->voiceConnection()) c->disconnect(true);
    if (auto c = userSession->deskshareConnection()) c->disconnect(true);
    main->mainshell().setVisible(false);
    userUISession->popPage(0);
    userUISession->pushPage(PagesENUM::LOGIN, {}, 0);
}

// ---- push-to-talk

bool MenuButtonsViewMediator::pushToTalkOn() const {
    // True only when four things hold together: the setting is on, a stream manager exists, its
    // microphone is enabled and the voice call is active. A missing manager or connection counts
    // as off.
    const auto streams = userSession->voiceStreamManager();
    const auto voice = userSession->voiceConnection();
    return userSession->pushToTalk() && streams && streams->isMicEnabled() && voice && voice->callActive();
}

void MenuButtonsViewMediator::updatePushToTalk() {
    const auto voice = userSession->voiceConnection();
    const auto streams = userSession->voiceStreamManager();
    // The microphone is set before pushToTalkOn is asked, and only during an active call. With the
    // setting on, the microphone enabled and a call active, button and spacer both appear; without
    // a call muteMic is not reached and both are hidden.
    if (voice && voice->callActive() && streams) streams->muteMic(userSession->pushToTalk());
    const bool on = pushToTalkOn();
    if (IPushToTalkButton* ptt = view->pushToTalkButton()) ptt->setShown(on);
    // The spacer gets the same value as the button, so the layout does not keep a gap for a hidden
    // button.
    view->setPushToTalkSpacerIncluded(on);
}

void MenuButtonsViewMediator::onPushToTalkPress() {
    // The manager is fetched anew at each press, so a press without one does nothing.
    if (auto streams = userSession->voiceStreamManager()) streams->unmuteMic();
}

void MenuButtonsViewMediator::onPushToTalkRelease() {
    // Serves both the release and the pointer leaving the button.
    if (auto streams = userSession->voiceStreamManager()) streams->muteMic();
}

void MenuButtonsViewMediator::onUserChangePushToTalk(const std::shared_ptr<User>& user, int code) {
    // Passes over other users and other kinds of change; the button is disabled while the own user
    // is muted.
    if (code != UserList::MUTE || !user || !user->me()) return;
    if (IPushToTalkButton* ptt = view->pushToTalkButton()) ptt->setButtonEnabled(!user->muted());
}

// ---- targets

void MenuButtonsViewMediator::onStageResize() {
    // In tablet landscape each button leads to a single split page; otherwise it gets the list of
    // phone pages. Either button may be missing from the view.
    const bool tablet = main->isTabletLandscape();
    if (INavigationButton* chat = view->menuChatButton())
        chat->setNavigateTo(tablet ? QStringList{PagesENUM::SPLITCHAT} : CHAT_PHONE_TARGETS);
    if (INavigationButton* participants = view->menuParticipantsButton())
        participants->setNavigateTo(tablet ? QStringList{PagesENUM::SPLITPARTICIPANTS} : PARTICIPANTS_PHONE_TARGETS);
}

// ---- badges

void MenuButtonsViewMediator::onLoading(bool loading) {
    // The start of a loading is passed over. For the sequence true, false, true, false the badge
    // is checked once, at the first false.
    if (loading || !loadingFollowed) return;
    // Only the first end of a loading counts.
    loadingFollowed = false;
    userUISession->loadingSignal().remove(this, &MenuButtonsViewMediator::onLoading);
    checkGuestBadge();
}

// An empty page matches none of the comparisons, so it changes no badge. Opening a chat page
// clears the chat badge outright, while the other two badges are worked out again from the current
// state.
void MenuButtonsViewMediator::onPageChanged(const std::optional<QString>& page, bool, int) {
    if (page == PagesENUM::PRESENTATION) onSlideChange();
    if (page == PagesENUM::CHATROOMS || page == PagesENUM::SPLITCHAT) view->setBadgeVisible(MenuBadge::Chat, false);
    if (page == PagesENUM::PARTICIPANTS) checkGuestBadge();
}

void MenuButtonsViewMediator::checkGuestBadge() {
    // Only gathers the input, which is the number of guests, the own user and the current page;
    // MenuBadges::guestBadge decides. Guest, user, page and loading events all come through here,
    // so they agree on the answer.
    const auto& me = userSession->userList()->me();
    view->setBadgeVisible(MenuBadge::Participants, MenuBadges::guestBadge(userSession->guestList()->users().size(),
                                                                          me.get(), userUISession->currentPage()));
}

void MenuButtonsViewMediator::onGuestAdded(const std::shared_ptr<User>&) { checkGuestBadge(); }

void MenuButtonsViewMediator::onGuestRemoved(const QString&) {
    // Going from two guests to one leaves the badge as it is; only an empty list hides it.
    if (userSession->guestList()->users().empty()) view->setBadgeVisible(MenuBadge::Participants, false);
}

void MenuButtonsViewMediator::onUserChangeGuestBadge(const std::shared_ptr<User>& user, int) {
    // The own user is part of the badge rule, so any change to that user, whatever its code, calls
    // for a new check. Changes to others do not.
    if (user && user->me()) checkGuestBadge();
}

void MenuButtonsViewMediator::onNewChatMessage(const QString& senderId, bool publicMessage) {
    // The result has three cases: show, hide, or no value, which leaves the badge as it was.
    const auto shown = MenuBadges::chatBadge(userUISession->currentPage(), userUISession->currentPageDetails(),
                                             senderId, publicMessage, userSession->userId());
    if (shown) view->setBadgeVisible(MenuBadge::Chat, *shown);
}

void MenuButtonsViewMediator::onPresentationChange() {
    auto current = userSession->presentationList()->currentPresentation();
    if (!current) return;
    current->slideChangeSignal().add(this, &MenuButtonsViewMediator::onSlideChange);
    // Keeps one entry for each presentation: switching from A to B and back to A leaves two
    // entries, not three. The entry is weak, so it does not keep a closed presentation alive.
    const bool known = std::any_of(slideSubscriptions.begin(), slideSubscriptions.end(),
                                   [&](const auto& p) { return p.lock() == current; });
    if (!known) slideSubscriptions.push_back(current);
}

void MenuButtonsViewMediator::onSlideChange() {
    // Covers both callers: a slide change on another page shows the badge, and opening the
    // presentation page hides it.
    view->setBadgeVisible(MenuBadge::Presentation, userUISession->currentPage() != PagesENUM::PRESENTATION);
}

// ---- logout and desk share

void MenuButtonsViewMediator::onLogout() { loggingOut = true; }

void MenuButtonsViewMediator::onAssignedDeskshare() {
    auto connection = userSession->deskshareConnection();
    // Without a connection there is nothing to watch, so the button is hidden and no listener is
    // added.
    if (!connection) {
        view->setDeskshareButtonVisibility(false);
        return;
    }
    // Reads the present state first, as a stream may already be running when the connection is
    // assigned; later changes arrive through onStreaming.
    view->setDeskshareButtonVisibility(connection->isStreaming());
    connection->isStreamingSignal().add(this, &MenuButtonsViewMediator::onStreaming);
    const bool known = std::any_of(streamingSubscriptions.begin(), streamingSubscriptions.end(),
                                   [&](const auto& c) { return c.lock() == connection; });
    if (!known) streamingSubscriptions.push_back(connection);
}

void MenuButtonsViewMediator::onStreaming(bool streaming) { view->setDeskshareButtonVisibility(streaming); }
