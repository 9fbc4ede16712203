/*
 * Checks how a drawing record, a map of named values, becomes an annotation, what geometry that
 * annotation gives for a canvas size and zoom, and how it is put on, restyled on and taken off a
 * canvas. Records come from shapeRecord and textRecord, which start from a full set of fields and
 * let a test override single ones, and go through AnnotationUtil::createAnnotation. The table
 * tests need no canvas, since geometry takes the size as arguments; the lifecycle and update tests
 * draw on a FakeCanvas and read its counters. The cursor dot is drawn in a similar way, but takes
 * fractions from 0 to 1 where annotations take percentages.
 */
#include <gtest/gtest.h>

#include <functional>

#include "ModelDoubles.h"
#include "model/presentation/CursorIndicator.h"
#include "model/whiteboard/Annotation.h"
#include "model/whiteboard/AnnotationStatus.h"
#include "model/whiteboard/AnnotationType.h"
#include "model/whiteboard/TextAnnotation.h"
#include "util/AnnotationUtil.h"

namespace {

using Kind = DrawingElement::Kind;

QVariantList list(std::initializer_list<double> v) {
    QVariantList l;
    for (double d : v) l << d;
    return l;
}

// Points are percentages of the canvas in x, y order. The id is "s1" unless overridden, so two
// records from here count as the same annotation for update().
QVariantMap shapeRecord(const QString& type, QVariantList points, double thickness = 2, QVariantMap extra = {}) {
    QVariantMap r{{"type", type},          {"id", "s1"},        {"whiteboardId", "p1/1"},
                  {"status", "DRAW_END"},  {"color", 0x00FF00}, {"thickness", thickness},
                  {"transparency", false}, {"points", points}};
    // insert() replaces a value already stored under the key, so extra can change a default as
    // well as add a field: {"transparency", true} overrides the false above.
    for (auto it = extra.begin(); it != extra.end(); ++it) r.insert(it.key(), it.value());
    return r;
}

// A text has no "points"; its place and size come from x, y, textBoxWidth and textBoxHeight, in
// percent. fontSize (12) and calcedFontSize (14) differ on purpose of the checks: a mix-up of the
// two shows in the expected numbers.
QVariantMap textRecord(QVariantMap extra = {}) {
    QVariantMap r{{"type", "text"},
                  {"id", "t1"},
                  {"whiteboardId", "p1/1"},
                  {"status", "textPublished"},
                  {"fontColor", 0x0000FF},
                  {"fontSize", 12},
                  {"calcedFontSize", 14},
                  {"dataPoints", "25,50"},
                  {"textBoxHeight", 10},
                  {"textBoxWidth", 50},
                  {"x", 25},
                  {"y", 50},
                  {"text", "<b>not bold</b>"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) r.insert(it.key(), it.value());
    return r;
}

// Gives a braced list a type and puts its commas inside parentheses, so that it can stand as one
// argument of EXPECT_EQ.
std::vector<QPointF> pts(std::initializer_list<QPointF> p) { return p; }

}  // namespace

// A record that cannot be used gives a null pointer. Kind names are matched with their case, so
// "Pencil" fails where "pencil" works.
TEST(AnnotationUtil, WhichRecordsMakeWhichAnnotations) {
    struct Case {
        const char* name;
        QVariantMap record;
        const char* type;  // null: no annotation
    } cases[] = {
        {"pencil", shapeRecord("pencil", list({1, 2})), "pencil"},
        {"rectangle", shapeRecord("rectangle", list({1, 2, 3, 4})), "rectangle"},
        {"triangle", shapeRecord("triangle", list({1, 2, 3, 4})), "triangle"},
        {"ellipse", shapeRecord("ellipse", list({1, 2, 3, 4})), "ellipse"},
        {"line", shapeRecord("line", list({1, 2, 3, 4})), "line"},
        {"text without points", textRecord(), "text"},
        {"kind in another case", shapeRecord("Pencil", list({1, 2})), nullptr},
        {"unknown kind", shapeRecord("star", list({1, 2})), nullptr},
        {"empty id",
         [] {
             auto r = shapeRecord("pencil", list({1, 2}));
             // The key stays and its value is empty, unlike the next case, where the key itself is
             // missing.
             r["id"] = "";
             return r;
         }(),
         nullptr},
        {"no status",
         [] {
             auto r = shapeRecord("pencil", list({1, 2}));
             r.remove("status");
             return r;
         }(),
         nullptr},
        {"null type",
         [] {
             auto r = shapeRecord("pencil", list({1, 2}));
             // An invalid QVariant under an existing key: the record contains "type" but it holds
             // no value.
             r["type"] = QVariant();
             return r;
         }(),
         nullptr},
        {"empty record", QVariantMap{}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnnotationPtr a = AnnotationUtil::createAnnotation(c.record);
        // A null result is the expected outcome here, so the loop must go on before anything
        // dereferences the pointer.
        if (!c.type) {
            EXPECT_EQ(a, nullptr);
            continue;
        }
        // ASSERT leaves the whole test, not just this case, which keeps the next line from
        // dereferencing null.
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->type(), c.type);
    }
}

TEST(AnnotationUtil, RecordValuesAreTakenOver) {
    // The cast checks the concrete class as well: a wrong class gives null and stops at the ASSERT
    // below.
    auto rect = std::dynamic_pointer_cast<RectangleAnnotation>(AnnotationUtil::createAnnotation(
        shapeRecord("rectangle", list({1, 2, 3, 4}), 2.7, {{"square", true}, {"transparency", true}})));
    ASSERT_TRUE(rect);
    EXPECT_EQ(rect->anID(), "s1");
    EXPECT_EQ(rect->whiteboardID(), "p1/1");
    EXPECT_EQ(rect->status(), "DRAW_END");
    EXPECT_EQ(rect->color(), 0x00FF00);
    // The record says 2.7. thickness() gives the whole part, cut and not rounded, as rounding
    // would give 3.
    EXPECT_EQ(rect->thickness(), 2);
    EXPECT_TRUE(rect->square());
    EXPECT_TRUE(rect->transparency());
    EXPECT_EQ(rect->points(), (std::vector<double>{1, 2, 3, 4}));

    auto text = std::dynamic_pointer_cast<TextAnnotation>(AnnotationUtil::createAnnotation(textRecord()));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->color(), 0x0000FF);
    EXPECT_EQ(text->values().calcedFontSize, 14);
    EXPECT_EQ(text->values().dataPoints, "25,50");
    EXPECT_EQ(text->values().text, "<b>not bold</b>");

    // Missing flags are false, a missing colour black.
    auto bare = shapeRecord("ellipse", list({1, 2, 3, 4}));
    // "circle" is not removed because shapeRecord never sets it.
    bare.remove("color");
    bare.remove("transparency");
    auto e = std::dynamic_pointer_cast<EllipseAnnotation>(AnnotationUtil::createAnnotation(bare));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->color(), 0);
    EXPECT_FALSE(e->circle());
    EXPECT_FALSE(e->transparency());

    EXPECT_EQ(AnnotationStatus::DRAW_START, "DRAW_START");
    EXPECT_EQ(AnnotationStatus::TEXT_UPDATED, "textEdited");
    // begins() is true for the status that opens a text and false for the one that publishes it.
    EXPECT_TRUE(AnnotationStatus::begins("textCreated"));
    EXPECT_FALSE(AnnotationStatus::begins("textPublished"));
}

// The geometry is a pure function of the annotation, the canvas size and the zoom.
TEST(AnnotationGeometry, ShapesOnA400By200Canvas) {
    // On this canvas one percent is 4 px across and 2 px down. The points 10,20 and 30,50 give
    // left 10*4 = 40, top 20*2 = 40, width 20*4 = 80 and height 30*2 = 60. With the square or
    // circle flag the height takes the length of the width, 80, and keeps its own direction, so
    // drawing up-left gives -80 by -80.
    struct Case {
        const char* name;
        QVariantMap record;
        // Zoom scales the stroke weight and leaves positions and box alone: at zoom 2 the same
        // rectangle keeps its box and its weight goes from 2 to 4.
        double zoom;
        Kind kind;
        // Empty for rectangles and ellipses, which are described by their box. A triangle has
        // both: apex at the middle of the top edge, then bottom right, then bottom left, so a box
        // of 200 by 100 gives (100,0), (200,100), (0,100).
        std::vector<QPointF> points;
        // Width and height are signed: a shape drawn from its lower right corner starts at that
        // corner and has negative extents. Whoever paints the box has to normalize it.
        QRectF box;
        // For the kinds with whole-number thickness the cut comes before the zoom: a 2.7 pencil at
        // 1.5 gives 2*1.5 = 3, not 4.05. The ellipse keeps its fraction, 2.7*2 = 5.4. A cut toward
        // zero turns -2.7 into -2, where rounding down would give -3.
        double weight;
    } cases[] = {
        {"rectangle", shapeRecord("rectangle", list({10, 20, 30, 50})), 1, Kind::Rectangle, {}, {40, 40, 80, 60}, 2},
        {"square",
         shapeRecord("rectangle", list({10, 20, 30, 50}), 2, {{"square", true}}),
         1,
         Kind::Rectangle,
         {},
         {40, 40, 80, 80},
         2},
        {"rectangle at zoom 2",
         shapeRecord("rectangle", list({10, 20, 30, 50})),
         2,
         Kind::Rectangle,
         {},
         {40, 40, 80, 60},
         4},
        {"rectangle from its other corner",
         shapeRecord("rectangle", list({30, 50, 10, 20})),
         1,
         Kind::Rectangle,
         {},
         {120, 100, -80, -60},
         2},
        {"square drawn up-left",
         shapeRecord("rectangle", list({30, 50, 10, 20}), 2, {{"square", true}}),
         1,
         Kind::Rectangle,
         {},
         {120, 100, -80, -80},
         2},
        {"ellipse", shapeRecord("ellipse", list({10, 20, 30, 50})), 1, Kind::Ellipse, {}, {40, 40, 80, 60}, 2},
        {"circle",
         shapeRecord("ellipse", list({10, 20, 30, 50}), 2, {{"circle", true}}),
         1,
         Kind::Ellipse,
         {},
         {40, 40, 80, 80},
         2},
        {"pencil",
         shapeRecord("pencil", list({10, 10, 20, 20, 30, 10})),
         1,
         Kind::Path,
         pts({{40, 20}, {80, 40}, {120, 20}}),
         {},
         2},
        {"single-point pencil", shapeRecord("pencil", list({10, 10})), 1, Kind::Path, pts({{40, 20}}), {}, 2},
        {"line skips the middle",
         shapeRecord("line", list({10, 10, 20, 20, 30, 10})),
         1,
         Kind::Line,
         pts({{40, 20}, {120, 20}}),
         {},
         2},
        {"triangle",
         shapeRecord("triangle", list({0, 0, 50, 50})),
         1,
         Kind::Triangle,
         pts({{100, 0}, {200, 100}, {0, 100}}),
         {0, 0, 200, 100},
         2},
        {"triangle ignores square",
         shapeRecord("triangle", list({0, 0, 50, 50}), 2, {{"square", true}}),
         1,
         Kind::Triangle,
         pts({{100, 0}, {200, 100}, {0, 100}}),
         {0, 0, 200, 100},
         2},
        // Whole-number thickness for four kinds, a real one for the ellipse.
        {"pencil 2.7 thick", shapeRecord("pencil", list({10, 10}), 2.7), 1.5, Kind::Path, pts({{40, 20}}), {}, 3},
        {"rectangle 2.7 thick",
         shapeRecord("rectangle", list({10, 20, 30, 50}), 2.7),
         1,
         Kind::Rectangle,
         {},
         {40, 40, 80, 60},
         2},
        {"triangle 2.7 thick",
         shapeRecord("triangle", list({0, 0, 50, 50}), 2.7),
         2,
         Kind::Triangle,
         pts({{100, 0}, {200, 100}, {0, 100}}),
         {0, 0, 200, 100},
         4},
        {"line 2.7 thick",
         shapeRecord("line", list({10, 10, 30, 10}), 2.7),
         1,
         Kind::Line,
         pts({{40, 20}, {120, 20}}),
         {},
         2},
        {"ellipse 2.7 thick",
         shapeRecord("ellipse", list({10, 20, 30, 50}), 2.7),
         2,
         Kind::Ellipse,
         {},
         {40, 40, 80, 60},
         5.4},
        {"negative thickness cut toward zero",
         shapeRecord("line", list({10, 10, 30, 10}), -2.7),
         1,
         Kind::Line,
         pts({{40, 20}, {120, 20}}),
         {},
         -2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const AnnotationPtr a = AnnotationUtil::createAnnotation(c.record);
        ASSERT_NE(a, nullptr);
        const auto g = a->geometry(400, 200, c.zoom);
        // The geometry is optional, so it has to be tested before the dereferences below.
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->kind, c.kind);
        EXPECT_EQ(g->points, c.points);
        EXPECT_EQ(g->box, c.box);
        // 5.4 is the product of a multiplication, so the weight is compared with the tolerance of
        // EXPECT_DOUBLE_EQ.
        EXPECT_DOUBLE_EQ(g->stroke.weight, c.weight);
        EXPECT_EQ(g->stroke.color, 0x00FF00u);
        EXPECT_EQ(g->stroke.alpha, 1);
        // An annotation is an outline: no fill is set for any of these shapes, unlike the cursor
        // dot.
        EXPECT_FALSE(g->fill.has_value());
    }
}

TEST(AnnotationGeometry, TextBoxAndFont) {
    // The record holds x 25, y 50, width 50 and height 10 percent. On 400 by 200 that is 100,100
    // and 200x20; on 800 by 100 it is 200,50 and 400x10. The font starts from fontSize, not
    // calcedFontSize, and grows with the zoom alone: 12*1.5 = 18, while a larger canvas leaves it
    // at 12.
    struct Case {
        const char* name;
        double w, h, zoom;
        QRectF box;
        double fontSize;
    } cases[] = {
        {"zoom 1", 400, 200, 1, {100, 100, 200, 20}, 12},
        {"zoom 1.5 scales only the font", 400, 200, 1.5, {100, 100, 200, 20}, 18},
        {"box follows the canvas", 800, 100, 1, {200, 50, 400, 10}, 12},
    };
    // One annotation serves all cases, so a result that depended on an earlier call would show up
    // here.
    const AnnotationPtr a = AnnotationUtil::createAnnotation(textRecord());
    ASSERT_NE(a, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto g = a->geometry(c.w, c.h, c.zoom);
        ASSERT_TRUE(g.has_value());
        EXPECT_EQ(g->kind, Kind::Text);
        EXPECT_EQ(g->box, c.box);
        EXPECT_DOUBLE_EQ(g->fontSize, c.fontSize);
        EXPECT_EQ(g->fontFamily, "Arial");
        EXPECT_EQ(g->textColor, 0x0000FFu);
        EXPECT_TRUE(g->alignTop);
        // The markup is passed on as plain characters, neither stripped nor escaped.
        EXPECT_EQ(g->text, "<b>not bold</b>");
    }
}

TEST(AnnotationGeometry, ColourNumbers) {
    // Colours arrive as doubles and leave as 24-bit RGB. A fraction is cut off, bits above the
    // lowest 24 are dropped (0x1FF0000 becomes 0xFF0000), and -1 has all bits set and so gives
    // white. 1e300 and NaN have no usable value and give 0, black.
    struct Case {
        double in;
        quint32 rgb;
    } cases[] = {{0, 0},         {0xFF0000, 0xFF0000}, {16777215.9, 0xFFFFFF}, {0x1FF0000, 0xFF0000},
                 {-1, 0xFFFFFF}, {1e300, 0},           {std::nan(""), 0}};
    // The input is added to the message because the cases have no name to trace.
    for (const auto& c : cases) EXPECT_EQ(annotationColorToRgb(c.in), c.rgb) << c.in;
}

TEST(CursorIndicator, DotGeometry) {
    // The position is a fraction of a 200 by 100 area and becomes the centre of a 10 px dot:
    // 0.5,0.5 is (100,50), so the box starts at 95,45. The limits 0 and 1 still count as inside,
    // and the box may then hang over the edge, as at -5,-5. One coordinate out of range, or NaN,
    // is enough to show no dot.
    struct Case {
        double x, y;
        bool shown;
        QRectF box;
    } cases[] = {
        {0.5, 0.5, true, {95, 45, 10, 10}},
        {0, 0, true, {-5, -5, 10, 10}},
        {1, 1, true, {195, 95, 10, 10}},
        {1.2, 0.5, false, {}},
        {0.5, -0.01, false, {}},
        {-1, -1, false, {}},
        {std::nan(""), 0.5, false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        const auto g = CursorIndicator::dotGeometry(c.x, c.y, 200, 100);
        ASSERT_EQ(g.has_value(), c.shown);
        // A case that expects no dot is finished once the line above has agreed; there is no
        // geometry to read.
        if (!g) continue;
        EXPECT_EQ(g->kind, Kind::Ellipse);
        EXPECT_EQ(g->box, c.box);
        // The parentheses around the braces keep the macro from splitting the argument at its
        // commas.
        EXPECT_EQ(g->stroke, (StrokeStyle{0xFF0000, 1, 0.6}));
        ASSERT_TRUE(g->fill.has_value());
        EXPECT_EQ(*g->fill, (FillStyle{0xFF0000, 0.6}));
    }
}

// The group's counters show what reached it, so a call that should do nothing must leave them
// unchanged.
TEST(CursorIndicator, OnAndOffTheGroup) {
    FakeCanvas group(200, 100);
    CursorIndicator dot;
    dot.remove(group);  // never drawn: nothing to take off
    dot.draw(group, 0.5, 0.5);
    // The second drawing moves the existing dot: still one add, and the box is now at 0.25*200 - 5
    // = 45 and 0.5*100 - 5 = 45.
    dot.draw(group, 0.25, 0.5);
    EXPECT_EQ(group.adds, 1);
    ASSERT_EQ(group.elements.size(), 1u);
    EXPECT_EQ(group.elements[0]->box, QRectF(45, 45, 10, 10));
    // A position out of range works as a removal when a dot is showing.
    dot.draw(group, 1.2, 0.5);
    EXPECT_TRUE(group.elements.empty());
    // The dot is already off, so neither this call nor the remove() after it may reach the group
    // again; removes stays at 1.
    dot.draw(group, -1, -1);
    dot.remove(group);
    EXPECT_EQ(group.removes, 1);
    // After a removal the dot can be drawn anew, which counts as a second add.
    dot.draw(group, 0.5, 0.5);
    EXPECT_EQ(group.adds, 2);
    EXPECT_EQ(group.contractBreaches, 0);
}

TEST(AnnotationCanvas, Lifecycle) {
    const std::vector<std::pair<const char*, QVariantMap>> kinds = {
        {"pencil", shapeRecord("pencil", list({10, 10, 20, 20}))},
        {"rectangle", shapeRecord("rectangle", list({10, 10, 20, 20}))},
        {"triangle", shapeRecord("triangle", list({10, 10, 20, 20}))},
        {"ellipse", shapeRecord("ellipse", list({10, 10, 20, 20}))},
        {"line", shapeRecord("line", list({10, 10, 20, 20}))},
        {"text", textRecord()},
    };
    for (const auto& [name, record] : kinds) {
        SCOPED_TRACE(name);
        // A new canvas for each kind starts the counters at zero.
        FakeCanvas canvas;
        const AnnotationPtr a = AnnotationUtil::createAnnotation(record);
        ASSERT_NE(a, nullptr);

        // Removing what was never drawn does nothing.
        a->remove(canvas);
        EXPECT_EQ(a->element(), nullptr);
        EXPECT_EQ(canvas.removes, 0);

        // Drawing twice adds once, and the second drawing restyles the same element.
        a->draw(canvas, 1);
        // Holds on to the element from the first drawing, so that the checks below can tell a
        // restyled element from a replacement.
        const DrawingElementPtr first = a->element();
        a->draw(canvas, 2);
        EXPECT_EQ(canvas.adds, 1);
        ASSERT_EQ(canvas.elements.size(), 1u);
        EXPECT_EQ(canvas.elements[0], first);
        // Compares the whole element by value with the geometry for zoom 2, so the second drawing
        // must have updated it. The sizes here must match those of a default FakeCanvas.
        EXPECT_EQ(*first, *a->geometry(400, 200, 2));

        // Emptied by the canvas, the next drawing adds the same element again.
        canvas.removeAllElements();
        a->remove(canvas);
        EXPECT_EQ(canvas.removes, 0);
        a->draw(canvas, 1);
        EXPECT_EQ(canvas.adds, 2);
        EXPECT_EQ(a->element(), first);

        a->remove(canvas);
        EXPECT_TRUE(canvas.elements.empty());
        EXPECT_EQ(canvas.removes, 1);
        EXPECT_EQ(canvas.contractBreaches, 0);
    }
}

TEST(AnnotationUpdate, SameIdTakesOverOtherIdChangesNothing) {
    FakeCanvas canvas;
    auto p = AnnotationUtil::createAnnotation(shapeRecord("pencil", list({10, 10, 20, 20})));
    p->draw(canvas, 1);
    // A copy of the value, so a later change to the annotation cannot alter what it is compared
    // with.
    const auto before = *p->geometry(400, 200, 1);

    auto otherId = shapeRecord("pencil", list({50, 50, 60, 60}), 9);
    otherId["id"] = "s2";
    // Position and thickness differ too, so if the other id were accepted the geometry below would
    // change.
    EXPECT_FALSE(p->update(*AnnotationUtil::createAnnotation(otherId)));
    EXPECT_EQ(*p->geometry(400, 200, 1), before);

    auto later = shapeRecord("pencil", list({50, 50, 60, 60}), 9);
    later["color"] = 0xFF0000;
    EXPECT_TRUE(p->update(*AnnotationUtil::createAnnotation(later)));
    // update() changes the annotation's data; the test draws again before it looks at the element
    // on the canvas. That element is reused, so adds is still 1 at the end.
    p->draw(canvas, 1);
    ASSERT_EQ(canvas.elements.size(), 1u);
    // 50,50 and 60,60 percent of 400 by 200 are (200,100) and (240,120).
    EXPECT_EQ(canvas.elements[0]->points, pts({{200, 100}, {240, 120}}));
    EXPECT_EQ(canvas.elements[0]->stroke.color, 0xFF0000u);
    EXPECT_EQ(canvas.elements[0]->stroke.weight, 9);
    EXPECT_EQ(canvas.adds, 1);

    // The rectangle and the ellipse also take their square and circle flags.
    auto r = AnnotationUtil::createAnnotation(shapeRecord("rectangle", list({10, 20, 30, 50})));
    EXPECT_TRUE(r->update(
        *AnnotationUtil::createAnnotation(shapeRecord("rectangle", list({10, 20, 30, 50}), 2, {{"square", true}}))));
    // The points are unchanged, so the step from height 60 to 80 comes from the flag alone.
    EXPECT_EQ(r->geometry(400, 200, 1)->box, QRectF(40, 40, 80, 80));
    // The opposite direction: the later record has no circle flag, which counts as false and must
    // clear the one set here, bringing the height back from 80 to 60.
    auto e = AnnotationUtil::createAnnotation(shapeRecord("ellipse", list({10, 20, 30, 50}), 2, {{"circle", true}}));
    EXPECT_TRUE(e->update(*AnnotationUtil::createAnnotation(shapeRecord("ellipse", list({10, 20, 30, 50})))));
    EXPECT_EQ(e->geometry(400, 200, 1)->box, QRectF(40, 40, 80, 60));

    // A text takes over what it shows and its status, and keeps its id and whiteboard.
    auto t = std::dynamic_pointer_cast<TextAnnotation>(AnnotationUtil::createAnnotation(textRecord()));
    // The whiteboard id differs as well, to show that it is not taken over; textRecord leaves the
    // id at "t1", so the update is accepted.
    auto tLater =
        textRecord({{"status", "textEdited"}, {"text", "new"}, {"x", 0}, {"fontSize", 20}, {"whiteboardId", "p9/9"}});
    EXPECT_TRUE(t->update(*AnnotationUtil::createAnnotation(tLater)));
    EXPECT_EQ(t->status(), "textEdited");
    EXPECT_EQ(t->values().text, "new");
    EXPECT_EQ(t->values().fontSize, 20);
    EXPECT_EQ(t->whiteboardID(), "p1/1");
    EXPECT_EQ(t->geometry(400, 200, 1)->box.left(), 0);
}
