#include "view/navigation/pages/splitsettings/SplitSettingsViewMediator.h"

#include "core/shell/IMain.h"
#include "model/IUserUISession.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/splitsettings/SplitViewEvent.h"

void SplitSettingsViewMediator::inject(qv::di::Injector& in) {
    userUISession = in.get<IUserUISession>();
    main = in.get<IMain>();
}

bool SplitSettingsViewMediator::onTop() const {
    // The page another page is pushed over lives on through the push's transition, and a page
    // that starts in the new one may already ask for a pane: two split pages answering one
    // another would push each other without end.
    return userUISession->currentPage() == PagesENUM::SPLITSETTINGS;
}

void SplitSettingsViewMediator::initialize() {
    eventBus->on(SplitViewEvent::CHANGE_VIEW).add(this, &SplitSettingsViewMediator::changeView);
    main->tabletLandscapeChangeSignal().add(this, &SplitSettingsViewMediator::stageOrientationChangingHandler);
    loadView();
}

void SplitSettingsViewMediator::destroy() {
    eventBus->on(SplitViewEvent::CHANGE_VIEW).remove(this, &SplitSettingsViewMediator::changeView);
    main->tabletLandscapeChangeSignal().remove(this, &SplitSettingsViewMediator::stageOrientationChangingHandler);
    view->dispose();
}

QString SplitSettingsViewMediator::settingsPageFor(const PageDetails& details) {
    // Any other page name (the video chat, the exit page, a split page) would open that page
    // inside the settings pane; details that are not text name nothing.
    const QString name = details.text();
    for (const QString& page :
         {PagesENUM::AUDIOSETTINGS, PagesENUM::CAMERASETTINGS, PagesENUM::STATUS, PagesENUM::LOCKSETTINGS})
        if (name == page) return page;
    return PagesENUM::AUDIOSETTINGS;
}

void SplitSettingsViewMediator::loadView() {
    const QString page = settingsPageFor(userUISession->currentPageDetails());
    if (IPaneNavigator* right = view->settingsNavigator())
        right->pushView(PagesENUM::getClassfromName(page).value_or(QString()));
}

void SplitSettingsViewMediator::changeView(const QString&, const QVariant& payload) {
    if (!onTop() || !payload.canConvert<SplitViewEvent>()) return;
    // The profile page sends no details, and nothing is recorded on the page stack.
    if (IPaneNavigator* right = view->settingsNavigator()) right->pushView(payload.value<SplitViewEvent>().viewClass);
}

void SplitSettingsViewMediator::stageOrientationChangingHandler(bool landscape) {
    if (landscape || !onTop()) return;
    IPaneNavigator* right = view->settingsNavigator();
    QString page = right ? right->shownViewClass() : QString();
    const int at = page.indexOf(QStringLiteral("View"));
    if (at >= 0) page.remove(at, 4);
    // The pop may end this page, and this mediator with it.
    const auto ui = userUISession;
    ui->popPage();
    ui->pushPage(PagesENUM::PROFILE);
    if (!page.isEmpty()) ui->pushPage(page);
}
