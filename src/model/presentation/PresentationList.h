#pragma once
// The presentations of the meeting, the one shown, the presenter's cursor, and the signals by
// which pages follow slides, the viewed region and the annotations of the current slide.

#include <QString>
#include <memory>
#include <vector>

#include "model/presentation/Presentation.h"
#include "qv/signals/Signal.h"

class PresentationChangeSignal : public qv::Signal<> {};
// (x, y, width, height) in percent of the page
class ViewedRegionChangeSignal : public qv::Signal<double, double, double, double> {};
// (x, y) as fractions of the slide view
class CursorUpdateSignal : public qv::Signal<double, double> {};
class AnnotationHistorySignal : public qv::Signal<> {};
class AnnotationUpdatedSignal : public qv::Signal<AnnotationPtr> {};
class AnnotationUndoSignal : public qv::Signal<AnnotationPtr> {};
class AnnotationClearSignal : public qv::Signal<> {};

class PresentationList {
public:
    PresentationList();
    ~PresentationList();
    PresentationList(const PresentationList&) = delete;
    PresentationList& operator=(const PresentationList&) = delete;

    // The presentation with that id when there is one (unchanged); else a new one, appended.
    PresentationPtr addPresentation(const QString& fileName, const QString& id, int pageCount, bool current);
    // Takes out every presentation of that name; the current one stays current.
    void removePresentation(const QString& fileName);
    PresentationPtr getPresentation(const QString& fileName) const;
    PresentationPtr getPresentationByID(const QString& id) const;
    const std::vector<PresentationPtr>& presentations() const { return presentations_; }

    void cursorUpdate(double x, double y);
    double cursorXPercent() const { return cursorX_; }
    double cursorYPercent() const { return cursorY_; }

    // `whiteboardId` is the presentation's id, "/" and a page number from 1. An id that does
    // not name a slide of a presentation in the list is dropped.
    void addAnnotationHistory(const QString& whiteboardId, const std::vector<AnnotationPtr>& annotations);
    // The next four act on the current slide of the current presentation, and do nothing
    // without one.
    void addAnnotation(const AnnotationPtr& annotation);
    void clearAnnotations();
    void undoAnnotation();
    void setViewedRegion(double x, double y, double widthPercent, double heightPercent);

    PresentationPtr currentPresentation() const { return current_; }
    // Announces even when it is already the current one; null is ignored.
    void setCurrentPresentation(const PresentationPtr& presentation);

    PresentationChangeSignal& presentationChangeSignal() { return presentationChange_; }
    SlideChangeSignal& slideChangeSignal() { return slideChange_; }
    ViewedRegionChangeSignal& viewedRegionChangeSignal() { return viewedRegionChange_; }
    CursorUpdateSignal& cursorUpdateSignal() { return cursorUpdate_; }
    AnnotationHistorySignal& annotationHistorySignal() { return annotationHistory_; }
    AnnotationUpdatedSignal& annotationUpdatedSignal() { return annotationUpdated_; }
    AnnotationUndoSignal& annotationUndoSignal() { return annotationUndo_; }
    AnnotationClearSignal& annotationClearSignal() { return annotationClear_; }

private:
    // The current slide's index when there is a current presentation with one, else -1.
    int currentIndex() const;

    std::vector<PresentationPtr> presentations_;
    PresentationPtr current_;
    double cursorX_ = -1;
    double cursorY_ = -1;

    // Presentations outlive the list when someone still holds them: their make-current
    // callbacks reach the list through this, and the forwarding subscriptions are taken back
    // when the list ends.
    std::shared_ptr<PresentationList*> self_;
    struct Forwarding {
        std::weak_ptr<Presentation> presentation;
        qv::ListenerId id;
    };
    std::vector<Forwarding> forwardings_;

    PresentationChangeSignal presentationChange_;
    SlideChangeSignal slideChange_;
    ViewedRegionChangeSignal viewedRegionChange_;
    CursorUpdateSignal cursorUpdate_;
    AnnotationHistorySignal annotationHistory_;
    AnnotationUpdatedSignal annotationUpdated_;
    AnnotationUndoSignal annotationUndo_;
    AnnotationClearSignal annotationClear_;
};
