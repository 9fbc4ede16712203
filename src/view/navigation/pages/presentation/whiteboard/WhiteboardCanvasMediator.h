#pragma once

#include <QString>
#include <memory>

#include "model/IUserSession.h"
#include "model/presentation/PresentationList.h"
#include "model/whiteboard/IWhiteboardCanvas.h"
#include "qv/di/MediatorMap.h"
#include "qv/log/Log.h"

// Keeps the canvas in step with the presentation list: new and updated annotations drawn,
// undone ones removed, a clear empties it, and the current slide's annotations drawn afresh on
// a slide change and again at the new zoom after each move of the canvas.
class WhiteboardCanvasMediator : public qv::di::Mediator<IWhiteboardCanvas> {
public:
    void inject(qv::di::Injector& in) { userSession = in.get<IUserSession>(); }

    void initialize() override {
        qv::log::getLogger(QStringLiteral("org.quorvia"))->info(toString());
        list = userSession->presentationList();
        list->annotationHistorySignal().add(this, &WhiteboardCanvasMediator::annotationHistoryHandler);
        list->annotationUpdatedSignal().add(this, &WhiteboardCanvasMediator::annotationUpdatedHandler);
        list->annotationUndoSignal().add(this, &WhiteboardCanvasMediator::annotationUndoHandler);
        list->annotationClearSignal().add(this, &WhiteboardCanvasMediator::annotationClearHandler);
        list->slideChangeSignal().add(this, &WhiteboardCanvasMediator::slideChangeHandler);
        // A call queued by a move may run after this mediator has ended: it then finds the
        // token gone and draws nothing.
        std::weak_ptr<WhiteboardCanvasMediator*> token = alive;
        view->setResizeCallback([token](double zoom) {
            if (auto self = token.lock()) (*self)->onWhiteboardResize(zoom);
        });
    }

    void destroy() override {
        list->annotationHistorySignal().remove(this, &WhiteboardCanvasMediator::annotationHistoryHandler);
        list->annotationUpdatedSignal().remove(this, &WhiteboardCanvasMediator::annotationUpdatedHandler);
        list->annotationUndoSignal().remove(this, &WhiteboardCanvasMediator::annotationUndoHandler);
        list->annotationClearSignal().remove(this, &WhiteboardCanvasMediator::annotationClearHandler);
        list->slideChangeSignal().remove(this, &WhiteboardCanvasMediator::slideChangeHandler);
        alive.reset();
        view->setResizeCallback({});
        view->dispose();
        view = nullptr;
    }

    double zoom() const { return zoom_; }
    QString toString() const { return QStringLiteral("WhiteboardCanvasMediator"); }

private:
    void annotationHistoryHandler() { drawAllAnnotations(); }
    void annotationUpdatedHandler(const AnnotationPtr& a) {
        if (a) a->draw(*view, zoom_);
    }
    void annotationUndoHandler(const AnnotationPtr& a) {
        if (a) a->remove(*view);
    }
    void annotationClearHandler() { removeAllAnnotations(); }
    void slideChangeHandler() {
        removeAllAnnotations();
        drawAllAnnotations();
    }
    void onWhiteboardResize(double zoom) {
        zoom_ = zoom;
        drawAllAnnotations();
    }
    void removeAllAnnotations() { view->removeAllElements(); }

    // The model's current slide, whichever slide the page happens to show; the canvas is not
    // emptied first, since drawing an annotation again only moves and restyles its element.
    void drawAllAnnotations() {
        const PresentationPtr p = list->currentPresentation();
        if (!p) return;
        const SlidePtr s = p->getSlideAt(p->currentSlideNum());
        if (!s) return;
        for (const AnnotationPtr& a : s->annotations())
            if (a) a->draw(*view, zoom_);
    }

    std::shared_ptr<IUserSession> userSession;
    std::shared_ptr<PresentationList> list;
    double zoom_ = 1;
    std::shared_ptr<WhiteboardCanvasMediator*> alive = std::make_shared<WhiteboardCanvasMediator*>(this);
};
