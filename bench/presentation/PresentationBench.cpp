// The slide picture in an offscreen window of 1280x720: the first paint of a corpus slide (its
// texture drawn and shown) at ratio 1 and 2, beside a cursor move (the dot redrawn) and a pan
// (the picture moved), in ms per frame. Each frame is finished by a window grab, which every
// case pays alike; an empty frame is the reference, and each figure prints with its ratio to
// it and to the first paint. A pan and a cursor move must not draw the slide again: the bench
// fails if they do. --quick runs each case once (the smoke test).
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include "core/slides/SwfSlideRenderer.h"
#include "model/presentation/CursorIndicator.h"
#include "model/presentation/Slide.h"
#include "view/navigation/pages/presentation/SlidePicture.h"
#include "view/navigation/pages/presentation/whiteboard/DrawingLayer.h"

namespace {

QString corpusDocument() {
    if (const char* env = std::getenv("QV_SWF_CORPUS"))
        return QString::fromLocal8Bit(env) + QStringLiteral("/simple_shapes-overlaps/document.swf");
    QDir dir(QStringLiteral(QV_SOURCE_DIR));
    for (int up = 0; up < 4; ++up) {
        const QString f = dir.absoluteFilePath(QStringLiteral("shared/swf-corpus/simple_shapes-overlaps/document.swf"));
        if (QFile::exists(f)) return f;
        if (!dir.cdUp()) break;
    }
    return QString();
}

SlidePtr loadSlide(const QByteArray& bytes) {
    auto s = std::make_shared<Slide>(1, QString(), QString(), QString(), true, 0, 0, 100, 100,
                                     std::make_unique<SwfSlideRenderer>());
    s->setSwfSource(bytes);
    return s->loaded() ? s : nullptr;
}

struct Scene {
    QQuickWindow window;
    SlidePicture* picture;
    DrawingLayer* dots;
    CursorIndicator cursor;

    Scene() {
        window.resize(1280, 720);
        picture = new SlidePicture(window.contentItem());
        picture->setSize(QSizeF(1280, 720));
        dots = new DrawingLayer(window.contentItem());
        dots->setSize(QSizeF(1280, 720));
        window.show();
    }
    void frame() { (void)window.grabWindow(); }
};

// Mean ms per run of the step followed by one frame.
double timeFrames(Scene& s, int runs, const std::function<void(int)>& step) {
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < runs; ++i) {
        step(i);
        s.frame();
    }
    return double(t.nsecsElapsed()) / 1e6 / runs;
}

}  // namespace

// One ratio per process: the ratio is the platform's scale factor, fixed when the application
// starts.
int runOne(int argc, char** argv, bool quick) {
    QGuiApplication app(argc, argv);
    const double ratio = qEnvironmentVariableIsSet("QT_SCALE_FACTOR") ? qgetenv("QT_SCALE_FACTOR").toDouble() : 1.0;
    QFile f(corpusDocument());
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "the SWF corpus (shared/swf-corpus) was not found; set QV_SWF_CORPUS\n");
        return 1;
    }
    const QByteArray bytes = f.readAll();
    const int runs = quick ? 1 : 30;
    Scene s;
    s.frame();
    const double empty = timeFrames(s, runs, [&](int) { s.dots->update(); });
    const double first = timeFrames(s, runs, [&](int) { s.picture->setSlide(loadSlide(bytes)); });
    const int renders = s.picture->renderCount();
    const double cursor = timeFrames(s, runs, [&](int i) { s.cursor.draw(*s.dots, 0.1 + 0.8 * (i % 10) / 10.0, 0.5); });
    const double pan = timeFrames(s, runs, [&](int i) { s.picture->setPosition(QPointF(-(i % 20), -(i % 10))); });
    const bool redrawn = s.picture->renderCount() != renders;
    const QSize tex = SlidePicture::textureSize(QSizeF(1280, 720), s.window.effectiveDevicePixelRatio());
    std::printf(
        "ratio %.0f (texture %dx%d): empty frame %.2f ms (reference); first paint %.2f ms (%.1fx); "
        "cursor move %.2f ms (%.2fx of first paint); pan %.2f ms (%.2fx of first paint)%s\n",
        ratio, tex.width(), tex.height(), empty, first, first / empty, cursor, cursor / first, pan, pan / first,
        redrawn ? "  FAILED: the slide was drawn again" : "");
    std::fflush(stdout);
    return redrawn || renders < runs ? 1 : 0;
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool quick = argc > 1 && std::strcmp(argv[1], "--quick") == 0;
    if (qEnvironmentVariableIsSet("QV_BENCH_CHILD")) return runOne(argc, argv, quick);
    int failures = 0;
    for (const char* ratio : {"1", "2"}) {
        const std::string cmd =
            std::string("QV_BENCH_CHILD=1 QT_SCALE_FACTOR=") + ratio + " '" + argv[0] + "'" + (quick ? " --quick" : "");
        failures += std::system(cmd.c_str()) != 0;
    }
    return failures ? 1 : 0;
}
