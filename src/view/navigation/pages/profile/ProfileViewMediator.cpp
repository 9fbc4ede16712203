/*
 * Drives the profile menu from the session's state and turns its taps into signals, service calls
 * and page changes. Setup reads the flavour, the local user, the camera lock and the meeting's
 * mute state once, then subscribes so that later changes run through the same small apply methods.
 * Button visibility is also the access rule: the moderator actions do not test the role themselves
 * but rely on their buttons being hidden from others. Handlers that leave the page do so as their
 * last step, since a pop may end this mediator.
 */
#include "view/navigation/pages/profile/ProfileViewMediator.h"

#include <QHash>

#include "core/resources/IResourceManager.h"
#include "core/services/IUsersService.h"
#include "core/shell/IMain.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/LockSettings.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

namespace {
const QString kBundle = QStringLiteral("resources");
}

// Joins the status's own style with the suffix shared by all, which starts with a space to keep
// the names apart. The agree status gives "agreeStatusButtonStyle profileSettingsButtonStyle
// videoAudioSettingStyle contentFontSize". The table is built once, on the first call.
QString ProfileViewMediator::statusButtonStyle(const QString& status) {
    static const QHash<QString, QString> own = {
        {User::RAISE_HAND, QStringLiteral("handStatusButtonStyle videoAudioSettingStyle contentFontSize")},
        {User::AGREE, QStringLiteral("agreeStatusButtonStyle")},
        {User::DISAGREE, QStringLiteral("disagreeStatusButtonStyle")},
        {User::SPEAK_LOUDER, QStringLiteral("speakLouderStatusButtonStyle")},
        {User::SPEAK_LOWER, QStringLiteral("speakSofterStatusButtonStyle")},
        {User::SPEAK_FASTER, QStringLiteral("speakFasterStatusButtonStyle")},
        {User::SPEAK_SLOWER, QStringLiteral("speakSlowerStatusButtonStyle")},
        {User::BE_RIGHT_BACK, QStringLiteral("beRightBackStatusButtonStyle")},
        {User::LAUGHTER, QStringLiteral("laughterStatusButtonStyle")},
        {User::SAD, QStringLiteral("sadStatusButtonStyle")},
        {User::NO_STATUS, QStringLiteral("noStatusButtonStyle")},
    };
    // An unknown or empty status falls back to the no-status entry, so that entry must stay in the
    // table.
    return own.value(status, own.value(User::NO_STATUS)) + STATUS_STYLE_SUFFIX;
}

// Only stores the collaborators. The user list is taken later, in initialize, which therefore
// needs this to have run.
void ProfileViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    moodSignal = in.get<MoodSignal>();
    conferenceParameters = in.get<IConferenceParameters>();
    clearUserStatusSignal = in.get<ClearUserStatusSignal>();
    userService = in.get<IUsersService>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
}

// The first values are applied before the matching subscriptions are made. The local user must
// already be in the list, as its fields are read straight away.
void ProfileViewMediator::initialize() {
    users = userSession->userList();
    const bool zelto = conferenceParameters->serverIsZelto();
    view->setCurrentState(zelto ? STATE_ZELTO : STATE_QVA);
    // The state's effect, on the parts themselves, so that the mediator's view of the page is the
    // page's.
    view->statusButton().setVisibility(zelto);
    // Exactly one of the status and hand buttons shows: the status button in the "zelto" flavour,
    // the hand button otherwise.
    view->handButton().setVisibility(!zelto);

    const UserPtr me = users->me();
    applyStatus(me);

    const auto& locks = *userSession->lockSettings();
    // The camera button is hidden at the start only when all four conditions hold. A locked viewer
    // loses it while cameras are disabled, but the same viewer keeps it as presenter, and a
    // moderator keeps it in any case.
    applyCameraLock(locks.disableCam() && !me->presenter() && me->locked() && !me->isModerator());
    userSession->lockSettings()->disableCamSignal().add(this, &ProfileViewMediator::applyCameraLock);

    // For a moderator only the three mute buttons are set here; the clear-all and lock buttons
    // keep the visibility they already have.
    if (!me->isModerator())
        showManagement(false);
    else
        applyMuteState(userSession->meetingMuted());

    // In this flavour the clear-all button is worded and styled as lowering all hands, though its
    // handler is the same one. The other flavour keeps the layout's own text.
    if (!zelto) {
        view->clearAllStatusButton().setText(resources->getString(kBundle, QStringLiteral("management.lowerAllHands")));
        view->setClearAllStatusStyleName(LOWER_ALL_HANDS_STYLE);
    }

    users->userChangeSignal().add(this, &ProfileViewMediator::onUserChange);
    userSession->meetingMutedSignal().add(this, &ProfileViewMediator::onMeetingMuted);
    view->logoutButton().clickSignal().add(this, &ProfileViewMediator::logoutClick);
    view->handButton().clickSignal().add(this, &ProfileViewMediator::raiseHandClick);
    main->tabletLandscapeChangeSignal().add(this, &ProfileViewMediator::onStageResize);
    // Subscribed for everyone: a hidden button takes no taps, so they act exactly while they show.
    view->clearAllStatusButton().clickSignal().add(this, &ProfileViewMediator::onClearAllButton);
    view->muteAllButton().clickSignal().add(this, &ProfileViewMediator::onMuteAllButton);
    view->unmuteAllButton().clickSignal().add(this, &ProfileViewMediator::onUnmuteAllButton);
    view->muteAllExceptPresenterButton().clickSignal().add(this, &ProfileViewMediator::onMuteAllExceptPresenterButton);

    main->pageName().setText(resources->getString(kBundle, QStringLiteral("profile.title")));
    main->profileBtn().setVisibility(false);
    main->backBtn().setVisibility(true);

    view->statusButton().clickSignal().add(this, &ProfileViewMediator::onStatusClick);
    view->shareCameraButton().clickSignal().add(this, &ProfileViewMediator::onShareCameraClick);
    view->shareMicButton().clickSignal().add(this, &ProfileViewMediator::onShareMicClick);
    view->lockViewersButton().clickSignal().add(this, &ProfileViewMediator::onLockViewersClick);
}

// Undoes each subscription made in initialize, with the same object and method; a new one there
// needs its line here, or the signal would keep a handler of an ended mediator. The view is
// dropped last because the removals go through it.
void ProfileViewMediator::destroy() {
    userSession->lockSettings()->disableCamSignal().remove(this, &ProfileViewMediator::applyCameraLock);
    users->userChangeSignal().remove(this, &ProfileViewMediator::onUserChange);
    userSession->meetingMutedSignal().remove(this, &ProfileViewMediator::onMeetingMuted);
    main->tabletLandscapeChangeSignal().remove(this, &ProfileViewMediator::onStageResize);
    view->logoutButton().clickSignal().remove(this, &ProfileViewMediator::logoutClick);
    view->handButton().clickSignal().remove(this, &ProfileViewMediator::raiseHandClick);
    view->clearAllStatusButton().clickSignal().remove(this, &ProfileViewMediator::onClearAllButton);
    view->muteAllButton().clickSignal().remove(this, &ProfileViewMediator::onMuteAllButton);
    view->unmuteAllButton().clickSignal().remove(this, &ProfileViewMediator::onUnmuteAllButton);
    view->muteAllExceptPresenterButton().clickSignal().remove(this,
                                                              &ProfileViewMediator::onMuteAllExceptPresenterButton);
    view->statusButton().clickSignal().remove(this, &ProfileViewMediator::onStatusClick);
    view->shareCameraButton().clickSignal().remove(this, &ProfileViewMediator::onShareCameraClick);
    view->shareMicButton().clickSignal().remove(this, &ProfileViewMediator::onShareMicClick);
    view->lockViewersButton().clickSignal().remove(this, &ProfileViewMediator::onLockViewersClick);
    view->dispose();
    view = nullptr;
}

// Sets both status controls whatever the flavour, so the hidden one is right as well. The user
// must not be null.
void ProfileViewMediator::applyStatus(const UserPtr& user) {
    view->setStatusButtonStyleName(statusButtonStyle(user->status()));
    // An empty text gives the layout's raise-hand label back.
    view->handButton().setText(user->status() == User::RAISE_HAND
                                   ? resources->getString(kBundle, QStringLiteral("profile.settings.handLower"))
                                   : QString());
}

// Takes the lock, not the visibility, so that the lock signal can call it directly: true hides the
// button.
void ProfileViewMediator::applyCameraLock(bool locked) { view->shareCameraButton().setVisibility(!locked); }

// Showing turns on all five buttons, including mute and unmute together, so a call with true has
// to be followed by applyMuteState to leave the right ones.
void ProfileViewMediator::showManagement(bool shown) {
    view->clearAllStatusButton().setVisibility(shown);
    view->muteAllButton().setVisibility(shown);
    view->muteAllExceptPresenterButton().setVisibility(shown);
    view->lockViewersButton().setVisibility(shown);
    view->unmuteAllButton().setVisibility(shown);
}

// Offers only what would change something: a muted meeting shows unmute alone, an unmuted one
// shows the two mute buttons. The role is not checked here, so calling it for a viewer would
// reveal a moderator's button.
void ProfileViewMediator::applyMuteState(bool muted) {
    view->muteAllButton().setVisibility(!muted);
    view->muteAllExceptPresenterButton().setVisibility(!muted);
    view->unmuteAllButton().setVisibility(muted);
}

// Only changes to the local user matter, matched by id; those of others, and a null user, are
// ignored. The change code is not read, so any change to the local user refreshes the status and
// the role's buttons.
void ProfileViewMediator::onUserChange(const UserPtr& user, int) {
    const UserPtr& me = users->me();
    if (!user || user->userID() != me->userID()) return;
    applyStatus(user);
    if (me->isModerator()) {
        showManagement(true);
        applyMuteState(userSession->meetingMuted());
    } else {
        showManagement(false);
    }
}

// The role is read at each signal, so a user promoted or demoted while the page is open is treated
// by the current role.
void ProfileViewMediator::onMeetingMuted(bool muted) {
    if (users->me()->isModerator()) applyMuteState(muted);
}

// The signal's argument is ignored in favour of the shell's current answer. Turning to tablet
// landscape swaps this page for the split settings page; any other change leaves it alone.
void ProfileViewMediator::onStageResize(bool) {
    if (!main->isTabletLandscape()) return;
    // The pop may end this page, and this mediator with it.
    const auto ui = userUISession;
    // From here on only the local pointer may be used: reading a member after the pop could touch
    // a destroyed mediator.
    ui->popPage();
    ui->pushPage(PagesENUM::SPLITSETTINGS);
}

// In tablet landscape the page is opened inside the split view, by an event naming its class;
// otherwise it is pushed as a page of its own. A page name with no class sends an empty class
// name.
void ProfileViewMediator::navigate(const QString& page) {
    if (main->isTabletLandscape()) {
        SplitViewEvent event;
        event.viewClass = PagesENUM::getClassfromName(page).value_or(QString());
        eventBus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(event));
    } else {
        userUISession->pushPage(page);
    }
}

// Pushed directly rather than through navigate, so the exit page is a full page in tablet
// landscape too.
void ProfileViewMediator::logoutClick() { userUISession->pushPage(PagesENUM::EXIT); }

// Works as a toggle: a raised hand asks for no status, and any other status, such as agree, asks
// for a raised hand in its place.
void ProfileViewMediator::raiseHandClick() {
    // The status itself comes back with the server's status message.
    moodSignal->dispatch(users->me()->status() == User::RAISE_HAND ? User::NO_STATUS : User::RAISE_HAND);
    userUISession->popPage();
}

void ProfileViewMediator::onClearAllButton() {
    // A copy: a command may change the list while it runs.
    const std::vector<UserPtr> everyone = users->users();
    // The local user is included. Each status is also cleared in the local model at once, after
    // the signal for that user has gone out.
    for (const UserPtr& u : everyone) {
        clearUserStatusSignal->dispatch(u->userID());
        u->setStatus(User::NO_STATUS);
    }
    userUISession->popPage();
}

// The buttons are switched without waiting for the meeting's muted signal; when that arrives with
// the same value it sets the same visibility again. The pop stays last because the view may be
// gone after it.
void ProfileViewMediator::onMuteAllButton() {
    userService->muteAllUsers(true);
    applyMuteState(true);
    userUISession->popPage();
}

void ProfileViewMediator::onUnmuteAllButton() {
    userService->muteAllUsers(false);
    applyMuteState(false);
    userUISession->popPage();
}

// Counts as a muted meeting for the buttons, so unmute is offered next even though the presenter
// was left out.
void ProfileViewMediator::onMuteAllExceptPresenterButton() {
    userService->muteAllUsersExceptPresenter(true);
    applyMuteState(true);
    userUISession->popPage();
}

void ProfileViewMediator::onStatusClick() { navigate(PagesENUM::STATUS); }
void ProfileViewMediator::onShareCameraClick() { navigate(PagesENUM::CAMERASETTINGS); }
void ProfileViewMediator::onShareMicClick() { navigate(PagesENUM::AUDIOSETTINGS); }
void ProfileViewMediator::onLockViewersClick() { navigate(PagesENUM::LOCKSETTINGS); }
