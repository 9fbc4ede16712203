/*
 * Drives the presentation page through the wired context with a fake view in place of the real
 * one. A test changes the presentation list, the current slide or the root size, or fires one of
 * the view's signals, and the fake records the geometry, slides and canvas moves that come back.
 * The cursor dot is read from the fake viewport's element list. Rendering ends only when a test
 * calls finishRendering, so the states before and after it can be checked apart. Swipes are run
 * from a table, with the recording service showing what was sent.
 */
#include <gtest/gtest.h>

#include <QRectF>
#include <algorithm>

#include "PresentationFixture.h"
#include "support/Wait.h"
#include "view/navigation/pages/presentation/IPresentationView.h"

namespace {

// The viewport's drawing layer: where the cursor dot goes.
class FakeGroup : public IDrawingGroup {
public:
    double width() const override { return w; }
    double height() const override { return h; }
    // A null element is never contained, even if a null was added.
    bool containsElement(const DrawingElementPtr& e) const override {
        return e && std::find(elements.begin(), elements.end(), e) != elements.end();
    }
    DrawingElementPtr addElement(const DrawingElementPtr& e) override {
        elements.push_back(e);
        return e;
    }
    DrawingElementPtr removeElement(const DrawingElementPtr& e) override {
        // Removing an element that is not in the list changes nothing, and the argument is
        // returned either way.
        std::erase(elements, e);
        return e;
    }
    double w = 0, h = 0;
    std::vector<DrawingElementPtr> elements;
};

class FakePresentationView : public QObject, public IPresentationView {
public:
    double contentWidth() const override { return contentW; }
    double contentHeight() const override { return contentH; }
    IDrawingGroup& viewport() override { return group; }
    void setViewportGeometry(double x, double y, double w, double h) override {
        // The group takes the viewport's size too, because the dot's expected place is a fraction
        // of it: 0.5 of a width of 800 is 400.
        viewportRect = QRectF(x, y, w, h);
        group.w = w;
        group.h = h;
        // Counts calls, not changes, so a fit that gives the same geometry still shows up.
        ++fits;
    }
    void setSlideGeometry(double x, double y, double w, double h) override { slideRect = QRectF(x, y, w, h); }
    // Zero until a slide is set, like a picture with nothing to measure. A test can also set
    // natural to zero to get the same state with a slide shown.
    double slideNaturalWidth() const override { return shown ? natural.width() : 0; }
    double slideNaturalHeight() const override { return shown ? natural.height() : 0; }
    void setSlide(const SlidePtr& s) override {
        shown = s;
        // Each call is kept, with a repeated or null slide included, so the size of this list
        // tells how often the page showed something.
        slides.push_back(s);
    }
    void moveCanvas(double x, double y, double w, double h, double zoom) override {
        canvasRect = QRectF(x, y, w, h);
        canvasZoom = zoom;
    }
    SlideSwipeSignal& swipeSignal() override { return swipe; }
    SlideRenderedSignal& slideRenderedSignal() override { return rendered; }
    SlideAreaChangedSignal& areaChangedSignal() override { return areaChanged; }
    void dispose() override { ++disposed; }

    // The picture finishes rendering what it was given.
    void finishRendering() { rendered.dispatch(); }
    bool dotShown() const { return !group.elements.empty(); }
    // Needs a dot: front() on an empty list is undefined, so check dotShown() first.
    QPointF dotCentre() const { return group.elements.front()->box.center(); }

    double contentW = 1000, contentH = 600;
    QSizeF natural{800, 600};
    FakeGroup group;
    QRectF viewportRect, slideRect, canvasRect;
    double canvasZoom = 0;
    int fits = 0;
    int disposed = 0;
    SlidePtr shown;
    std::vector<SlidePtr> slides;
    SlideSwipeSignal swipe;
    SlideRenderedSignal rendered;
    SlideAreaChangedSignal areaChanged;
};

struct PresentationPage : PresentationFixture {
    FakePresentationView view;
    void open() { ctx.mediators().viewAdded(&view); }
    // The view is a member of this struct and is destroyed before the context in the base. It must
    // be taken out here, while both still exist. A test that has already removed it comes through
    // here a second time.
    void TearDown() override { ctx.mediators().viewRemoved(&view); }
};

}  // namespace

TEST_F(PresentationPage, OpensEmptyThenFollowsTheCurrentPresentation) {
    // Values left by an earlier page, so that the checks after open() prove they were reset and
    // not just empty from the start.
    parts->pageName().setText("previous");
    parts->backBtn().setVisible(true);
    open();
    EXPECT_EQ(parts->pageName().text(), "");
    EXPECT_FALSE(parts->backBtn().visible());
    EXPECT_TRUE(parts->profileBtn().visible());
    EXPECT_TRUE(view.slides.empty());

    PresentationPtr p = addPresentation("deck.pdf", "deck-1", 3, {1, 2, 3});
    ASSERT_TRUE(p->setCurrentSlideNum(2));
    list->setCurrentPresentation(p);
    EXPECT_EQ(parts->pageName().text(), "deck.pdf");
    ASSERT_EQ(view.slides.size(), 1u);
    // setCurrentSlideNum counts from 1 and getSlideAt from 0, so page 2 is index 1.
    EXPECT_EQ(view.shown, p->getSlideAt(1));
    EXPECT_TRUE(loads.empty()) << "a loaded slide needs no download";

    // Shared again: one subscription, the current slide shown again.
    list->setCurrentPresentation(p);
    EXPECT_EQ(view.slides.size(), 2u);
    ASSERT_TRUE(p->setCurrentSlideNum(3));
    EXPECT_EQ(view.slides.size(), 3u) << "a second subscription would show the slide twice";
    EXPECT_EQ(view.shown, p->getSlideAt(2));
}

TEST_F(PresentationPage, DownloadsASlideNotLoadedAndShowsItWhenLoaded) {
    PresentationPtr p = addPresentation("deck.pdf", "deck-1", 3, {1, 2, 3}, false);
    ASSERT_TRUE(p->setCurrentSlideNum(1));
    // Here the presentation is current before the page opens, so the page has to pick up the
    // existing state and cannot rely on a change signal.
    list->setCurrentPresentation(p);
    open();
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0].first, p->getSlideAt(0));
    EXPECT_EQ(loads[0].second, "deck-1");
    EXPECT_TRUE(view.slides.empty());

    // Two slide changes before the first has loaded: only the last is shown.
    ASSERT_TRUE(p->setCurrentSlideNum(2));
    ASSERT_TRUE(p->setCurrentSlideNum(3));
    // Each slide change asks for its own download, even though the earlier ones have not come
    // back.
    ASSERT_EQ(loads.size(), 3u);
    // The downloads finish in the order they were asked for. A page still listening to slide 1 or
    // 2 would show it here, before the slide that is current.
    load(p->getSlideAt(0));
    load(p->getSlideAt(1));
    EXPECT_TRUE(view.slides.empty()) << "slides the page no longer holds change nothing";
    load(p->getSlideAt(2));
    ASSERT_EQ(view.slides.size(), 1u);
    EXPECT_EQ(view.shown, p->getSlideAt(2));
}

TEST_F(PresentationPage, RefitsAfterRenderingAndOnRegionChanges) {
    PresentationPtr p = addPresentation("deck.pdf", "deck-1", 1, {1});
    ASSERT_TRUE(p->setCurrentSlideNum(1));
    list->setCurrentPresentation(p);
    open();
    // Before the picture has a natural size nothing can be fitted.
    view.natural = QSizeF(0, 0);
    // The region is kept although no fit is possible yet: the fit after the natural size arrives
    // uses it.
    list->setViewedRegion(-12.5, -12.5, 50, 50);
    EXPECT_EQ(view.fits, 0);
    view.finishRendering();
    EXPECT_EQ(view.fits, 0) << "a zero natural size keeps the last geometry";

    view.natural = QSizeF(800, 600);
    view.finishRendering();
    // Half of 800 x 600 is 400 x 300. The 1000 x 600 area allows a scale of min(2.5, 2) = 2, so
    // the viewport is 800 x 600 with 100 left over on each side.
    EXPECT_EQ(view.viewportRect, QRectF(100, 0, 800, 600));
    // The whole slide is the viewport divided by 0.5, so 1600 x 1200. The offset is twice the
    // region's percentage of that size: -25% of 1600 is -400, and -25% of 1200 is -300.
    EXPECT_EQ(view.slideRect, QRectF(-400, -300, 1600, 1200));
    EXPECT_EQ(view.canvasRect, view.slideRect);
    EXPECT_DOUBLE_EQ(view.canvasZoom, 2);

    // A region change fits at once with the new region.
    list->setViewedRegion(-10, -5, 75, 50);
    // Now 75% x 50% of the slide is 600 x 300, and the width limits the scale to 1000 / 600. The
    // height becomes 500, centred with 50 above.
    EXPECT_EQ(view.viewportRect, QRectF(0, 50, 1000, 500));
    // 1000 / 0.75 is rounded to 1333, and -20% of the unrounded width, -266.7, is rounded to -267.
    EXPECT_EQ(view.slideRect, QRectF(-267, -100, 1333, 1000));
    // The zoom is 100 / 75 and is not taken from the rounded width, since 1333 / 1000 would fail
    // this comparison.
    EXPECT_DOUBLE_EQ(view.canvasZoom, 4.0 / 3.0);
}

TEST_F(PresentationPage, CursorDotFollowsUpdatesFitsAndSlideChanges) {
    PresentationPtr p = addPresentation("deck.pdf", "deck-1", 2, {1, 2});
    ASSERT_TRUE(p->setCurrentSlideNum(1));
    list->setCurrentPresentation(p);
    open();
    view.finishRendering();
    EXPECT_FALSE(view.dotShown()) << "no cursor update yet";

    // The steps build on each other: each starts from the cursor, slide and region the previous
    // one left, so their order matters.
    const struct {
        const char* name;
        std::function<void()> step;
        bool shown;
        QPointF centre;
    } steps[] = {
        {"cursor update", [&] { list->cursorUpdate(0.5, 0.25); }, true, {400, 150}},
        {"cursor beyond the slide", [&] { list->cursorUpdate(1.5, 0.25); }, false, {}},
        {"cursor back", [&] { list->cursorUpdate(0.25, 0.5); }, true, {200, 300}},
        {"slide change takes it off", [&] { p->setCurrentSlideNum(2); }, false, {}},
        {"re-fit draws it again", [&] { view.finishRendering(); }, true, {200, 300}},
        // A region change moves the viewport: the next fit places the dot on the new viewport.
        {"region change then re-fit",
         [&] {
             // The region is 400 x 600 of the slide and fits at scale 1. The viewport narrows from
             // 800 to 400, and the dot at 0.25 moves from x 200 to 100.
             list->setViewedRegion(0, 0, 50, 100);
             view.finishRendering();
         },
         true,
         {100, 300}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        // Has to stop the test on a mismatch, since the centre below can only be read while a dot
        // exists.
        ASSERT_EQ(view.dotShown(), s.shown);
        if (s.shown) {
            EXPECT_EQ(view.dotCentre(), s.centre);
        }
    }
}

TEST_F(PresentationPage, StageResizeRefitsOnlyWhileOnTop) {
    PresentationPtr p = addPresentation("deck.pdf", "deck-1", 1, {1});
    ASSERT_TRUE(p->setCurrentSlideNum(1));
    list->setCurrentPresentation(p);
    ui->pushPage("presentation");
    open();
    view.finishRendering();
    const int fitsBefore = view.fits;
    parts->topActionBar().setHeight(50);
    parts->bottomMenu().setHeight(50);

    ui->pushPage("profile");
    parts->reportRootSize(600, 1100, false);
    ASSERT_TRUE(waitFor([&] { return parts->stageWidth() == 600; }));
    // An absent refit cannot be waited for, so the test gives a late one some time to arrive
    // before it reads the count.
    spin(20);
    EXPECT_EQ(view.fits, fitsBefore) << "another page is on top";

    ui->popPage();
    ASSERT_EQ(ui->currentPage(), "presentation");
    // One pixel taller than the last report, which makes this fit distinct: an area height of 1001
    // centres the viewport at 275.5, where 1000 would give 275.
    parts->reportRootSize(600, 1101, false);
    ASSERT_TRUE(waitFor([&] { return view.fits > fitsBefore; }));
    // Area 600 x (1101 - 100): the tall-area fit.
    EXPECT_EQ(view.viewportRect, QRectF(0, 275.5, 600, 450));
    EXPECT_EQ(view.slideRect, QRectF(0, 0, 600, 450));
}

TEST_F(PresentationPage, ContentLaidOutAgainRefits) {
    PresentationPtr p = addPresentation("deck.pdf", "deck-1", 1, {1});
    ASSERT_TRUE(p->setCurrentSlideNum(1));
    list->setCurrentPresentation(p);
    view.contentW = 0, view.contentH = 0;  // not laid out yet when the mediator starts
    open();
    view.finishRendering();
    EXPECT_EQ(view.fits, 0) << "a zero area has no geometry";
    view.contentW = 600, view.contentH = 1000;
    // Only this signal tells the page about the new content size; changing the fields above does
    // not.
    view.areaChanged.dispatch();
    EXPECT_EQ(view.viewportRect, QRectF(0, 275, 600, 450));
    EXPECT_EQ(view.slideRect, QRectF(0, 0, 600, 450));
}

namespace {
// One swipe and its result. Direction -1 goes to the next page, 1 to the previous one, and 0
// stands for a swipe that is not sideways. Pages count from 1, and sent is read only when
// shownPage is not 0.
struct SwipeCase {
    const char* name;
    bool presenter;
    int slotCount;
    std::vector<int> pages;
    int startPage;  // 0: no current slide
    int direction;
    int shownPage;  // the page shown after the swipe, 0: nothing new shown
    const char* sent;
};
const SwipeCase kSwipes[] = {
    {"next", true, 3, {1, 2, 3}, 1, -1, 2, "deck-1/2"},
    {"previous from the third", true, 3, {1, 2, 3}, 3, 1, 2, "deck-1/2"},
    {"left on the last", true, 3, {1, 2, 3}, 3, -1, 0, nullptr},
    {"right on the first", true, 3, {1, 2, 3}, 1, 1, 0, nullptr},
    {"viewer", false, 3, {1, 2, 3}, 1, -1, 0, nullptr},
    {"vertical", true, 3, {1, 2, 3}, 1, 0, 0, nullptr},
    {"next skips an empty slot", true, 4, {1, 3, 4}, 1, -1, 3, "deck-1/3"},
    {"previous skips an empty slot", true, 4, {1, 3, 4}, 3, 1, 1, "deck-1/1"},
    {"only empty slots ahead", true, 4, {1, 2}, 2, -1, 0, nullptr},
    {"only empty slots behind", true, 4, {3, 4}, 3, 1, 0, nullptr},
    {"no current slide goes to the first", true, 3, {1, 2, 3}, 0, -1, 1, "deck-1/1"},
};
class PresentationSwipe : public PresentationPage, public testing::WithParamInterface<SwipeCase> {};
}  // namespace

TEST_P(PresentationSwipe, PresenterChangesTheShownSlide) {
    const SwipeCase& c = GetParam();
    session->userList()->me()->setPresenter(c.presenter);
    PresentationPtr p = addPresentation("deck.pdf", "deck-1", c.slotCount, c.pages);
    if (c.startPage) {
        ASSERT_TRUE(p->setCurrentSlideNum(c.startPage));
    }
    list->setCurrentPresentation(p);
    open();
    // Opening may already have shown the start page, so the swipe is judged by the growth of the
    // list.
    const size_t shownBefore = view.slides.size();
    view.swipe.dispatch(c.direction);
    if (c.shownPage) {
        ASSERT_EQ(view.slides.size(), shownBefore + 1);
        EXPECT_EQ(view.shown, p->getSlideAt(c.shownPage - 1));
        // Compares the whole list, so a second message for one swipe fails as well.
        EXPECT_EQ(service->pages, QStringList{c.sent});
    } else {
        EXPECT_EQ(view.slides.size(), shownBefore);
        EXPECT_TRUE(service->pages.isEmpty());
    }
    // The model's current slide waits for the server.
    EXPECT_EQ(p->currentSlideNum(), c.startPage - 1);
}

INSTANTIATE_TEST_SUITE_P(Table, PresentationSwipe, testing::ValuesIn(kSwipes), [](const auto& i) {
    std::string n = i.param.name;
    // Test names may hold only letters, digits and underscores, and must differ within the table.
    std::replace(n.begin(), n.end(), ' ', '_');
    return n;
});

TEST_F(PresentationPage, EndsItsSubscriptionsAndDisposesTheView) {
    PresentationPtr p = addPresentation("deck.pdf", "deck-1", 2, {1, 2}, false);
    ASSERT_TRUE(p->setCurrentSlideNum(1));
    list->setCurrentPresentation(p);
    open();
    ASSERT_EQ(loads.size(), 1u);
    ctx.mediators().viewRemoved(&view);
    EXPECT_EQ(view.disposed, 1);

    // From here each source the page listened to is touched once: the pending slide, the
    // presentation, the list, the region, the cursor and the view's own signal.
    load(p->getSlideAt(0));
    p->setCurrentSlideNum(2);
    list->setCurrentPresentation(addPresentation("other.pdf", "o-1", 1, {1}));
    list->setViewedRegion(0, 0, 50, 50);
    list->cursorUpdate(0.5, 0.5);
    view.finishRendering();
    EXPECT_EQ(loads.size(), 1u) << "no download after the end";
    EXPECT_TRUE(view.slides.empty());
    EXPECT_EQ(view.fits, 0);
    EXPECT_FALSE(view.dotShown());
    // The second presentation became current after the end, so its name must not appear.
    EXPECT_EQ(parts->pageName().text(), "deck.pdf");
}
