#pragma once

#include <QStringLiteral>
#include <memory>

#include "command/LoadSlideSignal.h"
#include "core/services/IPresentationService.h"
#include "core/shell/IMain.h"
#include "model/IUserSession.h"
#include "model/IUserUISession.h"
#include "model/UserList.h"
#include "model/presentation/CursorIndicator.h"
#include "model/presentation/PresentationList.h"
#include "qv/di/MediatorMap.h"
#include "view/navigation/pages/presentation/IPresentationView.h"
#include "view/navigation/pages/presentation/SlideModel.h"

// Shows the current slide of the current presentation fitted to the region the presenter
// views, with the presenter's cursor; a presenter changes slides by swiping.
class PresentationViewMediator : public qv::di::Mediator<IPresentationView> {
public:
    void inject(qv::di::Injector& in) {
        userSession = in.get<IUserSession>();
        uiSession = in.get<IUserUISession>();
        main = in.get<IMain>();
        presentationService = in.get<IPresentationService>();
        loadSlideSignal = in.get<LoadSlideSignal>();
    }

    void initialize() override {
        list = userSession->presentationList();
        list->presentationChangeSignal().add(this, &PresentationViewMediator::presentationChangeHandler);
        view->swipeSignal().add(this, &PresentationViewMediator::swipehandler);
        list->viewedRegionChangeSignal().add(this, &PresentationViewMediator::viewedRegionChangeHandler);
        list->cursorUpdateSignal().add(this, &PresentationViewMediator::cursorUpdateHandler);
        main->stageResizeSignal().add(this, &PresentationViewMediator::stageOrientationChangingHandler);
        view->slideRenderedSignal().add(this, &PresentationViewMediator::handleLoadingComplete);
        view->areaChangedSignal().add(this, &PresentationViewMediator::areaChangeHandler);
        slideModel.parentChange(view->contentWidth(), view->contentHeight());
        setPresentation(list->currentPresentation());
        main->backBtn().setVisible(false);
        main->profileBtn().setVisible(true);
    }

    void destroy() override {
        view->slideRenderedSignal().remove(this, &PresentationViewMediator::handleLoadingComplete);
        view->areaChangedSignal().remove(this, &PresentationViewMediator::areaChangeHandler);
        main->stageResizeSignal().remove(this, &PresentationViewMediator::stageOrientationChangingHandler);
        list->presentationChangeSignal().remove(this, &PresentationViewMediator::presentationChangeHandler);
        list->viewedRegionChangeSignal().remove(this, &PresentationViewMediator::viewedRegionChangeHandler);
        list->cursorUpdateSignal().remove(this, &PresentationViewMediator::cursorUpdateHandler);
        view->swipeSignal().remove(this, &PresentationViewMediator::swipehandler);
        if (currentPresentation)
            currentPresentation->slideChangeSignal().remove(this, &PresentationViewMediator::slideChangeHandler);
        if (currentSlide) currentSlide->slideLoadedSignal().remove(this, &PresentationViewMediator::slideLoadedHandler);
        currentPresentation.reset();
        currentSlide.reset();
        view->dispose();
    }

    const SlideModel& slideModelState() const { return slideModel; }
    int currentSlideNum() const { return currentSlideNum_; }

private:
    void presentationChangeHandler() { setPresentation(list->currentPresentation()); }

    void setPresentation(const PresentationPtr& p) {
        if (currentPresentation)
            currentPresentation->slideChangeSignal().remove(this, &PresentationViewMediator::slideChangeHandler);
        currentPresentation = p;
        if (p) {
            main->pageName().setText(p->fileName());
            p->slideChangeSignal().add(this, &PresentationViewMediator::slideChangeHandler);
            setCurrentSlideNum(p->currentSlideNum());
        } else {
            main->pageName().setText(QString());
        }
    }

    void setCurrentSlideNum(int index) {
        currentSlideNum_ = index;
        displaySlide();
    }

    void displaySlide() {
        if (currentSlide) currentSlide->slideLoadedSignal().remove(this, &PresentationViewMediator::slideLoadedHandler);
        if (currentPresentation && currentSlideNum_ >= 0) {
            SlidePtr s = currentPresentation->getSlideAt(currentSlideNum_);
            if (!s) return;
            currentSlide = s;
            if (s->loaded()) {
                view->setSlide(s);
            } else {
                s->slideLoadedSignal().add(this, &PresentationViewMediator::slideLoadedHandler);
                loadSlideSignal->dispatch(s, currentPresentation->id());
            }
        } else {
            view->setSlide(nullptr);
        }
    }

    void slideLoadedHandler() { displaySlide(); }

    void slideChangeHandler() {
        const PresentationPtr p = list->currentPresentation();
        setCurrentSlideNum(p ? p->currentSlideNum() : -1);
        cursor.remove(view->viewport());
    }

    void handleLoadingComplete() { resizePresentation(); }

    void resizePresentation() {
        slideModel.resetForNewSlide(view->slideNaturalWidth(), view->slideNaturalHeight());
        const PresentationPtr p = list->currentPresentation();
        if (!p || currentSlideNum_ < 0) return;
        const SlidePtr s = p->getSlideAt(currentSlideNum_);
        if (!s) return;
        resetSize(s->x(), s->y(), s->widthPercent(), s->heightPercent());
        // Drawn again even when the fit was skipped: a region change may have moved the slide
        // under the dot.
        cursor.draw(view->viewport(), list->cursorXPercent(), list->cursorYPercent());
    }

    void stageOrientationChangingHandler() {
        if (uiSession->currentPage() != QStringLiteral("presentation")) return;
        slideModel.parentChange(main->stageWidth(),
                                main->stageHeight() - main->topActionBar().height() - main->bottomMenu().height());
        resizePresentation();
    }

    // The page is laid out after its mediator starts, and again when a bar shows or hides
    // without a stage resize: the slide area is then the content's new size.
    void areaChangeHandler() {
        slideModel.parentChange(view->contentWidth(), view->contentHeight());
        resizePresentation();
    }

    void viewedRegionChangeHandler(double x, double y, double w, double h) { resetSize(x, y, w, h); }

    void resetSize(double x, double y, double w, double h) {
        if (!slideModel.resetSize(x, y, w, h)) return;
        view->setViewportGeometry(slideModel.viewportX, slideModel.viewportY, slideModel.viewportW,
                                  slideModel.viewportH);
        view->setSlideGeometry(slideModel.loaderX, slideModel.loaderY, slideModel.loaderW, slideModel.loaderH);
        view->moveCanvas(slideModel.loaderX, slideModel.loaderY, slideModel.loaderW, slideModel.loaderH,
                         SlideModel::zoomFor(w, h));
    }

    void cursorUpdateHandler(double x, double y) { cursor.draw(view->viewport(), x, y); }

    void swipehandler(int direction) {
        const UserPtr& me = userSession->userList()->me();
        if (!me || !me->presenter() || !currentPresentation) return;
        // An empty slot has no page to go to: the swipe passes over it to the next slide.
        int next = currentSlideNum_;
        if (direction == -1) {
            do ++next;
            while (next < currentPresentation->slotCount() && !currentPresentation->getSlideAt(next));
            if (next >= currentPresentation->slotCount()) return;
        } else if (direction == 1) {
            if (currentSlideNum_ <= 0) return;
            do --next;
            while (next >= 0 && !currentPresentation->getSlideAt(next));
            if (next < 0) return;
        } else {
            return;
        }
        setCurrentSlideNum(next);
        const SlidePtr s = currentPresentation->getSlideAt(next);
        presentationService->gotoSlide(currentPresentation->id() + QStringLiteral("/") +
                                       QString::number(static_cast<qint64>(s->slideNumber())));
    }

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<IUserUISession> uiSession;
    std::shared_ptr<IMain> main;
    std::shared_ptr<IPresentationService> presentationService;
    std::shared_ptr<LoadSlideSignal> loadSlideSignal;
    std::shared_ptr<PresentationList> list;

    PresentationPtr currentPresentation;
    int currentSlideNum_ = -1;
    SlidePtr currentSlide;
    SlideModel slideModel;
    CursorIndicator cursor;
};
