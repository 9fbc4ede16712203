// The whiteboard canvas and its mediator, with a frame scheduler the test runs frame by frame.
#include <gtest/gtest.h>

#include <QVariantList>

#include "PresentationFixture.h"
#include "util/AnnotationUtil.h"
#include "view/navigation/pages/presentation/whiteboard/WhiteboardCanvas.h"

namespace {

// Holds the calls in place of a real frame, so a test decides when they run and can look at the
// state before and after.
class ManualFrames : public IFrameScheduler {
public:
    void beforeNextFrame(std::function<void()> call) override { queued.push_back(std::move(call)); }
    // Runs what was queued before this frame; calls queued meanwhile wait for the next.
    void frame() {
        // The queue is emptied before the first call runs, because a call that queues another
        // would otherwise grow the vector being iterated. A moved-from vector has no guaranteed
        // content, hence the clear.
        auto calls = std::move(queued);
        queued.clear();
        for (auto& c : calls) c();
    }
    std::vector<std::function<void()>> queued;
};

// The points are two corners in percent of the canvas: on 400 by 300, 10, 10, 50, 50 spans (40,
// 30) to (200, 150).
AnnotationPtr rectangle(const QString& id, double thickness = 2) {
    return AnnotationUtil::createAnnotation(QVariantMap{{"type", "rectangle"},
                                                        {"id", id},
                                                        {"status", "DRAW_END"},
                                                        {"color", 0xFF0000},
                                                        {"thickness", thickness},
                                                        {"points", QVariantList{10, 10, 50, 50}}});
}

// The canvas is handed to the mediators in start() and not in SetUp, so a test can put annotations
// on a slide before anything listens. Slide 1 of two is current at first.
struct Canvas : PresentationFixture {
    std::shared_ptr<ManualFrames> frames = std::make_shared<ManualFrames>();
    WhiteboardCanvas canvas;
    PresentationPtr deck;

    void SetUp() override {
        PresentationFixture::SetUp();
        canvas.setFrameScheduler(frames);
        canvas.setSize(QSizeF(400, 300));
        deck = addPresentation("deck.pdf", "d1", 2, {1, 2});
        ASSERT_TRUE(deck->setCurrentSlideNum(1));
        list->setCurrentPresentation(deck);
    }
    // The canvas is destroyed before the fixture's ctx, so the mediator has to let go of it here.
    // This may be the second removal, since a test can end the view itself.
    void TearDown() override { ctx.mediators().viewRemoved(&canvas); }
    void start() { ctx.mediators().viewAdded(&canvas); }
    DrawingElementPtr elementOf(const AnnotationPtr& a) const { return a->element(); }
};

}  // namespace

// Each queued call carries the zoom of its own move: two moves before one frame give 1.5 and then
// 3, not the last zoom twice.
TEST(WhiteboardCanvasAlone, MoveQueuesOneCallPerMoveBeforeTheNextFrame) {
    WhiteboardCanvas canvas;
    auto frames = std::make_shared<ManualFrames>();
    canvas.setFrameScheduler(frames);

    canvas.moveCanvas(-10, 20, 640, 480, 2);
    EXPECT_EQ(canvas.position(), QPointF(-10, 20));
    EXPECT_EQ(canvas.size(), QSizeF(640, 480));
    EXPECT_TRUE(frames->queued.empty()) << "without a callback nothing is queued";

    std::vector<double> zooms;
    canvas.setResizeCallback([&](double z) { zooms.push_back(z); });
    canvas.moveCanvas(0, 0, 100, 100, 1.5);
    canvas.moveCanvas(0, 0, 200, 200, 3);
    EXPECT_TRUE(zooms.empty()) << "the calls wait for the frame";
    frames->frame();
    EXPECT_EQ(zooms, (std::vector<double>{1.5, 3}));
    frames->frame();
    EXPECT_EQ(zooms.size(), 2u) << "each move is called once";

    // A resize by any other means calls nothing.
    canvas.setSize(QSizeF(50, 50));
    frames->frame();
    EXPECT_EQ(zooms.size(), 2u);
}

TEST(WhiteboardCanvasAlone, KeepsElementsInOrder) {
    WhiteboardCanvas canvas;
    auto a = std::make_shared<DrawingElement>(), b = std::make_shared<DrawingElement>();
    EXPECT_FALSE(canvas.containsElement(a));
    EXPECT_FALSE(canvas.containsElement(nullptr));
    canvas.addElement(a);
    canvas.addElement(b);
    EXPECT_EQ(canvas.elements(), (std::vector<DrawingElementPtr>{a, b}));
    canvas.removeElement(a);
    EXPECT_FALSE(canvas.containsElement(a));
    EXPECT_TRUE(canvas.containsElement(b));
    canvas.removeAllElements();
    EXPECT_TRUE(canvas.elements().empty());
}

TEST_F(Canvas, FollowsTheAnnotationsOfTheCurrentSlide) {
    AnnotationPtr early = rectangle("early");
    list->addAnnotationHistory("d1/1", {early});
    start();
    // Before any move: zoom 1 against the layout's size.
    list->addAnnotationHistory("d1/1", {});
    // The history added after the start is empty, yet it prompts a draw of what the slide already
    // holds.
    ASSERT_TRUE(elementOf(early));
    EXPECT_TRUE(canvas.containsElement(elementOf(early)));
    EXPECT_DOUBLE_EQ(elementOf(early)->stroke.weight, 2);
    EXPECT_EQ(elementOf(early)->box.normalized(), QRectF(40, 30, 160, 120));

    // The steps build on one another: the rectangle stored for d1/2 in the third is not drawn
    // then, but it is the one element counted when slide 2 becomes current.
    const struct {
        const char* name;
        std::function<void()> step;
        size_t elements;
    } steps[] = {
        {"a new annotation", [&] { list->addAnnotation(rectangle("second")); }, 2},
        {"undo", [&] { list->undoAnnotation(); }, 1},
        {"history of another slide draws nothing", [&] { list->addAnnotationHistory("d1/2", {rectangle("x")}); }, 1},
        {"clear", [&] { list->clearAnnotations(); }, 0},
        {"after a clear an update draws anew", [&] { list->addAnnotation(rectangle("third")); }, 1},
        {"slide change empties and draws the new slide", [&] { deck->setCurrentSlideNum(2); }, 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        s.step();
        EXPECT_EQ(canvas.elements().size(), s.elements);
    }
    // The slide's own annotation from its history is what is shown now.
    ASSERT_EQ(canvas.elements().size(), 1u);
    // getSlideAt counts from 0, so index 1 is slide number 2.
    EXPECT_EQ(canvas.elements()[0], deck->getSlideAt(1)->annotations().front()->element());
}

TEST_F(Canvas, RedrawsAtEachMoveZoomAndNothingAfterTheEnd) {
    AnnotationPtr a = rectangle("a", 3);
    list->addAnnotationHistory("d1/1", {a});
    start();
    ASSERT_TRUE(canvas.resizeCallback());
    list->addAnnotationHistory("d1/1", {});
    ASSERT_TRUE(a->element());

    // Two moves in one frame: two redraws, ending at the second move's size and zoom.
    canvas.moveCanvas(0, 0, 800, 600, 2);
    canvas.moveCanvas(0, 0, 1600, 1200, 4);
    EXPECT_DOUBLE_EQ(a->element()->stroke.weight, 3) << "nothing before the frame";
    frames->frame();
    // Thickness 3 times zoom 4. The canvas is 1600 by 1200 by now, so 10 percent is 160 across and
    // 120 down.
    EXPECT_DOUBLE_EQ(a->element()->stroke.weight, 12);
    EXPECT_EQ(a->element()->box.normalized(), QRectF(160, 120, 640, 480));
    EXPECT_EQ(canvas.elements().size(), 1u) << "drawing again moves the element, never doubles it";

    // Later annotations take the held zoom.
    list->addAnnotation(rectangle("b", 1));
    // Thickness 1 times the zoom 4 of the last move, with no further frame needed.
    EXPECT_DOUBLE_EQ(canvas.elements().back()->stroke.weight, 4);

    // A call queued before the end that runs after it draws nothing.
    canvas.moveCanvas(0, 0, 400, 300, 1);
    ctx.mediators().viewRemoved(&canvas);
    EXPECT_FALSE(canvas.resizeCallback());
    frames->frame();
    // A redraw at the queued zoom of 1 would have left 3 here.
    EXPECT_DOUBLE_EQ(a->element()->stroke.weight, 12);
    list->addAnnotation(rectangle("c"));
    list->clearAnnotations();
    // The two are a and b: c was not drawn, and the clear did not take the others away.
    EXPECT_EQ(canvas.elements().size(), 2u) << "the ended mediator no longer follows the list";
}
