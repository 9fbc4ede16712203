// render-slide INPUT.swf OUTPUT.png [--width W] [--height H]
// Renders a slide document with the client's own slide renderer and prints one JSON line.

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/slides/SwfSlideRenderer.h"

namespace {

constexpr int kMaxSide = 16384;  // for --width and --height
// The picture drawn is at most 4096 x 4096 pixels (64 MiB); a larger size asked for, or a
// frame larger than that, is scaled down to fit, keeping its aspect ratio.
constexpr double kMaxPixels = 4096.0 * 4096.0;
// Limits each side on its own, as the pixel limit alone would let a long strip through: 16384 x
// 1024 is exactly 4096 x 4096 pixels, yet is cut to 4096 x 256.
constexpr double kMaxOutputSide = 4096;

int fail(const QString& error) {
    const QJsonObject out{{"ok", false}, {"error", error}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 1;
}

// Writes to out only on success. Text such as "12px" fails the conversion, and 0 is refused, which
// leaves 0 free to mean "not given" in main.
bool parseSide(const QString& text, int& out) {
    bool ok = false;
    const int v = text.toInt(&ok);
    if (!ok || v < 1 || v > kMaxSide) return false;
    out = v;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // The tool draws into an image and never opens a window.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this object is constructed, so the variable has to be
    // set before it. A value already in the environment is kept.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);

    QStringList positional;
    int width = 0, height = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == "--width" || a == "--height") {
            if (i + 1 >= args.size()) return fail(a + " needs a value");
            // The conditional yields a reference, so parseSide fills the chosen variable itself.
            // The name a still refers to the option after the index moves on, which the error
            // message relies on.
            if (!parseSide(args[++i], a == "--width" ? width : height))
                return fail(a + " takes a whole number from 1 to " + QString::number(kMaxSide));
        } else if (a.startsWith("--")) {
            return fail("unknown option " + a);
        } else {
            positional << a;
        }
    }
    if (positional.size() != 2) return fail("usage: render-slide INPUT.swf OUTPUT.png [--width W] [--height H]");

    QFile in(positional[0]);
    if (!in.open(QIODevice::ReadOnly)) return fail("cannot read " + positional[0] + ": " + in.errorString());
    const QByteArray bytes = in.readAll();

    QElapsedTimer timer;
    // Times loading and painting, but neither reading the input nor writing the PNG.
    timer.start();
    SwfSlideRenderer renderer;
    if (!renderer.load(bytes)) return fail(renderer.error());
    const QSizeF natural = renderer.naturalSize();
    // Also keeps the divisions below away from zero.
    if (natural.width() < 1 || natural.height() < 1) return fail("cannot render: empty frame");

    // With both sides given, the smaller ratio wins so that the picture fits the box: 800 x 600
    // into 1600 x 900 gives min(2, 1.5) = 1.5, hence 1200 x 900. With one side given, the other
    // follows the aspect ratio; with none, the natural size stays.
    double scale = 1.0;
    if (width && height)
        scale = std::min(width / natural.width(), height / natural.height());
    else if (width)
        scale = width / natural.width();
    else if (height)
        scale = height / natural.height();
    double outW = natural.width() * scale, outH = natural.height() * scale;
    // The 1.0 in the list means this step never enlarges. For 8192 x 2048 the factors are 1, 0.5,
    // 2 and 1, so the result is 4096 x 1024.
    const double shrink =
        std::min({1.0, kMaxOutputSide / outW, kMaxOutputSide / outH, std::sqrt(kMaxPixels / (outW * outH))});
    outW *= shrink;
    outH *= shrink;
    // Rounding can reach 0 for a thin frame: 1000 x 1 at width 100 gives a height of 0.1, which
    // the clamp raises to 1 so that the image is not null.
    const int w = std::clamp(int(std::lround(outW)), 1, int(kMaxOutputSide));
    const int h = std::clamp(int(std::lround(outH)), 1, int(kMaxOutputSide));

    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so parts the slide leaves unpainted would otherwise
    // show garbage.
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is read for saving.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.paint(&painter, QRectF(0, 0, w, h));
    }
    const qint64 ms = timer.elapsed();
    // The format is named, so the output is PNG whatever the file's extension.
    if (!image.save(positional[1], "PNG")) return fail("cannot write " + positional[1]);

    // The sizes reported are those of the frame before scaling, not those of the written image.
    const QJsonObject out{
        {"ok", true}, {"naturalWidth", natural.width()}, {"naturalHeight", natural.height()}, {"ms", ms}};
    std::printf("%s\n", QJsonDocument(out).toJson(QJsonDocument::Compact).constData());
    return 0;
}
