// The presentation page in the real root, offscreen: a corpus slide cut to a viewed region,
// the presenter's cursor and whiteboard annotations at their computed pixels. PNGs land in
// <build>/screens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include "Main.h"
#include "core/shell/MainParts.h"
#include "core/slides/SwfSlideRenderer.h"
#include "model/UserSession.h"
#include "model/UserUISession.h"
#include "model/presentation/PresentationList.h"
#include "support/TestPaths.h"
#include "util/AnnotationUtil.h"
#include "view/navigation/pages/PagesENUM.h"
#include "view/navigation/pages/presentation/SlidePicture.h"
#include "view/navigation/pages/presentation/whiteboard/DrawingLayer.h"
#include "view/navigation/pages/presentation/whiteboard/WhiteboardCanvas.h"

namespace {

// Looks in the source directory and up to three of its parents, and gives an empty string if none
// has the document.
QString corpusDocument(const QString& name) {
    QDir dir(sourceDir());
    for (int up = 0; up < 4; ++up) {
        const QString f = dir.absoluteFilePath(QStringLiteral("shared/swf-corpus/%1/document.swf").arg(name));
        if (QFile::exists(f)) return f;
        if (!dir.cdUp()) break;
    }
    return QString();
}

// Builds a finished annotation. The points are x, y pairs in percent of the whole page, so {5, 50,
// 25, 70} for a rectangle means the corners (5, 50) and (25, 70).
AnnotationPtr shape(const char* type, const QString& id, QVariantList points, quint32 color, double thickness,
                    QVariantMap extra = {}) {
    QVariantMap r{{"type", type},           {"id", id},
                  {"status", "DRAW_END"},   {"color", static_cast<double>(color)},
                  {"thickness", thickness}, {"points", points}};
    for (auto it = extra.begin(); it != extra.end(); ++it) r.insert(it.key(), it.value());
    return AnnotationUtil::createAnnotation(r);
}

// The application's real root with shortcuts for a test. Check window right after construction:
// without one, ui and session stay null, and part() and grab() would dereference a null pointer.
struct Page {
    Main root;
    QQuickWindow* window = nullptr;
    std::shared_ptr<UserUISession> ui;
    std::shared_ptr<UserSession> session;
    PresentationPtr deck;

    Page(int w, int h) {
        // Set before start() so that the value is there for whatever reads it during startup, and
        // taken back in the destructor so that it does not leak into later tests of the same
        // process.
        qputenv("QV_SCREEN_DPI", "160");
        root.start();
        window = root.window();
        if (!window) return;
        window->resize(w, h);
        ui = std::dynamic_pointer_cast<UserUISession>(root.context().injector().get<IUserUISession>());
        session = std::dynamic_pointer_cast<UserSession>(root.context().injector().get<IUserSession>());
    }
    ~Page() { qunsetenv("QV_SCREEN_DPI"); }

    template <class T = QQuickItem>
    T* part(const char* name) const {
        // Finds the item by its object name and gives null if there is none or if it has another
        // type.
        return window->findChild<T*>(name);
    }
    void settle() const {
        // The first wait gives a page change time to begin, as the stack would otherwise still
        // look idle. The last one leaves time for what follows the change. A stack busy for more
        // than two seconds is not reported here; the checks after it have to notice.
        QTest::qWait(30);
        QQuickItem* stack = part("pageStack");
        if (stack) (void)QTest::qWaitFor([&] { return !stack->property("busy").toBool(); }, 2000);
        QTest::qWait(30);
    }
    // A presentation whose first slide is the corpus document, viewed in a region.
    bool share(const QString& document, double x, double y, double w, double h) {
        QFile f(document);
        if (!f.open(QIODevice::ReadOnly)) return false;
        auto list = session->presentationList();
        deck = list->addPresentation("Quarterly review.pdf", "deck-1", 1, false);
        auto slide = std::make_shared<Slide>(1, "http://127.0.0.1/1.swf", QString(), QString(), true, x, y, w, h,
                                             std::make_unique<SwfSlideRenderer>());
        slide->setSwfSource(f.readAll());
        // loaded() is read straight after the source is set, so a document that could not be read
        // in ends the setup here and not in a later pixel check.
        if (!slide->loaded() || !deck->add(slide)) return false;
        // The slide is added and made current before the presentation is, so the page finds a
        // complete deck when it is told about it.
        deck->setCurrentSlideNum(1);
        list->setCurrentPresentation(deck);
        return true;
    }
    QImage grab() const { return window->grabWindow(); }
};

// The colour at a point of the slide's own picture, given in percent of the whole fitted page.
QPoint atPercent(QQuickItem* slide, double px, double py) {
    // The slide item spans the whole fitted page, of which the viewport shows a part. With a 75%
    // region, points beyond 75 lie outside the visible part. On a slide 480 wide, 5 percent is 24
    // to the right of its left edge.
    return slide->mapToScene(QPointF(slide->width() * px / 100, slide->height() * py / 100)).toPoint();
}

// Compares channel by channel, limit included, to allow for smoothed edges: (215, 40, 40) still
// counts as red, (214, 40, 40) does not. Alpha is ignored.
bool near(QColor a, QColor b, int tol = 40) {
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

}  // namespace

// A deep zoom (a region from the server of a fraction of a percent) makes the whole fitted page
// enormous; the textures stay within what a device can hold.
TEST(PresentationTextures, StayWithinTheCap) {
    // The size wanted is the item times the ratio, shrunk in proportion if a side exceeds 4096:
    // 100000 x 75000 is scaled by 0.04096 to 4096 x 3072. The cap applies after the ratio, so
    // ratio 2 gives the same result. A side of exactly 4096 is kept, and a negative side becomes
    // 0.
    const struct {
        QSizeF item;
        qreal ratio;
        QSize want;
    } rows[] = {
        {{1280, 720}, 1, {1280, 720}},
        {{1280, 720}, 2, {2560, 1440}},
        {{4096, 100}, 1, {4096, 100}},
        {{100000, 75000}, 1, {4096, 3072}},
        {{100000, 75000}, 2, {4096, 3072}},
        {{0, 0}, 1, {0, 0}},
        {{-5, 10}, 1, {0, 10}},
    };
    for (const auto& r : rows) EXPECT_EQ(SlidePicture::textureSize(r.item, r.ratio), r.want) << r.item.width();
    DrawingLayer layer;
    layer.setSize(QSizeF(100000, 75000));
    EXPECT_LE(std::max(layer.textureSize().width(), layer.textureSize().height()), SlidePicture::MAX_TEXTURE_SIDE);
    // The cap must not stick: after an enormous size, a small one gets its full texture again.
    layer.setSize(QSizeF(400, 300));
    EXPECT_EQ(layer.textureSize(), QSize(400, 300));
}

namespace {

struct Layout {
    const char* name;
    int w, h;
};

// Runs the page once for each window size in the list at the end.
class PresentationUi : public testing::TestWithParam<Layout> {};

}  // namespace

TEST_P(PresentationUi, SlideRegionCursorAndAnnotations) {
    const Layout& l = GetParam();
    const QString doc = corpusDocument("simple_shapes-overlaps");
    ASSERT_FALSE(doc.isEmpty()) << "the SWF corpus (shared/swf-corpus) was not found";
    Page p(l.w, l.h);
    ASSERT_NE(p.window, nullptr);
    // The picture checks depend on a window that is really drawn, so nothing else starts before it
    // is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(p.window));
    p.session->setUserId("me1");
    auto me = std::make_shared<User>();
    me->setUserID("me1");
    p.session->userList()->addUser(me);
    p.root.parts().topActionBar().setVisibility(true);
    p.root.parts().bottomMenu().setVisibility(true);
    // The page is opened and at rest before anything is shared, so the presentation reaches a page
    // that is already listening.
    p.ui->pushPage(PagesENUM::PRESENTATION);
    p.settle();
    // The whole slide's left three quarters and top three quarters.
    ASSERT_TRUE(p.share(doc, 0, 0, 75, 75));
    auto* slide = p.part<SlidePicture>("slide");
    auto* canvas = p.part<WhiteboardCanvas>("whiteboardCanvas");
    auto* viewport = p.part("viewport");
    auto* content = p.part("content");
    ASSERT_TRUE(slide && canvas && viewport && content);
    // The picture is rendered some time after sharing, and the fit needs its natural size. The
    // sizes below mean nothing before the first render.
    ASSERT_TRUE(QTest::qWaitFor([&] { return slide->renderCount() > 0; }, 3000));
    p.settle();
    EXPECT_EQ(p.root.parts().pageName().text(), "Quarterly review.pdf");

    // The fit: the region's 412.5 x 300 shape scaled into the content area, centred.
    const double cw = content->width(), ch = content->height();
    // The document's page is 550 x 400, and 75% of each side is visible.
    const double rw = 550 * 0.75, rh = 400 * 0.75;
    const double scale = std::min(cw / rw, ch / rh);
    EXPECT_NEAR(viewport->width(), rw * scale, 1);
    EXPECT_NEAR(viewport->height(), rh * scale, 1);
    // The slide is the whole page, so its width is the viewport's divided by 0.75 and rounded to a
    // whole number: 360 gives 480.
    EXPECT_NEAR(slide->width(), std::floor(viewport->width() / 0.75 + 0.5), 1);
    // The canvas must cover the slide exactly, as annotations are placed in percent of the page
    // and would otherwise drift away from what they mark.
    EXPECT_EQ(canvas->position(), slide->position());
    EXPECT_EQ(canvas->size(), slide->size());

    // Annotations on the current slide, in percent of the whole page, and the cursor.
    auto list = p.session->presentationList();
    // All the shapes stay within the first 75 percent both ways, inside the part of the page the
    // viewport shows.
    list->addAnnotation(shape("rectangle", "r", {5, 50, 25, 70}, 0xFF0000, 3));
    list->addAnnotation(shape("ellipse", "e", {40, 5, 60, 25}, 0xFF00FF, 3));
    list->addAnnotation(shape("line", "l", {2, 73, 20, 73}, 0x0000FF, 4));
    list->addAnnotation(shape("pencil", "p", {50, 40, 55, 55, 60, 40}, 0x000000, 3));
    list->addAnnotation(AnnotationUtil::createAnnotation(QVariantMap{{"type", "text"},
                                                                     {"id", "t"},
                                                                     {"status", "textPublished"},
                                                                     {"fontColor", 0x202020},
                                                                     {"fontSize", 14},
                                                                     {"x", 40},
                                                                     {"y", 55},
                                                                     {"textBoxWidth", 30},
                                                                     {"textBoxHeight", 15},
                                                                     {"text", "<b>Q3</b> targets"}}));
    // The cursor is a fraction of the viewport, unlike the annotations: 0.9 here is 67.5 percent
    // of the page.
    list->cursorUpdate(0.9, 0.9);
    p.settle();
    const QImage img = p.grab();
    ASSERT_FALSE(img.isNull());
    EXPECT_TRUE(img.save(screensDir() + QStringLiteral("/presentation-%1.png").arg(l.name)));
    const qreal dpr = img.devicePixelRatio();
    // The grabbed image is in device pixels and scene points are not: at a ratio of 2, scene point
    // (100, 50) is pixel (200, 100).
    auto pixel = [&](QPoint scene) { return img.pixelColor(QPoint(qRound(scene.x() * dpr), qRound(scene.y() * dpr))); };

    // Each point is worked out from the shapes above. The rectangle's left edge is at x 5, checked
    // halfway down at y 60. The ellipse's box runs from (40, 5) to (60, 25), so it touches (40,
    // 15) and (50, 5). The pencil's first stretch falls 15 for every 5 across, so at y 41 it is
    // near x 50.3.
    const struct {
        const char* name;
        double px, py;
        QColor want;
    } checks[] = {
        {"rectangle left edge", 5, 60, Qt::red},
        {"rectangle top edge", 15, 50, Qt::red},
        {"ellipse left", 40, 15, Qt::magenta},
        {"ellipse top", 50, 5, Qt::magenta},
        {"line middle", 11, 73, Qt::blue},
        {"pencil start", 50.4, 41, Qt::black},
        {"slide's blue pentagon", 20, 40, QColor(0x00, 0x66, 0xCC)},
        {"slide's green pentagon", 40, 30, QColor(0x33, 0xFF, 0x00)},
    };
    for (const auto& c : checks) {
        SCOPED_TRACE(c.name);
        const QColor got = pixel(atPercent(slide, c.px, c.py));
        EXPECT_TRUE(near(got, c.want)) << got.name().toStdString() << " wanted " << c.want.name().toStdString();
    }
    // The text is painted as plain text: somewhere in its box dark pixels appear.
    int dark = 0;
    for (double x = 40; x < 70; x += 0.5)
        for (double y = 55; y < 60; y += 0.5) dark += pixel(atPercent(slide, x, y)).lightness() < 80;
    EXPECT_GT(dark, 3) << "the text annotation left no ink";
    // The cursor dot at 90% of the viewport, both ways.
    const QPoint dot = viewport->mapToScene(QPointF(viewport->width() * 0.9, viewport->height() * 0.9)).toPoint();
    const QColor dc = pixel(dot);
    // Loose limits that leave room for blending but still reject a white background, by its green,
    // and a black one, by its red.
    EXPECT_GT(dc.red(), 200);
    EXPECT_LT(dc.green(), 160);

    // A pan and a cursor move draw nothing of the slide again.
    const int renders = slide->renderCount();
    list->cursorUpdate(0.5, 0.5);
    list->setViewedRegion(-10, -10, 75, 75);
    p.settle();
    EXPECT_EQ(slide->renderCount(), renders);
    EXPECT_NE(slide->position(), QPointF(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Screens, PresentationUi,
                         testing::Values(Layout{"phone", 360, 640}, Layout{"tablet-landscape", 1280, 800}),
                         [](const auto& i) {
                             std::string n = i.param.name;
                             // A hyphen is not allowed in a test name. Only this copy changes; the
                             // screenshot's file name keeps the hyphen.
                             std::replace(n.begin(), n.end(), '-', '_');
                             return n;
                         });
