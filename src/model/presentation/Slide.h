#pragma once
// One page of a presentation: its document, the region of it the presenter views, and its
// whiteboard annotations.

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "model/presentation/ISlideRenderer.h"
#include "model/whiteboard/IAnnotation.h"
#include "qv/signals/Signal.h"

class SlideLoadedSignal : public qv::Signal<> {};

class Slide {
public:
    // The renderer is the slide's own; without one the slide never becomes loaded.
    Slide(double slideNumber, QString slideURI, QString thumbURI, QString txtURI, bool current, double x, double y,
          double widthPercent, double heightPercent, std::unique_ptr<ISlideRenderer> renderer);

    double slideNumber() const { return slideNumber_; }
    QString slideURI() const { return slideURI_; }
    QString thumbURI() const { return thumbURI_; }
    QString txtURI() const { return txtURI_; }
    bool current() const { return current_; }
    void setCurrent(bool value) { current_ = value; }

    double x() const { return x_; }
    double y() const { return y_; }
    double widthPercent() const { return widthPercent_; }
    double heightPercent() const { return heightPercent_; }
    void setViewedRegion(double x, double y, double widthPercent, double heightPercent);

    // The downloaded document. It becomes the renderer's source; the slide counts as loaded
    // (and says so once per document) only when the renderer could read it, so a broken
    // download leaves the slide to be fetched again.
    void setSwfSource(const QByteArray& document);
    QByteArray swfSource() const { return source_; }
    const ISlideRenderer* SWFFile() const { return renderer_.get(); }
    bool loaded() const { return loaded_; }
    SlideLoadedSignal& slideLoadedSignal() { return slideLoaded_; }

    const std::vector<AnnotationPtr>& annotations() const { return annotations_; }
    void addAnnotation(const AnnotationPtr& annotation);
    // The stored annotation with the same id takes the given one's values and is returned;
    // without one the given one is appended and returned. Null (nothing changes) when the
    // stored one is another kind of annotation.
    AnnotationPtr updateAnnotation(const AnnotationPtr& annotation);
    AnnotationPtr undoAnnotation();
    void clearAnnotations();

private:
    double slideNumber_;
    QString slideURI_;
    QString thumbURI_;
    QString txtURI_;
    bool current_;
    double x_, y_, widthPercent_, heightPercent_;
    std::unique_ptr<ISlideRenderer> renderer_;
    QByteArray source_;
    bool loaded_ = false;
    std::vector<AnnotationPtr> annotations_;
    SlideLoadedSignal slideLoaded_;
};

using SlidePtr = std::shared_ptr<Slide>;
