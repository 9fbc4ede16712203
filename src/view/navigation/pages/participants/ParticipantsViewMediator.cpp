/*
 * Keeps the participants page in step with the session's user and guest lists. initialize builds
 * two row models, fills each from a copy of its list and subscribes to later changes; the handlers
 * then update a model and its map of ids together. A chosen row opens the user's details, as a
 * page or, in tablet landscape, in the right pane. The guests' section is turned on only for a
 * moderator with guests waiting. inject has to run before initialize, and destroy ends the
 * subscriptions.
 */
#include "view/navigation/pages/participants/ParticipantsViewMediator.h"

#include "core/resources/IResourceManager.h"
#include "core/services/IUsersService.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/TransitionAnimationENUM.h"
#include "view/navigation/pages/participants/ParticipantsListModel.h"
#include "view/navigation/pages/participants/guests/GuestsListModel.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

namespace {
const QString kBundle = QStringLiteral("resources");
}

ParticipantsViewMediator::ParticipantsViewMediator() = default;
ParticipantsViewMediator::~ParticipantsViewMediator() = default;

void ParticipantsViewMediator::inject(qv::di::Injector& in) {
    userSession = in.get<IUserSession>();
    userUISession = in.get<IUserUISession>();
    usersService = in.get<IUsersService>();
    main = in.get<IMain>();
    resources = in.get<IResourceManager>();
}

void ParticipantsViewMediator::initialize() {
    users = userSession->userList();
    guests = userSession->guestList();

    ParticipantItemRenderer::Texts texts{
        resources->getString(kBundle, QStringLiteral("userDetail.you")),
        resources->getString(kBundle, QStringLiteral("participants.status.presenter")),
        resources->getString(kBundle, QStringLiteral("participants.status.moderator"))};
    dataProvider_ = std::make_unique<ParticipantsListModel>(std::move(texts));
    // The view only borrows the model, which is why destroy hands it null.
    view->setDataProvider(dataProvider_.get());
    view->selectionChangeSignal().add(this, &ParticipantsViewMediator::onSelectParticipant);

    // A listener may change the list while rows are added: walk a copy.
    const auto snapshot = users->users();
    for (const UserPtr& u : snapshot) addUser(u);

    // addUser drops an id it already knows, so a user who is in the copy and is announced again
    // later still has a single row.
    users->userChangeSignal().add(this, &ParticipantsViewMediator::userChanged);
    users->userAddedSignal().add(this, &ParticipantsViewMediator::addUser);
    users->userRemovedSignal().add(this, &ParticipantsViewMediator::userRemoved);

    setPageTitle();
    main->profileBtn().setVisible(true);
    main->backBtn().setVisible(false);

    // The waiting guests.
    dataProviderGuests_ = std::make_unique<GuestsListModel>();
    view->setGuestsDataProvider(dataProviderGuests_.get());
    view->guestResponseSignal().add(this, &ParticipantsViewMediator::onSelectGuest);
    view->allowAllButton().clickSignal().add(this, &ParticipantsViewMediator::allowAllGuests);
    view->denyAllButton().clickSignal().add(this, &ParticipantsViewMediator::denyAllGuests);
    const auto waiting = guests->users();
    for (const UserPtr& g : waiting) addGuest(g);
    guests->userAddedSignal().add(this, &ParticipantsViewMediator::addGuest);
    guests->userRemovedSignal().add(this, &ParticipantsViewMediator::guestRemoved);
    if (localUserIsModerator() && dataProviderGuests_->count() > 0) setGuestsVisibility(true);

    main->tabletLandscapeChangeSignal().add(this, &ParticipantsViewMediator::stageOrientationChangingHandler);

    // Read once, so that the selection and the page pushed at the end go by the same answer.
    const bool landscape = main->isTabletLandscape();
    if (landscape) {
        const PageDetails details = userUISession->currentPageDetails();
        if (const UserPtr shown = details.user()) {
            // A user no longer listed selects nothing, and the right pane gets nobody.
            const int at = dataProvider_->indexOf(shown.get());
            if (at >= 0) {
                // Selecting from code is not announced by the view, so the handler is called
                // directly to fill the right pane.
                view->setSelectedIndex(at);
                onSelectParticipant(at);
            }
        } else if (dataProvider_->count() > 0) {
            // No user goes with the current page, so the first row fills the pane.
            view->setSelectedIndex(0);
            onSelectParticipant(0);
        }
    }
    userUISession->pushPage(landscape ? PagesENUM::SPLITPARTICIPANTS : PagesENUM::PARTICIPANTS);
}

void ParticipantsViewMediator::destroy() {
    // Each add in initialize has its remove here. The shell's and the session's signals can
    // outlive this page and would otherwise call into a destroyed object.
    main->tabletLandscapeChangeSignal().remove(this, &ParticipantsViewMediator::stageOrientationChangingHandler);
    view->selectionChangeSignal().remove(this, &ParticipantsViewMediator::onSelectParticipant);
    users->userChangeSignal().remove(this, &ParticipantsViewMediator::userChanged);
    users->userAddedSignal().remove(this, &ParticipantsViewMediator::addUser);
    users->userRemovedSignal().remove(this, &ParticipantsViewMediator::userRemoved);
    guests->userAddedSignal().remove(this, &ParticipantsViewMediator::addGuest);
    guests->userRemovedSignal().remove(this, &ParticipantsViewMediator::guestRemoved);
    view->guestResponseSignal().remove(this, &ParticipantsViewMediator::onSelectGuest);
    view->allowAllButton().clickSignal().remove(this, &ParticipantsViewMediator::allowAllGuests);
    view->denyAllButton().clickSignal().remove(this, &ParticipantsViewMediator::denyAllGuests);
    // Lets the layout stop reading the two models before they go with this object.
    view->setDataProvider(nullptr);
    view->setGuestsDataProvider(nullptr);
    view->dispose();
}

void ParticipantsViewMediator::addUser(const UserPtr& user) {
    // Keeps one row per id. The model tells records apart by pointer alone, so without this test a
    // second record with a listed id would get a row of its own.
    if (!user || dicUserIdtoUser.contains(user->userID())) return;
    dataProvider_->append(user);
    dicUserIdtoUser.insert(user->userID(), user);
    setPageTitle();
}

void ParticipantsViewMediator::userRemoved(const QString& userID) {
    // Looks up and removes in one step, giving null for an id that was not listed. The shared
    // pointer also keeps the record alive for the comparison below.
    const UserPtr user = dicUserIdtoUser.take(userID);
    if (!user) return;
    dataProvider_->remove(user.get());
    setPageTitle();
    if (main->isTabletLandscape() && userUISession->currentPageDetails().user() == user) {
        // The right pane showed the user who left: it shows the first listed participant now.
        if (dataProvider_->count() > 0) {
            // If row 0 left while selected, the index stays 0 and the view sees no change; the
            // direct call below is what brings the new first user to the pane.
            view->setSelectedIndex(0);
            onSelectParticipant(0);
        } else {
            view->setSelectedIndex(-1);
        }
    }
}

void ParticipantsViewMediator::userChanged(const UserPtr& user, int) {
    // Only the changed user's row draws again; the others did not change.
    if (user) dataProvider_->refresh(user.get());
    // Worked out on every change, since it may be the local user's role that changed: with 2
    // guests waiting, becoming a moderator shows the section and losing the role hides it.
    setGuestsVisibility(localUserIsModerator() && dataProviderGuests_->count() > 0);
}

// Counts the model's rows, so it has to run after an append or a remove; 5 rows add " (5)" to the
// title.
void ParticipantsViewMediator::setPageTitle() {
    main->pageName().setText(resources->getString(kBundle, QStringLiteral("participants.title")) +
                             QStringLiteral(" (") + QString::number(dataProvider_->count()) + QLatin1Char(')'));
}

void ParticipantsViewMediator::onSelectParticipant(int index) {
    // -1 stands for no selection; an index past the end is caught by the null user below.
    if (index < 0) return;
    const UserPtr user = dataProvider_->userAt(index);
    if (!user) return;
    if (main->isTabletLandscape()) {
        // Landscape pushes no page: the event carries the details view's class name, empty if the
        // page name has none, and the user to show.
        SplitViewEvent event;
        event.viewClass = PagesENUM::getClassfromName(PagesENUM::USER_DETAIS).value_or(QString());
        event.details = PageDetails(user);
        eventBus->dispatch(SplitViewEvent::CHANGE_VIEW, QVariant::fromValue(event));
    } else {
        userUISession->pushPage(PagesENUM::USER_DETAIS, PageDetails(user), TransitionAnimationENUM::SLIDE_LEFT);
    }
}

void ParticipantsViewMediator::stageOrientationChangingHandler(bool) {
    // Goes by the shell's present state and not by the signal's argument. Leaving landscape pushes
    // nothing.
    if (main->isTabletLandscape()) userUISession->pushPage(PagesENUM::SPLITPARTICIPANTS);
}

void ParticipantsViewMediator::addGuest(const UserPtr& guest) {
    if (!guest || dicUserIdtoGuest.contains(guest->userID())) return;
    dataProviderGuests_->append(guest);
    dicUserIdtoGuest.insert(guest->userID(), guest);
    // Guests are collected for a viewer too, only without showing them, so that userChanged can
    // show the section at once if the user becomes a moderator.
    if (localUserIsModerator() && dataProviderGuests_->count() > 0) setGuestsVisibility(true);
}

void ParticipantsViewMediator::guestRemoved(const QString& userID) {
    const UserPtr guest = dicUserIdtoGuest.take(userID);
    if (!guest) return;
    dataProviderGuests_->remove(guest.get());
    // With 2 guests waiting, the first removal leaves the section up and the second hides it.
    if (localUserIsModerator() && dataProviderGuests_->count() == 0) setGuestsVisibility(false);
}

void ParticipantsViewMediator::onSelectGuest(const GuestResponseEvent& event) {
    // Only sends the answer; the row stays until the guest list announces the removal and
    // guestRemoved runs.
    usersService->responseToGuest(event.guestID, event.allow);
}

void ParticipantsViewMediator::allowAllGuests() { usersService->responseToAllGuests(true); }

void ParticipantsViewMediator::denyAllGuests() { usersService->responseToAllGuests(false); }

bool ParticipantsViewMediator::localUserIsModerator() const {
    const UserPtr& me = users->me();
    // Also false while the list has no local user, which keeps the guests' section hidden until
    // then.
    return me && me->me() && me->isModerator();
}

// Switches the list and the container of the two buttons together, so that allow-all and deny-all
// do not stand without a list.
void ParticipantsViewMediator::setGuestsVisibility(bool shown) {
    view->guestsList().setVisibility(shown);
    view->allGuests().setVisibility(shown);
}
