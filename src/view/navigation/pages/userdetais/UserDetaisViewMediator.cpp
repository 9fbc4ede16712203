/*
 * Links the user details page to the session: it gives the view the user named by the current page
 * details, refills the page when that user or the local one changes, and turns button clicks into
 * command signals or new pages. inject() has to run before initialize(), which uses the injected
 * services at once. destroy() takes back every subscription made by initialize(). Handlers that
 * dispatch a command do so first and then leave through popPage(), which does nothing in tablet
 * landscape.
 */
#include "view/navigation/pages/userdetais/UserDetaisViewMediator.h"

#include "command/ChangeRoleSignal.h"
#include "command/ClearUserStatusSignal.h"
#include "command/LockUserSignal.h"
#include "command/PresenterSignal.h"
#include "core/resources/IResourceManager.h"
#include "core/shell/IMain.h"
#include "model/IConferenceParameters.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/LockSettings.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/TransitionAnimationENUM.h"

void UserDetaisViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    conferenceParameters = in.get<IConferenceParameters>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
    clearUserStatusSignal = in.get<ClearUserStatusSignal>();
    presenterSignal = in.get<PresenterSignal>();
    changeRoleSignal = in.get<ChangeRoleSignal>();
    lockUserSignal = in.get<LockUserSignal>();
}

void UserDetaisViewMediator::initialize() {
    users = userSession->userList();
    // Read once and kept, so the page stays with this user even if the current page details change
    // later. It may be null, which is why the handlers test it.
    _user = userUISession->currentPageDetails().user();

    users->userChangeSignal().add(this, &UserDetaisViewMediator::userChanged);
    users->userRemovedSignal().add(this, &UserDetaisViewMediator::userRemoved);
    // Subscribes to the user object itself, not to the list. _user must still be this same object
    // in destroy(), or the removal would miss it.
    if (_user) _user->propertyChangeSignal().add(this, &UserDetaisViewMediator::shownUserPropertyChanged);

    // The content cannot be filled until it has the texts, the shown user and the local user, so
    // all are handed over before the lock buttons are set.
    view->setResources(resources);
    view->setUser(_user);
    view->setConferenceParameters(conferenceParameters);
    view->setUserMe(users->me());

    view->showCameraButton().clickSignal().add(this, &UserDetaisViewMediator::onShowCamera);
    view->showPrivateChat().clickSignal().add(this, &UserDetaisViewMediator::onShowPrivateChat);
    view->clearStatusButton().clickSignal().add(this, &UserDetaisViewMediator::onClearStatus);
    view->makePresenterButton().clickSignal().add(this, &UserDetaisViewMediator::onMakePresenter);
    view->promoteButton().clickSignal().add(this, &UserDetaisViewMediator::onPromote);
    main->tabletLandscapeChangeSignal().add(this, &UserDetaisViewMediator::stageOrientationChangingHandler);

    view->updateLockButtons(isRoomLocked());
    view->lockButton().clickSignal().add(this, &UserDetaisViewMediator::onLock);
    view->unlockButton().clickSignal().add(this, &UserDetaisViewMediator::onUnlock);

    const bool landscape = main->isTabletLandscape();
    // In landscape the participants page on the left keeps its title.
    if (!landscape && _user) main->pageName().setText(_user->name());
    // Exactly one of the two buttons shows: the profile button in tablet landscape, the back
    // button otherwise.
    main->backBtn().setVisible(!landscape);
    main->profileBtn().setVisible(landscape);
}

// Mirrors initialize(): each add() there needs a remove() here with the same method. _user is
// reset last because its own signal is needed for the removal.
void UserDetaisViewMediator::destroy() {
    main->tabletLandscapeChangeSignal().remove(this, &UserDetaisViewMediator::stageOrientationChangingHandler);
    users->userChangeSignal().remove(this, &UserDetaisViewMediator::userChanged);
    users->userRemovedSignal().remove(this, &UserDetaisViewMediator::userRemoved);
    if (_user) _user->propertyChangeSignal().remove(this, &UserDetaisViewMediator::shownUserPropertyChanged);
    view->showCameraButton().clickSignal().remove(this, &UserDetaisViewMediator::onShowCamera);
    view->showPrivateChat().clickSignal().remove(this, &UserDetaisViewMediator::onShowPrivateChat);
    view->clearStatusButton().clickSignal().remove(this, &UserDetaisViewMediator::onClearStatus);
    view->makePresenterButton().clickSignal().remove(this, &UserDetaisViewMediator::onMakePresenter);
    view->promoteButton().clickSignal().remove(this, &UserDetaisViewMediator::onPromote);
    view->lockButton().clickSignal().remove(this, &UserDetaisViewMediator::onLock);
    view->unlockButton().clickSignal().remove(this, &UserDetaisViewMediator::onUnlock);
    view->dispose();
    _user.reset();
}

void UserDetaisViewMediator::userChanged(const UserPtr& user, int) {
    if (!user || !_user) return;
    // Changes to other participants are skipped. With "u7" shown and "u2" as the local user, a
    // change to "u5" stops here, while one to "u7" or "u2" refills the page. The local user counts
    // because their role decides which actions are offered.
    if (user->userID() != _user->userID() && user != users->me()) return;
    refill();
}

void UserDetaisViewMediator::refill() {
    // The local user's record may have arrived, or been replaced, since the page opened.
    if (view->userMe() != users->me()) view->setUserMe(users->me());
    view->update();
    // The lock buttons need their own call, since update() is not given the room's lock state. It
    // is read afresh on each refill.
    view->updateLockButtons(isRoomLocked());
}

// The property's name and values are ignored: any change to the shown user refills the whole page.
void UserDetaisViewMediator::shownUserPropertyChanged(const QString&, const QVariant&, const QVariant&) { refill(); }

void UserDetaisViewMediator::userRemoved(const QString& userID) {
    if (_user && userID == _user->userID()) popPage();
}

// One restriction is enough: with disableMic alone set the room counts as locked. Missing settings
// count as not locked.
bool UserDetaisViewMediator::isRoomLocked() const {
    const auto locks = userSession->lockSettings();
    return locks && (locks->disableCam() || locks->disableMic() || locks->disablePrivateChat() ||
                     locks->disablePublicChat() || locks->lockedLayout());
}

// In landscape this page is a pane of the split page, so popping would take away the whole split
// page instead of this pane.
void UserDetaisViewMediator::popPage() {
    if (!main->isTabletLandscape()) userUISession->popPage();
}

// Acts only when the tablet is now in landscape, and asks main for that instead of using the
// argument.
void UserDetaisViewMediator::stageOrientationChangingHandler(bool) {
    if (!main->isTabletLandscape()) return;
    // Moves the user over to the split page, so the same participant stays shown. Pushing is the
    // fallback for when the current page could not be replaced.
    if (!userUISession->replacePageDetails(PagesENUM::SPLITPARTICIPANTS, PageDetails(_user)))
        userUISession->pushPage(PagesENUM::SPLITPARTICIPANTS, PageDetails(_user));
}

void UserDetaisViewMediator::onShowCamera() {
    // The user travels in the page details, which is how the next page learns whose camera to
    // show.
    if (_user) userUISession->pushPage(PagesENUM::VIDEO_CHAT, PageDetails(_user), TransitionAnimationENUM::APPEAR);
}

void UserDetaisViewMediator::onShowPrivateChat() {
    if (_user) userUISession->pushPage(PagesENUM::CHAT, PageDetails(_user), TransitionAnimationENUM::APPEAR);
}

void UserDetaisViewMediator::onClearStatus() {
    if (!_user) return;
    clearUserStatusSignal->dispatch(_user->userID());
    // At once, ahead of the server's answer, and without an announcement.
    if (const UserPtr listed = users->getUser(_user->userID())) listed->setStatus(User::NO_STATUS);
    // In landscape popPage() leaves the page open, so the button has to be hidden here.
    view->clearStatusButton().setVisibility(false);
    popPage();
}

void UserDetaisViewMediator::onMakePresenter() {
    if (!_user) return;
    // The local user may not be known yet. The signal then carries an empty id for the one who
    // assigns the presenter.
    const UserPtr& me = users->me();
    presenterSignal->dispatch(_user, me ? me->userID() : QString());
    popPage();
}

void UserDetaisViewMediator::onPromote() {
    if (!_user) return;
    // One button serves both directions: a moderator is sent the VIEWER role, anyone else
    // MODERATOR.
    changeRoleSignal->dispatch(
        ChangeRoleOptions{_user->userID(), _user->isModerator() ? User::VIEWER : User::MODERATOR});
    popPage();
}

void UserDetaisViewMediator::onLock() {
    if (!_user) return;
    // True asks for a lock, false in onUnlock() for its removal. The buttons are not touched here;
    // they follow when the user's lock field changes and refill() runs. Leaving comes last because
    // destroy() clears _user.
    lockUserSignal->dispatch(_user->userID(), true);
    popPage();
}

void UserDetaisViewMediator::onUnlock() {
    if (!_user) return;
    lockUserSignal->dispatch(_user->userID(), false);
    popPage();
}
