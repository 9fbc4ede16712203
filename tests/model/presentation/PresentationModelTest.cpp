/*
 * Exercises the presentation model from single slides up to the list that holds the presentations,
 * with emphasis on which signals each operation dispatches. Small builders make slides and pencil
 * annotations, and Harness wraps a list with a counter for each signal. Pages are assigned by
 * number starting at 1 but read back as indexes starting at 0, and the tests check both sides of
 * that. Cursor, region and live annotation changes are announced only once a presentation is shown
 * and has a current slide, so most list tests set that up first and then clear the counters.
 */
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <functional>

#include "ModelDoubles.h"
#include "model/presentation/PresentationList.h"
#include "util/AnnotationUtil.h"

namespace {

// The page is a double so that tests can pass fractions and NaN. The viewed region starts as the
// full slide, 0, 0, 100, 100, and the region test relies on that for the slide it leaves alone.
SlidePtr slide(double page, bool current = false, std::unique_ptr<ISlideRenderer> r = nullptr) {
    return std::make_shared<Slide>(page, QStringLiteral("slide/%1").arg(page), "thumb", "txt", current, 0, 0, 100, 100,
                                   std::move(r));
}

// The whiteboard id is fixed at "p1/1" even where a test files the pencil under another page,
// because the id given to addAnnotationHistory() decides where history goes. An odd number of
// values would make this return null.
AnnotationPtr pencil(const QString& id, const QString& status, std::vector<double> pts = {10, 10, 20, 20}) {
    QVariantList list;
    for (double p : pts) list << p;
    return AnnotationUtil::createAnnotation(QVariantMap{{"type", "pencil"},
                                                        {"id", id},
                                                        {"whiteboardId", "p1/1"},
                                                        {"status", status},
                                                        {"color", 255},
                                                        {"thickness", 2},
                                                        {"points", list}});
}

// A list with counters on all eight of its signals.
struct Harness {
    // The names are indexes into Counts, so a further signal needs a name here, a larger array and
    // a listener in the constructor.
    enum { PRESENTATION, SLIDE, REGION, CURSOR, HISTORY, UPDATED, UNDO, CLEAR };
    using Counts = std::array<int, 8>;

    PresentationList list;
    Counts counts{};
    // Kept as pointers so that tests can tell whether the very same object was announced, not
    // merely one with equal content.
    AnnotationPtr lastUpdated, lastUndone;

    // Every listener captures this, so a Harness has to stay where it was built. Tests pass it by
    // reference.
    Harness() {
        list.presentationChangeSignal().add([this] { ++counts[PRESENTATION]; });
        list.slideChangeSignal().add([this] { ++counts[SLIDE]; });
        list.viewedRegionChangeSignal().add([this](double, double, double, double) { ++counts[REGION]; });
        list.cursorUpdateSignal().add([this](double, double) { ++counts[CURSOR]; });
        list.annotationHistorySignal().add([this] { ++counts[HISTORY]; });
        list.annotationUpdatedSignal().add([this](const AnnotationPtr& a) {
            ++counts[UPDATED];
            lastUpdated = a;
        });
        list.annotationUndoSignal().add([this](const AnnotationPtr& a) {
            ++counts[UNDO];
            lastUndone = a;
        });
        list.annotationClearSignal().add([this] { ++counts[CLEAR]; });
    }
};

// Builds the expected counters for a single kind of signal, with all others at zero. Comparing
// whole arrays then also catches a signal that should not have been sent.
Harness::Counts only(int which, int n = 1) {
    Harness::Counts c{};
    c[which] = n;
    return c;
}

}  // namespace

TEST(Presentation, CurrentSlideNumTakesPageNumbersAndReadsIndexes) {
    // Three slots, page 2 never arrives.
    struct Case {
        int assign;
        bool accepted;
        // The index expected after the assignment. Page 3 is accepted and reads back as 2, while a
        // refused value leaves the index at 0, where page 1 put it.
        int readBack;
    } cases[] = {
        {1, true, 0},  {3, true, 2},   {2, false, 0},       {0, false, 0},
        {4, false, 0}, {-1, false, 0}, {INT_MIN, false, 0}, {INT_MAX, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.assign);
        Presentation p("deck.pdf", "p1", nullptr, 3, false);
        // No slide is current until one is assigned or a slide flagged current is added.
        EXPECT_EQ(p.currentSlideNum(), -1);
        int changes = 0;
        p.slideChangeSignal().add([&] { ++changes; });
        auto s1 = slide(1), s3 = slide(3);
        ASSERT_TRUE(p.add(s1));
        ASSERT_TRUE(p.add(s3));
        ASSERT_TRUE(p.setCurrentSlideNum(1));
        // Drops the announcement of the starting assignment. The row that assigns page 1 again
        // still expects one change, so reassigning the current page is announced too.
        changes = 0;

        EXPECT_EQ(p.setCurrentSlideNum(c.assign), c.accepted);
        EXPECT_EQ(p.currentSlideNum(), c.readBack);
        EXPECT_EQ(changes, c.accepted ? 1 : 0);
        // Exactly the slide at the index read back is current.
        EXPECT_EQ(s1->current(), c.readBack == 0);
        // Moving to page 3 has to clear the mark on the first slide as well as set this one.
        EXPECT_EQ(s3->current(), c.readBack == 2);
    }
}

TEST(Presentation, SlotsAndStoring) {
    Presentation p("deck.pdf", "p1", nullptr, 3, false);
    EXPECT_EQ(p.slotCount(), 3);
    // An empty slot and an index outside the slots both give null, so a caller cannot tell them
    // apart by this result.
    for (int i : {-1, 0, 1, 2, 3, INT_MAX, INT_MIN}) EXPECT_EQ(p.getSlideAt(i), nullptr) << i;

    int changes = 0;
    p.slideChangeSignal().add([&] { ++changes; });
    auto s2 = slide(2, true);
    EXPECT_TRUE(p.add(s2));
    // A slide flagged current sets the index silently.
    EXPECT_EQ(p.currentSlideNum(), 1);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(p.getSlideAt(1), s2);

    // Replacing a slot keeps one slide there; page numbers outside the slots are refused.
    auto again = slide(2);
    EXPECT_TRUE(p.add(again));
    EXPECT_EQ(p.getSlideAt(1), again);
    // With three slots only the whole numbers 1, 2 and 3 are pages. 4.0 is one past the end, and
    // NaN and 1e300 have to be caught before any conversion to int.
    for (double bad : {0.0, 4.0, -1.0, 1.5, std::nan(""), 1e300}) EXPECT_FALSE(p.add(slide(bad))) << bad;
    EXPECT_FALSE(p.add(nullptr));
    // slides() holds what has arrived, not the slots, so it has one entry although slotCount() is
    // 3.
    EXPECT_EQ(p.slides().size(), 1u);

    Presentation none("x", "x", nullptr, -5, false);
    // A negative page count is treated as no slots, which is why even page 1 is refused next.
    EXPECT_EQ(none.slotCount(), 0);
    EXPECT_FALSE(none.add(slide(1)));
    // A page count far beyond any deck costs nothing until slides arrive.
    Presentation huge("big", "big", nullptr, INT_MAX, false);
    EXPECT_TRUE(huge.add(slide(2000000000)));
    // The page is found one index below its number, as with small decks.
    EXPECT_EQ(huge.getSlideAt(1999999999)->slideNumber(), 2000000000);
}

// A slide counts as loaded when it has a renderer, the bytes are not empty and the renderer
// accepts them. Each of the last three rows breaks one of these conditions.
TEST(Slide, LoadingThroughItsRenderer) {
    struct Case {
        const char* name;
        bool hasRenderer, accepts;
        QByteArray bytes;
        bool loaded;
    } cases[] = {
        {"readable", true, true, "document", true},
        {"unreadable", true, false, "garbage", false},
        {"empty download", true, true, "", false},
        {"no renderer", false, true, "document", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = slide(1, false, c.hasRenderer ? std::make_unique<FakeSlideRenderer>(c.accepts) : nullptr);
        int loadedSignals = 0;
        s->slideLoadedSignal().add([&] { ++loadedSignals; });
        EXPECT_FALSE(s->loaded());
        s->setSwfSource(c.bytes);
        EXPECT_EQ(s->loaded(), c.loaded);
        // The signal reports success only. A failed load sends nothing, so a listener cannot learn
        // of it this way.
        EXPECT_EQ(loadedSignals, c.loaded ? 1 : 0);
        // The bytes are kept even when they could not be loaded.
        EXPECT_EQ(s->swfSource(), c.bytes);
        if (c.hasRenderer) {
            EXPECT_EQ(s->SWFFile()->loaded(), c.loaded);
        }
    }
}

TEST(PresentationList, AddingFindingRemoving) {
    Harness h;
    auto a = h.list.addPresentation("a.pdf", "1", 3, false);
    // Presentations are told apart by id. Adding a known id returns the stored one and ignores the
    // new file name, slot count and current flag.
    auto again = h.list.addPresentation("other.pdf", "1", 9, true);
    EXPECT_EQ(again, a);
    EXPECT_EQ(a->fileName(), "a.pdf");
    EXPECT_EQ(a->slotCount(), 3);
    EXPECT_FALSE(a->current());
    EXPECT_EQ(h.list.presentations().size(), 1u);

    // A file name may occur more than once as long as the ids differ.
    auto twin = h.list.addPresentation("a.pdf", "2", 1, false);
    auto b = h.list.addPresentation("b.pdf", "3", 1, false);
    // Lookup by name gives the first one added, so the twin can be reached by its id only.
    EXPECT_EQ(h.list.getPresentation("a.pdf"), a);
    EXPECT_EQ(h.list.getPresentationByID("2"), twin);
    EXPECT_EQ(h.list.getPresentation("nope"), nullptr);
    EXPECT_EQ(h.list.getPresentationByID("nope"), nullptr);

    a->show();
    EXPECT_EQ(h.counts, only(Harness::PRESENTATION));
    // Removal by file name takes both presentations called "a.pdf", leaving one of three.
    h.list.removePresentation("a.pdf");
    ASSERT_EQ(h.list.presentations().size(), 1u);
    EXPECT_EQ(h.list.presentations()[0], b);
    // The removed current presentation stays current and alive, and nothing is announced.
    EXPECT_EQ(h.list.currentPresentation(), a);
    EXPECT_EQ(h.counts, only(Harness::PRESENTATION));

    // Showing the current one again announces again.
    a->show();
    EXPECT_TRUE(a->current());
    b->show();
    EXPECT_FALSE(a->current());
    EXPECT_TRUE(b->current());
    EXPECT_EQ(h.counts, only(Harness::PRESENTATION, 3));
    // Null is ignored, so once a presentation is shown this call cannot clear it.
    h.list.setCurrentPresentation(nullptr);
    EXPECT_EQ(h.list.currentPresentation(), b);
}

TEST(PresentationList, SignalsAndWhenTheyAreDispatched) {
    // The order matters, because the setup below compares with >= and each state adds to the one
    // before. NO_INDEX means the presentation is shown but no slide has been made current, so its
    // index is still -1.
    enum State { NONE, NO_INDEX, SLIDE_SHOWN, SLIDE_WITH_ANNOTATION };
    struct Case {
        const char* name;
        State state;
        std::function<void(Harness&)> act;
        Harness::Counts expected;
    };
    const auto cursor = [](Harness& h) { h.list.cursorUpdate(0.5, 0.25); };
    const auto region = [](Harness& h) { h.list.setViewedRegion(10, 20, 50, 50); };
    const auto live = [](Harness& h) { h.list.addAnnotation(pencil("n", "DRAW_START")); };
    const auto clear = [](Harness& h) { h.list.clearAnnotations(); };
    const auto undo = [](Harness& h) { h.list.undoAnnotation(); };
    // Clearing an empty slide is announced while undoing on one is not. History is announced only
    // if it lands on the slide being shown, but a slide change is announced for a presentation
    // that is not shown as well.
    const std::vector<Case> cases = {
        {"cursor, no presentation", NONE, cursor, {}},
        {"cursor, no current slide", NO_INDEX, cursor, {}},
        {"cursor, slide shown", SLIDE_SHOWN, cursor, only(Harness::CURSOR)},
        {"region, no presentation", NONE, region, {}},
        {"region, no current slide", NO_INDEX, region, {}},
        {"region, slide shown", SLIDE_SHOWN, region, only(Harness::REGION)},
        {"live, no presentation", NONE, live, {}},
        {"live, no current slide", NO_INDEX, live, {}},
        {"live, slide shown", SLIDE_SHOWN, live, only(Harness::UPDATED)},
        {"clear, no current slide", NO_INDEX, clear, {}},
        {"clear, empty slide", SLIDE_SHOWN, clear, only(Harness::CLEAR)},
        {"clear, annotated slide", SLIDE_WITH_ANNOTATION, clear, only(Harness::CLEAR)},
        {"undo, no presentation", NONE, undo, {}},
        {"undo, empty slide", SLIDE_SHOWN, undo, {}},
        {"undo, annotated slide", SLIDE_WITH_ANNOTATION, undo, only(Harness::UNDO)},
        {"history, current slide", SLIDE_SHOWN,
         [](Harness& h) { h.list.addAnnotationHistory("p1/1", {pencil("h", "DRAW_END")}); }, only(Harness::HISTORY)},
        {"history, other slide",
         SLIDE_SHOWN,
         [](Harness& h) { h.list.addAnnotationHistory("p1/2", {pencil("h", "DRAW_END")}); },
         {}},
        {"history, presentation not shown",
         SLIDE_SHOWN,
         [](Harness& h) { h.list.addAnnotationHistory("p2/1", {pencil("h", "DRAW_END")}); },
         {}},
        {"history, unknown presentation",
         SLIDE_SHOWN,
         [](Harness& h) { h.list.addAnnotationHistory("zz/1", {pencil("h", "DRAW_END")}); },
         {}},
        {"history, page without slide",
         SLIDE_SHOWN,
         [](Harness& h) { h.list.addAnnotationHistory("p1/3", {pencil("h", "DRAW_END")}); },
         {}},
        {"slide change, shown presentation", SLIDE_SHOWN,
         [](Harness& h) { h.list.getPresentationByID("p1")->setCurrentSlideNum(2); }, only(Harness::SLIDE)},
        {"slide change, presentation not shown", SLIDE_SHOWN,
         [](Harness& h) { h.list.getPresentationByID("p2")->setCurrentSlideNum(1); }, only(Harness::SLIDE)},
        {"slide change refused",
         SLIDE_SHOWN,
         [](Harness& h) { h.list.getPresentationByID("p1")->setCurrentSlideNum(3); },
         {}},
        {"show", NONE, [](Harness& h) { h.list.getPresentationByID("p1")->show(); }, only(Harness::PRESENTATION)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h;
        // The first deck has three slots and two slides, so page 3 can stand for a page without a
        // slide.
        auto p1 = h.list.addPresentation("one.pdf", "p1", 3, false);
        auto p2 = h.list.addPresentation("two.pdf", "p2", 1, false);
        p1->add(slide(1));
        p1->add(slide(2));
        p2->add(slide(1));
        if (c.state != NONE) p1->show();
        if (c.state >= SLIDE_SHOWN) p1->setCurrentSlideNum(1);
        // Goes straight to the slide, so there is something to clear or undo without using the
        // list's own addAnnotation().
        if (c.state == SLIDE_WITH_ANNOTATION) p1->getSlideAt(0)->addAnnotation(pencil("old", "DRAW_START"));
        // Showing the deck and choosing a slide have already been counted, and the expected values
        // cover the action alone.
        h.counts = {};

        c.act(h);
        EXPECT_EQ(h.counts, c.expected);
    }
}

// The position starts at -1 on both axes. An update without a presentation is stored but not
// announced, so a view that appears later can still read it.
TEST(PresentationList, CursorValuesAreKeptEvenUnannounced) {
    Harness h;
    EXPECT_EQ(h.list.cursorXPercent(), -1);
    EXPECT_EQ(h.list.cursorYPercent(), -1);
    h.list.cursorUpdate(0.5, 0.25);
    EXPECT_EQ(h.list.cursorXPercent(), 0.5);
    EXPECT_EQ(h.list.cursorYPercent(), 0.25);
    EXPECT_EQ(h.counts, Harness::Counts{});
}

TEST(PresentationList, ViewedRegionGoesToTheCurrentSlide) {
    Harness h;
    double got[4] = {};
    h.list.viewedRegionChangeSignal().add(
        [&](double x, double y, double w, double hh) { got[0] = x, got[1] = y, got[2] = w, got[3] = hh; });
    auto p = h.list.addPresentation("one.pdf", "p1", 2, false);
    p->add(slide(1));
    p->add(slide(2));
    p->show();
    // Page 2 is made current so that the region has to land at index 1, not on the first slide by
    // default.
    p->setCurrentSlideNum(2);
    h.list.setViewedRegion(10, 20, 50, 40);
    auto s = p->getSlideAt(1);
    EXPECT_EQ(s->x(), 10);
    EXPECT_EQ(s->y(), 20);
    EXPECT_EQ(s->widthPercent(), 50);
    EXPECT_EQ(s->heightPercent(), 40);
    // The other slide keeps the full width it was built with.
    EXPECT_EQ(p->getSlideAt(0)->widthPercent(), 100);
    EXPECT_EQ(got[0], 10);
    EXPECT_EQ(got[3], 40);
}

TEST(PresentationList, LiveAnnotationsStartUpdateUndoClear) {
    Harness h;
    auto p = h.list.addPresentation("one.pdf", "p1", 1, false);
    // Flagged current, so the live annotations below have a slide to go to without a call to
    // setCurrentSlideNum().
    p->add(slide(1, true));
    p->show();
    h.counts = {};
    auto s = p->getSlideAt(0);

    // An update without a stored annotation of its id is appended.
    auto a = pencil("a", "DRAW_UPDATE");
    h.list.addAnnotation(a);
    EXPECT_EQ(h.lastUpdated, a);
    // An update of a stored one changes it in place and announces the stored object.
    auto moved = pencil("a", "DRAW_END", {50, 50, 60, 60});
    h.list.addAnnotation(moved);
    // The stored object is announced, not the incoming one, so whoever holds the first pointer
    // sees the new points.
    EXPECT_EQ(h.lastUpdated, a);
    ASSERT_EQ(s->annotations().size(), 1u);
    // The points are percentages of the given size: 50 of 400 is 200 and 50 of 200 is 100.
    EXPECT_EQ(a->geometry(400, 200, 1)->points.front(), QPointF(200, 100));
    // A second start with a stored id goes in beside the first.
    auto restart = pencil("a", "DRAW_START");
    h.list.addAnnotation(restart);
    ASSERT_EQ(s->annotations().size(), 2u);
    EXPECT_EQ(h.lastUpdated, restart);
    EXPECT_EQ(h.counts, only(Harness::UPDATED, 3));

    // Undo takes the annotation added last, so the restart goes and the first one with the same id
    // stays.
    h.list.undoAnnotation();
    EXPECT_EQ(h.lastUndone, restart);
    EXPECT_EQ(s->annotations().size(), 1u);
    h.list.clearAnnotations();
    EXPECT_TRUE(s->annotations().empty());
    // The slide is empty by now, so this must not raise the undo count above 1.
    h.list.undoAnnotation();
    EXPECT_EQ(h.counts[Harness::UNDO], 1);
    EXPECT_EQ(h.counts[Harness::CLEAR], 1);
    // Undone and cleared annotations live on with whoever holds them.
    EXPECT_EQ(restart->anID(), "a");
}

TEST(PresentationList, HistoryForALaterSlideIsShownWhenItComes) {
    Harness h;
    auto p = h.list.addPresentation("one.pdf", "p1", 2, false);
    p->add(slide(1, true));
    p->add(slide(2));
    p->show();
    p->getSlideAt(1)->addAnnotation(pencil("kept", "DRAW_START"));

    // The null entry is skipped and the rest are appended in order after what the slide already
    // holds: one kept and two new make three.
    h.list.addAnnotationHistory("p1/2", {pencil("h1", "DRAW_END"), nullptr, pencil("h2", "DRAW_END")});
    EXPECT_EQ(h.counts[Harness::HISTORY], 0);
    auto s2 = p->getSlideAt(1);
    ASSERT_EQ(s2->annotations().size(), 3u);
    EXPECT_EQ(s2->annotations()[0]->anID(), "kept");
    EXPECT_EQ(s2->annotations()[2]->anID(), "h2");
    p->setCurrentSlideNum(2);
    // currentSlideNum() is an index, so it can be passed to getSlideAt() without subtracting 1.
    EXPECT_EQ(h.list.currentPresentation()->getSlideAt(h.list.currentPresentation()->currentSlideNum()), s2);
}

TEST(PresentationList, PresentationsOutliveTheirList) {
    PresentationPtr kept;
    {
        // The inner scope destroys the list while kept still holds the presentation.
        PresentationList list;
        kept = list.addPresentation("one.pdf", "p1", 2, false);
        kept->add(slide(1));
        kept->add(slide(2));
        list.removePresentation("one.pdf");
        int forwarded = 0;
        list.slideChangeSignal().add([&] { ++forwarded; });
        // A removed presentation's slide changes still reach the list.
        kept->setCurrentSlideNum(1);
        EXPECT_EQ(forwarded, 1);
    }
    // The list is gone here. Had its listeners stayed attached, the slide change below would call
    // into a destroyed object.
    kept->show();
    EXPECT_TRUE(kept->setCurrentSlideNum(2));
    // Zero listeners shows that the list detached itself when it was destroyed, even from a
    // presentation it had already removed.
    EXPECT_EQ(kept->slideChangeSignal().numListeners(), 0u);
}
