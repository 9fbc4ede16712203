/*
 * Loads the meeting's locks into the switches, and on apply sends all five back as one request and
 * leaves the page. Locks say what is forbidden while switches say what is allowed, so values are
 * inverted both on the way in and on the way out. The apply button follows the local user's role
 * while the page is up, and a turn to tablet landscape replaces the page by the split settings
 * page.
 */
#include "view/navigation/pages/locksettings/LockSettingsViewMediator.h"

#include "core/resources/IResourceManager.h"
#include "core/services/IUsersService.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/LockSettings.h"
#include "view/navigation/pages/PagesENUM.h"

QVariantMap LockSettingsViewMediator::request(ILockSettingsView& view) {
    // A QVariantMap keeps its keys sorted, which is the order the server gets them in:
    // disableCam, disableMic, disablePrivateChat, disablePublicChat, lockedLayout.
    return {
        {QStringLiteral("disableCam"), !view.cameraSwitch().on()},
        {QStringLiteral("disableMic"), !view.micSwitch().on()},
        {QStringLiteral("disablePrivateChat"), !view.privateChatSwitch().on()},
        {QStringLiteral("disablePublicChat"), !view.publicChatSwitch().on()},
        {QStringLiteral("lockedLayout"), !view.layoutSwitch().on()},
    };
}

void LockSettingsViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userService = in.get<IUsersService>();
    userUISession = in.get<IUserUISession>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
}

void LockSettingsViewMediator::initialize() {
    // Kept, so that destroy takes the handler off the very list it was added to; moderator() reads
    // it too, so it must be set first.
    users = userSession->userList();
    // Dereferenced unchecked: the session must have lock settings before this page opens.
    const LockSettings& locks = *userSession->lockSettings();
    // With disableCam true the switch starts off, and request() turns off back into true.
    view->cameraSwitch().setOn(!locks.disableCam());
    view->micSwitch().setOn(!locks.disableMic());
    view->publicChatSwitch().setOn(!locks.disablePublicChat());
    view->privateChatSwitch().setOn(!locks.disablePrivateChat());
    view->layoutSwitch().setOn(!locks.lockedLayout());
    view->applyButton().setVisibility(moderator());
    view->applyButton().clickSignal().add(this, &LockSettingsViewMediator::onApply);
    main->pageName().setText(resources->getString(QStringLiteral("resources"), QStringLiteral("lockSettings.title")));
    main->tabletLandscapeChangeSignal().add(this, &LockSettingsViewMediator::onStageResize);
    main->backBtn().setVisibility(true);
    main->profileBtn().setVisibility(false);
    users->userChangeSignal().add(this, &LockSettingsViewMediator::onUserChange);
}

void LockSettingsViewMediator::destroy() {
    main->tabletLandscapeChangeSignal().remove(this, &LockSettingsViewMediator::onStageResize);
    view->applyButton().clickSignal().remove(this, &LockSettingsViewMediator::onApply);
    users->userChangeSignal().remove(this, &LockSettingsViewMediator::onUserChange);
    // Handlers come off first, since removing the click handler still needs the view.
    view->dispose();
    view = nullptr;
}

bool LockSettingsViewMediator::moderator() const { return users->me()->isModerator(); }

void LockSettingsViewMediator::onApply() {
    // A user demoted while the page was open sends nothing.
    if (!moderator()) return;
    userService->saveLockSettings(request(*view));
    const bool landscape = main->isTabletLandscape();
    // The pops may end this page, and this mediator with it.
    const auto ui = userUISession;
    // One pop in tablet landscape, two otherwise; the orientation was read beforehand because main
    // may be gone with the mediator after the first.
    ui->popPage();
    if (!landscape) ui->popPage();
}

void LockSettingsViewMediator::onUserChange(const UserPtr& user, int) {
    // The list reports other users as well; only a change to the local user can alter the button.
    if (!user || user->userID() != users->me()->userID()) return;
    view->applyButton().setVisibility(moderator());
}

void LockSettingsViewMediator::onStageResize(bool) {
    // The orientation is asked of main, not taken from the argument; leaving landscape changes
    // nothing here.
    if (!main->isTabletLandscape()) return;
    const auto ui = userUISession;
    ui->popPage();
    // A profile page directly beneath is dropped too, so going back from the split page does not
    // land on it.
    if (ui->currentPage() == PagesENUM::PROFILE) ui->popPage();
    ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(PagesENUM::LOCKSETTINGS));
}
