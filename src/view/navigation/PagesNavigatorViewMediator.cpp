#include "view/navigation/PagesNavigatorViewMediator.h"

#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/TransitionAnimationENUM.h"

namespace {
bool isRootPage(const QString& page) {
    return page == PagesENUM::PARTICIPANTS || page == PagesENUM::PRESENTATION || page == PagesENUM::VIDEO_CHAT ||
           page == PagesENUM::CHATROOMS;
}
}  // namespace

void PagesNavigatorViewMediator::inject(qv::di::Injector& in) {
    userUISession = in.get<IUserUISession>();
    runtime = in.get<IRuntime>();
}

void PagesNavigatorViewMediator::initialize() {
    runtime->backKeySignal().add(this, &PagesNavigatorViewMediator::onBackKey);
    view->transitionStartSignal().add(this, &PagesNavigatorViewMediator::onTransitionStart);
    userUISession->pageChangedSignal().add(this, &PagesNavigatorViewMediator::onPageChanged);
    userUISession->pushPage(PagesENUM::LOGIN, {}, TransitionAnimationENUM::APPEAR);
}

void PagesNavigatorViewMediator::destroy() {
    runtime->backKeySignal().remove(this, &PagesNavigatorViewMediator::onBackKey);
    view->transitionStartSignal().remove(this, &PagesNavigatorViewMediator::onTransitionStart);
    userUISession->pageChangedSignal().remove(this, &PagesNavigatorViewMediator::onPageChanged);
    view->dispose();
}

void PagesNavigatorViewMediator::onPageChanged(const std::optional<QString>& page, bool removed, int transition) {
    const PageTransition t = PageTransition::forCode(transition);
    if (page && isRootPage(*page)) {
        view->resetView(*page, t);
    } else if (removed) {
        // Below a root page's view there is none to uncover: show the new top page instead of
        // leaving the screen on a page the stack no longer holds.
        if (view->depth() <= 1 && page && PagesENUM::contain(*page))
            view->resetView(*page, t);
        else
            view->popView(t);
    } else if (page && !page->isEmpty()) {
        view->pushView(*page, t);
    }
}

void PagesNavigatorViewMediator::onTransitionStart() {
    // Read now, not when the change was announced: the view may start it later.
    userUISession->pageTransitionStartSignal().dispatch(userUISession->lastPage());
}

void PagesNavigatorViewMediator::onBackKey() {
    // While a join loads the shell is hidden under the overlay; an exit page pushed now would
    // lie beneath it, and the join's end would pop it in place of the login page.
    if (userUISession->loading()) return;
    userUISession->pushPage(PagesENUM::EXIT, {}, TransitionAnimationENUM::APPEAR);
}
