#include "view/navigation/PagesNavigatorViewMediator.h"

#include "view/navigation/pages/PagesENUM.h"

namespace {
bool isRootPage(const QString& page) {
    return page == PagesENUM::PARTICIPANTS || page == PagesENUM::PRESENTATION || page == PagesENUM::VIDEO_CHAT ||
           page == PagesENUM::CHATROOMS;
}
}  // namespace

void PagesNavigatorViewMediator::inject(qv::di::Injector& in) {
    userUISession = in.get<IUserUISession>();
}

void PagesNavigatorViewMediator::initialize() {
    userUISession->pageChangedSignal().add(this, &PagesNavigatorViewMediator::onPageChanged);
    userUISession->pushPage(PagesENUM::LOGIN);
}

void PagesNavigatorViewMediator::destroy() {
    userUISession->pageChangedSignal().remove(this, &PagesNavigatorViewMediator::onPageChanged);
    view->dispose();
}

void PagesNavigatorViewMediator::onPageChanged(const std::optional<QString>& page, bool removed, int transition) {
    if (page && isRootPage(*page)) {
        view->resetView(*page, transition);
    } else if (removed) {
        view->popView(transition);
    } else if (page) {
        view->pushView(*page, transition);
    }
}
