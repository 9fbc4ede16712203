#include "view/navigation/pages/splitparticipants/SplitParticipantsViewMediator.h"

#include "core/shell/IMain.h"
#include "model/IUserUISession.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

void SplitParticipantsViewMediator::inject(qv::di::Injector& in) {
    userUISession = in.get<IUserUISession>();
    main = in.get<IMain>();
}

bool SplitParticipantsViewMediator::onTop() const {
    // The page another page is pushed over lives on through the push's transition, and a page
    // that starts in the new one may already ask for a pane: two split pages answering one
    // another would push each other without end.
    return userUISession->currentPage() == PagesENUM::SPLITPARTICIPANTS;
}

void SplitParticipantsViewMediator::initialize() {
    // Before any page of the panes can listen, so that for one event this handler runs first.
    eventBus->on(SplitViewEvent::CHANGE_VIEW).add(this, &SplitParticipantsViewMediator::changeView);
    if (IPaneNavigator* left = view->participantsList())
        left->pushView(PagesENUM::getClassfromName(PagesENUM::PARTICIPANTS).value_or(QString()));
    main->tabletLandscapeChangeSignal().add(this, &SplitParticipantsViewMediator::stageOrientationChangingHandler);
}

void SplitParticipantsViewMediator::destroy() {
    eventBus->on(SplitViewEvent::CHANGE_VIEW).remove(this, &SplitParticipantsViewMediator::changeView);
    main->tabletLandscapeChangeSignal().remove(this, &SplitParticipantsViewMediator::stageOrientationChangingHandler);
    view->dispose();
}

void SplitParticipantsViewMediator::changeView(const QString&, const QVariant& payload) {
    if (!onTop() || !payload.canConvert<SplitViewEvent>()) return;
    const SplitViewEvent e = payload.value<SplitViewEvent>();
    if (IPaneNavigator* right = view->participantDetails()) right->pushView(e.viewClass);
    currentParticipant = e.details;
    userUISession->pushPage(PagesENUM::SPLITPARTICIPANTS, e.details);
}

void SplitParticipantsViewMediator::stageOrientationChangingHandler(bool landscape) {
    if (!currentParticipant || !onTop()) return;
    // The pop may end this page, and this mediator with it.
    const auto ui = userUISession;
    const PageDetails shown = *currentParticipant;
    if (landscape) {
        if (!ui->replacePageDetails(PagesENUM::SPLITPARTICIPANTS, shown))
            ui->pushPage(PagesENUM::SPLITPARTICIPANTS, shown);
        return;
    }
    ui->popPage();
    ui->pushPage(PagesENUM::PARTICIPANTS);
    ui->pushPage(PagesENUM::USER_DETAIS, shown);
}
