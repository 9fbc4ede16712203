/*
 * Keeps one presentation's slides in a sparse map and applies page changes, annotations and viewed
 * regions to them. Slides and setCurrentSlideNum count pages from 1, while the map and the
 * annotation and region calls use indexes from 0. Those calls look their slide up first and return
 * false or null when the slot is empty.
 */
#include "model/presentation/Presentation.h"

#include <cmath>

#include "model/whiteboard/AnnotationStatus.h"

Presentation::Presentation(QString fileName, QString id, MakeCurrent makeCurrent, int pageCount, bool current)
    : fileName_(std::move(fileName)),
      id_(std::move(id)),
      makeCurrent_(std::move(makeCurrent)),
      slotCount_(pageCount > 0 ? pageCount : 0),
      current_(current) {}

std::vector<SlidePtr> Presentation::slides() const {
    std::vector<SlidePtr> out;
    out.reserve(slides_.size());
    for (const auto& [index, slide] : slides_) out.push_back(slide);
    return out;
}

SlidePtr Presentation::getSlideAt(int index) const {
    if (index < 0 || index >= slotCount_) return nullptr;
    const auto it = slides_.find(index);
    return it == slides_.end() ? nullptr : it->second;
}

bool Presentation::add(const SlidePtr& slide) {
    if (!slide) return false;
    const double n = slide->slideNumber();
    // These tests must precede the cast, since converting NaN or an out-of-range double to int is
    // undefined. With 5 slots, 3 goes to index 2, while 2.5, 0 and 6 are refused.
    if (!std::isfinite(n) || n != std::floor(n) || n < 1 || n > slotCount_) return false;
    const int index = static_cast<int>(n) - 1;
    // A second slide with the same page number replaces the first.
    slides_[index] = slide;
    // A slide that arrives already marked current sets the index directly, without the
    // announcement setCurrentSlideNum makes.
    if (slide->current()) currentSlideNum_ = index;
    return true;
}

void Presentation::show() {
    // shared_from_this needs the presentation to be owned by a shared_ptr and throws otherwise. An
    // empty callback makes this a no-op.
    if (makeCurrent_) makeCurrent_(shared_from_this());
}

bool Presentation::setCurrentSlideNum(int pageNumber) {
    if (pageNumber < 1 || pageNumber > slotCount_) return false;
    const SlidePtr next = getSlideAt(pageNumber - 1);
    if (!next) return false;
    // The old flag is cleared before the new one is set, so choosing the current page again leaves
    // it marked; the reverse order would unmark it.
    if (const SlidePtr old = getSlideAt(currentSlideNum_)) old->setCurrent(false);
    currentSlideNum_ = pageNumber - 1;
    next->setCurrent(true);
    slideChange_.dispatch();
    return true;
}

bool Presentation::addAnnotationHistory(int index, const std::vector<AnnotationPtr>& annotations) {
    const SlidePtr slide = getSlideAt(index);
    if (!slide) return false;
    for (const auto& a : annotations) slide->addAnnotation(a);
    return true;
}

AnnotationPtr Presentation::addAnnotation(int index, const AnnotationPtr& annotation) {
    const SlidePtr slide = getSlideAt(index);
    if (!slide || !annotation) return nullptr;
    // A status that begins an annotation adds a new one; any other is passed on as an update, and
    // the slide's answer is returned.
    if (AnnotationStatus::begins(annotation->status())) {
        slide->addAnnotation(annotation);
        return annotation;
    }
    return slide->updateAnnotation(annotation);
}

bool Presentation::clearAnnotations(int index) {
    const SlidePtr slide = getSlideAt(index);
    if (!slide) return false;
    slide->clearAnnotations();
    return true;
}

AnnotationPtr Presentation::undoAnnotation(int index) {
    const SlidePtr slide = getSlideAt(index);
    return slide ? slide->undoAnnotation() : nullptr;
}

bool Presentation::setViewedRegion(int index, double x, double y, double widthPercent, double heightPercent) {
    const SlidePtr slide = getSlideAt(index);
    if (!slide) return false;
    slide->setViewedRegion(x, y, widthPercent, heightPercent);
    return true;
}
