/*
 * Ties the status rows to the local user's record in both directions. A choice in the list
 * dispatches the row's status text, while a change of the record moves the selection. On a phone a
 * choice also leaves the page, and a turn to tablet landscape replaces it with the split settings
 * page.
 */
#include "view/navigation/pages/status/StatusViewMediator.h"

#include "core/resources/IResourceManager.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "view/navigation/pages/PagesENUM.h"

void StatusViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    moodSignal = in.get<MoodSignal>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
}

void StatusViewMediator::initialize() {
    users = userSession->userList();
    view->moodList().selectionChangeSignal().add(this, &StatusViewMediator::onSelectionChange);
    users->userChangeSignal().add(this, &StatusViewMediator::onUserChange);
    main->tabletLandscapeChangeSignal().add(this, &StatusViewMediator::onStageResize);
    main->pageName().setText(resources->getString(QStringLiteral("resources"), QStringLiteral("profile.status")));
    main->profileBtn().setVisibility(false);
    main->backBtn().setVisibility(true);
    // The listener is already attached, yet this sends no status, because setSelectedIndex does
    // not dispatch the selection signal.
    selectStatus(users->me()->status());
}

void StatusViewMediator::destroy() {
    view->moodList().selectionChangeSignal().remove(this, &StatusViewMediator::onSelectionChange);
    users->userChangeSignal().remove(this, &StatusViewMediator::onUserChange);
    main->tabletLandscapeChangeSignal().remove(this, &StatusViewMediator::onStageResize);
    view->dispose();
    view = nullptr;
}

// The first matching row wins; a status that no row carries leaves the selection unchanged.
void StatusViewMediator::selectStatus(const QString& status) {
    MoodList& list = view->moodList();
    for (int i = 0; i < list.count(); ++i)
        if (list.signalAt(i) == status) {
            list.setSelectedIndex(i);
            return;
        }
}

void StatusViewMediator::onSelectionChange(int index) {
    // choose(-1) clears the selection and is announced too, but there is no status to send for it.
    if (index < 0) return;
    moodSignal->dispatch(view->moodList().signalAt(index));
    if (main->isTabletLandscape()) return;
    // Back past the profile page; the pops may end this page and this mediator.
    const auto ui = userUISession;
    ui->popPage();
    ui->popPage();
}

void StatusViewMediator::onUserChange(const UserPtr& user, int) {
    // The very record, not a user of the same id.
    if (user && user == users->me()) selectStatus(user->status());
}

void StatusViewMediator::onStageResize(bool) {
    if (!main->isTabletLandscape()) return;
    // A local copy, because the first pop may destroy this mediator and its members while calls
    // are still to come.
    const auto ui = userUISession;
    ui->popPage();
    // With profile and status on top of the stack, the first pop uncovers the profile and this one
    // removes it. The split page then gets STATUS as its details, which settingsPageFor accepts,
    // so its right pane opens on the status page.
    if (ui->currentPage() == PagesENUM::PROFILE) ui->popPage();
    ui->pushPage(PagesENUM::SPLITSETTINGS, PageDetails(PagesENUM::STATUS));
}
