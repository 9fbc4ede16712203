/*
 * Fills the participant page with everyone but the local user and opens a chat with the one
 * picked. The list model holds the order shown, while a map from id to user guards against
 * duplicates and finds the user when only an id is given; both must change together. The first
 * users and later arrivals go through the same method.
 */
#include "view/navigation/pages/selectparticipant/SelectParticipantViewMediator.h"

#include "core/resources/IResourceManager.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/User.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/TransitionAnimationENUM.h"
#include "view/navigation/pages/selectparticipant/SelectParticipantList.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

// Defined here, where SelectParticipantList is a complete type, which the owning pointer needs in
// order to destroy it.
SelectParticipantViewMediator::SelectParticipantViewMediator() = default;
SelectParticipantViewMediator::~SelectParticipantViewMediator() = default;

void SelectParticipantViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
}

void SelectParticipantViewMediator::initialize() {
    users = userSession->userList();
    dataProvider_ = std::make_unique<SelectParticipantList>();
    view->setList(dataProvider_.get());
    view->selectionChangeSignal().add(this, &SelectParticipantViewMediator::onSelectUser);

    // A copy, so the loop does not depend on the session's list staying unchanged.
    const auto snapshot = users->users();
    for (const UserPtr& u : snapshot) userAdded(u);

    users->userAddedSignal().add(this, &SelectParticipantViewMediator::userAdded);
    users->userRemovedSignal().add(this, &SelectParticipantViewMediator::userRemoved);
    users->userChangeSignal().add(this, &SelectParticipantViewMediator::userChanged);
    main->tabletLandscapeChangeSignal().add(this, &SelectParticipantViewMediator::adjustForScreenRotation);

    main->pageName().setText(
        resources->getString(QStringLiteral("resources"), QStringLiteral("selectParticipant.title")));
    main->backBtn().setVisibility(false);
    main->profileBtn().setVisibility(true);

    // Comes last, once the page is filled and subscribed. The current page's details are read
    // before the push and handed on to the split chat page.
    if (main->isTabletLandscape()) userUISession->pushPage(PagesENUM::SPLITCHAT, userUISession->currentPageDetails());
}

void SelectParticipantViewMediator::destroy() {
    view->selectionChangeSignal().remove(this, &SelectParticipantViewMediator::onSelectUser);
    users->userAddedSignal().remove(this, &SelectParticipantViewMediator::userAdded);
    users->userRemovedSignal().remove(this, &SelectParticipantViewMediator::userRemoved);
    users->userChangeSignal().remove(this, &SelectParticipantViewMediator::userChanged);
    main->tabletLandscapeChangeSignal().remove(this, &SelectParticipantViewMediator::adjustForScreenRotation);
    // The view only borrows the list, so it lets go while the list still exists.
    view->setList(nullptr);
    view->dispose();
}

// Skips null, the local user and an id already listed, so announcing the same user twice leaves
// one row.
void SelectParticipantViewMediator::userAdded(const UserPtr& user) {
    if (!user || user->me() || dicUserIdtoUser.contains(user->userID())) return;
    dataProvider_->append(user);
    dataProvider_->refresh();
    dicUserIdtoUser.insert(user->userID(), user);
}

void SelectParticipantViewMediator::userRemoved(const QString& userID) {
    // Taking an id that is not in the map, such as the local user's, gives null and nothing is
    // removed. The pointer taken also keeps the user alive while its row goes.
    const UserPtr user = dicUserIdtoUser.take(userID);
    if (user) dataProvider_->remove(user.get());
}

// Redraws all rows whoever changed, as names are read from the users at drawing time.
void SelectParticipantViewMediator::userChanged(const UserPtr&, int) { dataProvider_->refresh(); }

// An index outside the list, including -1 for no selection, gives no user and is ignored. The
// chosen user travels in the page details on both routes: the split view event in tablet
// landscape, a pushed chat page otherwise.
void SelectParticipantViewMediator::onSelectUser(int index) {
    const UserPtr user = dataProvider_->userAt(index);
    if (!user) return;
    if (main->isTabletLandscape()) {
        SplitViewEvent event;
        event.viewClass = PagesENUM::getClassfromName(PagesENUM::CHAT).value_or(QString());
        event.details = PageDetails(user);
        eventBus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(event));
    } else {
        userUISession->pushPage(PagesENUM::CHAT, PageDetails(user), TransitionAnimationENUM::SLIDE_LEFT);
    }
}

// Acts only on entering tablet landscape. The details are read first, then given to the split chat
// page if it can take them; when the replacement reports false, that page is pushed with them
// instead.
void SelectParticipantViewMediator::adjustForScreenRotation(bool) {
    if (!main->isTabletLandscape()) return;
    const PageDetails shown = userUISession->currentPageDetails();
    if (!userUISession->replacePageDetails(PagesENUM::SPLITCHAT, shown))
        userUISession->pushPage(PagesENUM::SPLITCHAT, shown);
}
