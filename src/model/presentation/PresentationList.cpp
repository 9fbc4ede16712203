/*
 * Keeps the presentations, tracks the current one, and directs region and annotation events to its
 * current slide. Those methods change the slide first and dispatch only when that succeeded, so
 * listeners hear nothing of refused events. A presentation becomes current through
 * setCurrentPresentation, which its show() reaches by a callback. Presentations are shared and may
 * outlive the list, so the destructor cuts their ways back to it.
 */
#include "model/presentation/PresentationList.h"

#include <algorithm>

PresentationList::PresentationList() : self_(std::make_shared<PresentationList*>(this)) {}

// Nulling the shared cell turns show() on a surviving presentation into a no-op. The slide
// listeners capture this directly, so they are removed one by one from the presentations still
// alive.
PresentationList::~PresentationList() {
    *self_ = nullptr;
    for (const auto& f : forwardings_)
        if (auto p = f.presentation.lock()) p->slideChangeSignal().remove(f.id);
}

PresentationPtr PresentationList::addPresentation(const QString& fileName, const QString& id, int pageCount,
                                                  bool current) {
    // A known id returns the existing presentation as it is; the file name, page count and current
    // flag passed in are ignored.
    if (auto existing = getPresentationByID(id)) return existing;

    std::weak_ptr<PresentationList*> self = self_;
    auto makeCurrent = [self](const PresentationPtr& p) {
        if (auto list = self.lock(); list && *list) (*list)->setCurrentPresentation(p);
    };
    // The current flag is only stored in the presentation; current_ and its signal are not touched
    // here.
    auto p = std::make_shared<Presentation>(fileName, id, std::move(makeCurrent), pageCount, current);
    // Forwards slide changes of each presentation made here, whether or not it is the current one.
    const qv::ListenerId fid = p->slideChangeSignal().add([this] { slideChange_.dispatch(); });
    forwardings_.push_back({p, fid});
    presentations_.push_back(p);
    return p;
}

void PresentationList::removePresentation(const QString& fileName) {
    // File names may repeat: all matches are removed here, while getPresentation returns the
    // first.
    std::erase_if(presentations_, [&](const PresentationPtr& p) { return p->fileName() == fileName; });
}

PresentationPtr PresentationList::getPresentation(const QString& fileName) const {
    for (const auto& p : presentations_)
        if (p->fileName() == fileName) return p;
    return nullptr;
}

PresentationPtr PresentationList::getPresentationByID(const QString& id) const {
    for (const auto& p : presentations_)
        if (p->id() == id) return p;
    return nullptr;
}

void PresentationList::setCurrentPresentation(const PresentationPtr& presentation) {
    if (!presentation) return;
    // Cleared before the new flag is set, so selecting the same presentation again leaves it
    // marked.
    if (current_) current_->setCurrent(false);
    current_ = presentation;
    current_->setCurrent(true);
    presentationChange_.dispatch();
}

// The -1 can be passed on as it is, because getSlideAt refuses negative indexes.
int PresentationList::currentIndex() const { return current_ ? current_->currentSlideNum() : -1; }

void PresentationList::cursorUpdate(double x, double y) {
    cursorX_ = x;
    cursorY_ = y;
    // The position is stored in any case; only the signal waits for a current slide.
    if (currentIndex() >= 0) cursorUpdate_.dispatch(x, y);
}

void PresentationList::setViewedRegion(double x, double y, double widthPercent, double heightPercent) {
    if (!current_ || !current_->setViewedRegion(currentIndex(), x, y, widthPercent, heightPercent)) return;
    viewedRegionChange_.dispatch(x, y, widthPercent, heightPercent);
}

void PresentationList::addAnnotationHistory(const QString& whiteboardId,
                                            const std::vector<AnnotationPtr>& annotations) {
    // The first slash divides the id: "abc/3" gives presentation "abc" and page 3, which is slot
    // 2. A further slash would land in the page part and fail the digit test.
    const qsizetype slash = whiteboardId.indexOf(u'/');
    if (slash < 0) return;
    const QString presentationId = whiteboardId.left(slash);
    const QString page = whiteboardId.mid(slash + 1);
    // Only plain decimal digits: no sign, no blanks, no other base.
    if (page.isEmpty() || !std::all_of(page.begin(), page.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return;
    bool ok = false;
    // Digits alone can still overflow an int, as 99999999999 does; ok is then false and the
    // history is dropped.
    const int pageNumber = page.toInt(&ok, 10);
    if (!ok || pageNumber < 1) return;

    const PresentationPtr p = getPresentationByID(presentationId);
    if (!p || !p->addAnnotationHistory(pageNumber - 1, annotations)) return;
    // History for another page or presentation is stored all the same, but announced only when it
    // belongs to the slide now current.
    if (p == current_ && p->currentSlideNum() == pageNumber - 1) annotationHistory_.dispatch();
}

void PresentationList::addAnnotation(const AnnotationPtr& annotation) {
    if (!current_ || !annotation) return;
    // Listeners get the annotation the presentation returned, and nothing is sent when it returned
    // null.
    if (AnnotationPtr stored = current_->addAnnotation(currentIndex(), annotation)) annotationUpdated_.dispatch(stored);
}

void PresentationList::clearAnnotations() {
    if (!current_ || !current_->clearAnnotations(currentIndex())) return;
    annotationClear_.dispatch();
}

void PresentationList::undoAnnotation() {
    if (!current_) return;
    // The removed annotation goes along with the signal; an undo that yields none stays silent.
    if (AnnotationPtr removed = current_->undoAnnotation(currentIndex())) annotationUndo_.dispatch(removed);
}
