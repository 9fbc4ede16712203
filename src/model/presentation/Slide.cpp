/*
 * Keeps one slide's document, viewed region and annotations, the latter in the order they arrived.
 * A document goes to the renderer first, and only a successful load marks the slide loaded and
 * tells the listeners.
 */
#include "model/presentation/Slide.h"

Slide::Slide(double slideNumber, QString slideURI, QString thumbURI, QString txtURI, bool current, double x, double y,
             double widthPercent, double heightPercent, std::unique_ptr<ISlideRenderer> renderer)
    : slideNumber_(slideNumber),
      slideURI_(std::move(slideURI)),
      thumbURI_(std::move(thumbURI)),
      txtURI_(std::move(txtURI)),
      current_(current),
      x_(x),
      y_(y),
      widthPercent_(widthPercent),
      heightPercent_(heightPercent),
      renderer_(std::move(renderer)) {}

void Slide::setViewedRegion(double x, double y, double widthPercent, double heightPercent) {
    x_ = x;
    y_ = y;
    widthPercent_ = widthPercent;
    heightPercent_ = heightPercent;
}

void Slide::setSwfSource(const QByteArray& document) {
    // The bytes are kept even when they are empty or the renderer cannot read them.
    source_ = document;
    if (document.isEmpty() || !renderer_) return;
    if (!renderer_->load(document)) return;
    // Set before the dispatch, so that a listener asking loaded() gets true.
    loaded_ = true;
    slideLoaded_.dispatch();
}

void Slide::addAnnotation(const AnnotationPtr& annotation) {
    if (annotation) annotations_.push_back(annotation);
}

AnnotationPtr Slide::updateAnnotation(const AnnotationPtr& annotation) {
    if (!annotation) return nullptr;
    for (const auto& stored : annotations_) {
        if (stored->anID() != annotation->anID()) continue;
        // An annotation's update() refuses the annotation itself, so one that is already stored is
        // returned here instead of ending as null.
        if (stored == annotation) return stored;
        return stored->update(*annotation) ? stored : nullptr;
    }
    annotations_.push_back(annotation);
    return annotation;
}

AnnotationPtr Slide::undoAnnotation() {
    if (annotations_.empty()) return nullptr;
    AnnotationPtr last = annotations_.back();
    annotations_.pop_back();
    return last;
}

void Slide::clearAnnotations() { annotations_.clear(); }
