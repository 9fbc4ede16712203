#pragma once
// One uploaded presentation: a slot per page, the current page, and the annotation operations
// on one page.

#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "model/presentation/Slide.h"
#include "qv/signals/Signal.h"

class SlideChangeSignal : public qv::Signal<> {};

class Presentation : public std::enable_shared_from_this<Presentation> {
public:
    using MakeCurrent = std::function<void(const std::shared_ptr<Presentation>&)>;

    // A negative page count makes no slots.
    Presentation(QString fileName, QString id, MakeCurrent makeCurrent, int pageCount, bool current);

    QString fileName() const { return fileName_; }
    QString id() const { return id_; }
    // Number of page slots; slot i holds the page numbered i + 1.
    int slotCount() const { return slotCount_; }
    // The filled slots in page order.
    std::vector<SlidePtr> slides() const;

    // Null for a negative index, one past the slots, or an empty slot.
    SlidePtr getSlideAt(int index) const;
    // Stores the slide in the slot of its page number. A page number that is not a whole
    // number from 1 to the slot count is refused (false, nothing changes).
    bool add(const SlidePtr& slide);
    void show();

    // The index (from 0) of the current slide, -1 when none.
    int currentSlideNum() const { return currentSlideNum_; }
    // Makes the page with that number (from 1) current and announces it. A number without a
    // slide (out of the slots, or an empty slot) is refused: false, nothing changes.
    bool setCurrentSlideNum(int pageNumber);

    bool current() const { return current_; }
    void setCurrent(bool value) { current_ = value; }
    SlideChangeSignal& slideChangeSignal() { return slideChange_; }

    bool addAnnotationHistory(int index, const std::vector<AnnotationPtr>& annotations);
    AnnotationPtr addAnnotation(int index, const AnnotationPtr& annotation);
    bool clearAnnotations(int index);
    AnnotationPtr undoAnnotation(int index);
    bool setViewedRegion(int index, double x, double y, double widthPercent, double heightPercent);

private:
    QString fileName_;
    QString id_;
    MakeCurrent makeCurrent_;
    int slotCount_;
    // Only filled slots are kept, so a page count from the server costs nothing until its
    // slides arrive.
    std::map<int, SlidePtr> slides_;
    int currentSlideNum_ = -1;
    bool current_;
    SlideChangeSignal slideChange_;
};

using PresentationPtr = std::shared_ptr<Presentation>;
