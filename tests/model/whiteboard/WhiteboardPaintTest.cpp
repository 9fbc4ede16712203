// Paints annotations and the cursor dot from their drawing records onto an image, offscreen,
// and looks at the pixels where each should be.
#include <gtest/gtest.h>

#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "model/presentation/CursorIndicator.h"
#include "model/whiteboard/IWhiteboardCanvas.h"
#include "util/AnnotationUtil.h"

namespace {

// QColor::fromRgb() ignores the top byte and gives an opaque colour, so the opacity has to be set
// afterwards.
QColor rgb(quint32 c, double alpha) {
    QColor q = QColor::fromRgb(c);
    q.setAlphaF(alpha);
    return q;
}

// An image-backed canvas: keeps the elements in order and paints them all on demand.
class ImageCanvas : public IWhiteboardCanvas {
public:
    // A new QImage has undefined pixels until paint() fills it, so at() means nothing before the
    // first paint().
    ImageCanvas(int w, int h) : image(w, h, QImage::Format_ARGB32) {}

    void dispose() override {}
    double width() const override { return image.width(); }
    double height() const override { return image.height(); }
    // Compares pointers, not contents: two elements with equal geometry are still different
    // elements.
    bool containsElement(const DrawingElementPtr& e) const override {
        return std::find(elements_.begin(), elements_.end(), e) != elements_.end();
    }
    // Appended at the end, so an element added later is painted over the earlier ones.
    DrawingElementPtr addElement(const DrawingElementPtr& e) override {
        elements_.push_back(e);
        return e;
    }
    // Erasing an element that is not in the list changes nothing.
    DrawingElementPtr removeElement(const DrawingElementPtr& e) override {
        std::erase(elements_, e);
        return e;
    }
    void removeAllElements() override { elements_.clear(); }
    // The image keeps its size for its whole life, so there is no resize to report.
    void setResizeCallback(ResizeCallback) override {}

    // Starts again from white each time, so removed elements vanish with the next call. Without
    // antialiasing an edge pixel has either the full colour or none, which lets the tests probe
    // thin outlines.
    void paint() {
        image.fill(Qt::white);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing, false);
        for (const auto& e : elements_) paintOne(p, *e);
    }

    QColor at(int x, int y) const { return image.pixelColor(x, y); }

    QImage image;

private:
    static void paintOne(QPainter& p, const DrawingElement& e) {
        QPen pen(rgb(e.stroke.color, e.stroke.alpha), e.stroke.weight);
        // Mitred joins give pointed corners, where Qt's default bevel would cut them off.
        pen.setJoinStyle(Qt::MiterJoin);
        p.setPen(pen);
        // Without a fill the brush must be off, so that the inside of a shape stays white for the
        // probes.
        p.setBrush(e.fill ? QBrush(rgb(e.fill->color, e.fill->alpha)) : QBrush(Qt::NoBrush));
        switch (e.kind) {
        case DrawingElement::Kind::Path: {
            // A path needs two points for a segment; a single-point pencil leaves no mark on this
            // canvas.
            if (e.points.size() < 2) return;
            QPainterPath path(e.points.front());
            for (std::size_t i = 1; i < e.points.size(); ++i) path.lineTo(e.points[i]);
            p.drawPath(path);
            break;
        }
        // Boxes may have negative extents: 120,100 with -80 by -60 becomes 40,40 with 80 by 60.
        case DrawingElement::Kind::Rectangle: p.drawRect(e.box.normalized()); break;
        case DrawingElement::Kind::Ellipse: p.drawEllipse(e.box.normalized()); break;
        // Needs at least one point, as front() and back() of an empty vector are undefined.
        case DrawingElement::Kind::Line: p.drawLine(e.points.front(), e.points.back()); break;
        // drawPolygon joins the last point to the first, so three points close the triangle.
        case DrawingElement::Kind::Triangle: p.drawPolygon(e.points.data(), static_cast<int>(e.points.size())); break;
        case DrawingElement::Kind::Text: {
            QFont f(e.fontFamily);
            // Qt accepts only pixel sizes above zero, hence the lower limit of 1 for a font that
            // rounds to 0.
            f.setPixelSize(std::max(1, qRound(e.fontSize)));
            p.setFont(f);
            // Text is coloured by textColor, so this replaces the pen made from the stroke above.
            p.setPen(QColor::fromRgb(e.textColor));
            // Plain text only: drawText never reads markup.
            p.drawText(e.box, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap, e.text);
            break;
        }
        }
    }

    // In painting order. These are pointers, so an element restyled by a later draw() shows its
    // new look at the next paint() without being added again.
    std::vector<DrawingElementPtr> elements_;
};

// The type doubles as the id, so two shapes of the same type made here would share one.
AnnotationPtr shape(const char* type, QVariantList points, quint32 color, double thickness, QVariantMap extra = {}) {
    QVariantMap r{{"type", type},           {"id", type},
                  {"status", "DRAW_END"},   {"color", static_cast<double>(color)},
                  {"thickness", thickness}, {"points", points}};
    for (auto it = extra.begin(); it != extra.end(); ++it) r.insert(it.key(), it.value());
    return AnnotationUtil::createAnnotation(r);
}

// Compares red, green and blue one by one and ignores alpha. A channel may differ by the tolerance
// itself.
bool near(const QColor& a, const QColor& b, int tolerance = 40) {
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// Counts dark pixels. QRect's right() and bottom() are inclusive, so a width of 200 from 100
// covers columns 100 to 299. The faded red dot is not counted: (255,102,102) has a lightness of
// about 178.
int inkIn(const QImage& img, const QRect& r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y).lightness() < 128) ++n;
    return n;
}

// Writes to QV_BINARY_DIR, or to the temporary directory if that is unset. The result of the write
// is not checked, so a failure here does not fail the test.
void save(const ImageCanvas& c, const char* name) {
    const QString dir = qEnvironmentVariable("QV_BINARY_DIR", QDir::tempPath());
    c.image.save(dir + QStringLiteral("/%1.png").arg(name));
}

}  // namespace

TEST(WhiteboardPaint, ShapesLandWhereTheirPercentagesSay) {
    ImageCanvas canvas(400, 200);
    // Rectangle 10,20 to 30,50 percent: box 40,40 80x60. Line across the top at y 10%.
    // Triangle in the box 50,50 to 75,95 percent: apex (250,100), base from (200,190) to (300,190).
    // Circle from 80,10 with a width of 10% (40 px). Pencil a V through the lower left.
    auto rect = shape("rectangle", {10, 20, 30, 50}, 0xFF0000, 2);
    auto line = shape("line", {5, 10, 35, 10}, 0x0000FF, 4);
    auto tri = shape("triangle", {50, 50, 75, 95}, 0x00C000, 2);
    // The height would be 80% of 200 = 160, but the circle flag makes it 40 like the width: box
    // 320,20 40x40, centre (340,40).
    auto circle = shape("ellipse", {80, 10, 90, 90}, 0xFF00FF, 2, {{"circle", true}});
    // In pixels (8,140), (40,190), (72,140).
    auto pencil = shape("pencil", {2, 70, 10, 95, 18, 70}, 0x000000, 3);
    for (const auto& a : {rect, line, tri, circle, pencil}) {
        ASSERT_NE(a, nullptr);
        a->draw(canvas, 1);
    }
    // draw() just puts elements in the list; the pixels exist after this call.
    canvas.paint();
    save(canvas, "whiteboard-shapes");

    const QColor white(Qt::white);
    // Pairs of probes on and beside an outline. The line is 4 px thick around y 20 and so reaches
    // from 18 to 22, leaving y 14 white. The point (215,102) lies in the triangle's box but
    // outside its slanted side, so a painted rectangle would fail there.
    struct Probe {
        const char* what;
        int x, y;
        QColor expected;
    } probes[] = {
        {"rectangle left edge", 40, 70, Qt::red},
        {"rectangle bottom edge", 80, 100, Qt::red},
        {"rectangle inside", 80, 70, white},
        {"line middle", 80, 20, Qt::blue},
        {"above the line", 80, 14, white},
        {"triangle base", 250, 190, QColor(0, 0xC0, 0)},
        {"triangle apex", 250, 101, QColor(0, 0xC0, 0)},
        {"triangle inside", 250, 160, white},
        {"triangle left of apex", 215, 102, white},
        {"circle left", 320, 40, Qt::magenta},
        {"circle right", 359, 40, Qt::magenta},
        {"circle bottom", 340, 59, Qt::magenta},
        {"circle centre", 340, 40, white},
        {"below the circle", 340, 75, white},
        {"pencil bottom of V", 40, 189, Qt::black},
        {"pencil inside V", 40, 160, white},
    };
    for (const auto& p : probes) {
        SCOPED_TRACE(p.what);
        const QColor got = canvas.at(p.x, p.y);
        EXPECT_TRUE(near(got, p.expected)) << got.name().toStdString() << " at " << p.x << "," << p.y;
    }

    // Taken off, the rectangle leaves no trace; the others stay.
    rect->remove(canvas);
    // The image keeps its old pixels until it is painted again.
    canvas.paint();
    EXPECT_TRUE(near(canvas.at(40, 70), white));
    EXPECT_TRUE(near(canvas.at(80, 20), Qt::blue));
}

TEST(WhiteboardPaint, TextAndCursorDot) {
    ImageCanvas canvas(400, 200);
    // The box at 25%,50% of 400x200, 50% by 20%: left 100, top 100, 200x40.
    auto text = AnnotationUtil::createAnnotation(QVariantMap{{"type", "text"},
                                                             {"id", "t"},
                                                             {"status", "textPublished"},
                                                             {"fontColor", 0},
                                                             {"fontSize", 16},
                                                             {"x", 25},
                                                             {"y", 50},
                                                             {"textBoxWidth", 50},
                                                             {"textBoxHeight", 20},
                                                             {"text", "<b>Hi</b>"}});
    ASSERT_NE(text, nullptr);
    text->draw(canvas, 1);
    CursorIndicator dot;
    // Fractions here, percentages above: 0.1*400 and 0.2*200.
    dot.draw(canvas, 0.1, 0.2);  // centred on (40, 40)
    canvas.paint();
    save(canvas, "whiteboard-text");

    // Ink at the top of the box, none above or left of it.
    EXPECT_GT(inkIn(canvas.image, QRect(100, 100, 200, 20)), 20);
    // Rows 60 to 97 across the full width. The dot ends near y 45 and stays out of this strip.
    EXPECT_EQ(inkIn(canvas.image, QRect(0, 60, 400, 38)), 0);
    EXPECT_EQ(inkIn(canvas.image, QRect(0, 100, 98, 40)), 0);
    // Shown as written: the tags take room, so the ink runs as wide as the whole text and
    // wider than "Hi" alone would.
    QFont f(QStringLiteral("Arial"));
    f.setPixelSize(16);
    // Measured with the font the canvas paints with, so the comparison holds whatever face stands
    // in for Arial.
    const double hiWidth = QFontMetricsF(f).horizontalAdvance(QStringLiteral("Hi"));
    int right = 0;
    // Tests one column at a time and keeps the last with ink. With no ink at all right stays 0 and
    // the check below fails.
    for (int x = 100; x < 300; ++x)
        if (inkIn(canvas.image, QRect(x, 100, 1, 20)) > 0) right = x;
    EXPECT_GT(right - 100, hiWidth * 2);

    // The dot: red at 0.6 over white, 10 px across, centred on the point.
    EXPECT_TRUE(near(canvas.at(40, 40), QColor(255, 102, 102), 20)) << canvas.at(40, 40).name().toStdString();
    // 12 px below the centre, well past the radius of 5.
    EXPECT_TRUE(near(canvas.at(40, 52), Qt::white, 5));
    // 1.5 is outside 0 to 1, so this takes the dot off; it shows once the canvas is painted again.
    dot.draw(canvas, 1.5, 0.2);
    canvas.paint();
    EXPECT_TRUE(near(canvas.at(40, 40), Qt::white, 5));
}
