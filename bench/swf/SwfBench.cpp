// Parse and paint time per document, painted at 1280x720.

#include "SwfWriter.h"
#include "qv/swf/Picture.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <string>

using namespace qv::swf::test;

namespace {

constexpr int T = 20;

// A page as an office converter writes one: a title and body text in glyph outlines, a few
// filled and outlined shapes, a photo-sized bitmap.
QByteArray slideLike() {
    SwfWriter doc(10, 960, 720);
    doc.background(Qt::white);
    // A font of 26 glyphs, each a rounded blob of curves, so text costs what real glyphs cost.
    BitWriter font;
    font.u16(1);
    std::vector<QByteArray> glyphs;
    for (int g = 0; g < 26; ++g) {
        ShapeWriter s(1);
        s.circle(300 + g * 5, -400, 250 + g * 3, 1);
        s.circle(300 + g * 5, -400, 120, 1);
        glyphs.push_back(s.glyph());
    }
    int offset = int(glyphs.size()) * 2;
    for (const auto& g : glyphs) {
        font.u16(offset);
        offset += int(g.size());
    }
    for (const auto& g : glyphs) font.bytes(g);
    doc.tag(10, font.data());

    BitWriter text;
    text.u16(2);
    text.rect(0, 960 * T, 0, 720 * T);
    text.matrix();
    text.u8(5);
    text.u8(10);
    for (int line = 0; line < 24; ++line) {
        text.u8(0x80 | 0x08 | 0x04 | 0x03);
        text.u16(1);
        text.rgb(QColor(20, 20, 60));
        text.u16(40 * T);
        text.u16((80 + line * 26) * T);
        text.u16(line == 0 ? 40 * T : 18 * T);
        text.u8(60);
        for (int c = 0; c < 60; ++c) {
            text.ub(uint32_t((c * 7 + line) % 26), 5);
            text.sb(line == 0 ? 26 * T / 2 : 13 * T, 10);
        }
        text.align();
    }
    text.u8(0);
    doc.tag(11, text.data());

    ShapeWriter shapes(3);
    const int grad =
        shapes.gradient(0x10, {{0, QColor(30, 90, 200)}, {255, QColor(200, 230, 255)}}, 0.5, 480 * T, 20 * T);
    const int outline = shapes.line(2 * T, QColor(60, 60, 60));
    shapes.rect(0, 0, 960 * T, 40 * T, grad, outline);
    for (int i = 0; i < 12; ++i)
        shapes.circle((600 + (i % 4) * 90) * T, (400 + (i / 4) * 90) * T, 40 * T,
                      shapes.solid(QColor(40 * (i % 6), 120, 200 - 10 * i, 200)));
    doc.tag(32, shapes.body(3, QRect(0, 0, 960 * T, 720 * T)));

    QImage photo(256, 256, QImage::Format_ARGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) photo.setPixel(x, y, qRgb(x, y, (x * y) >> 8));
    doc.tag(21, [&] {
        BitWriter w;
        w.u16(4);
        w.bytes(jpegBytes(photo, 85));
        return w.data();
    }());
    ShapeWriter pic(3);
    pic.rect(0, 0, 256 * T, 256 * T, pic.bitmap(0x41, 4, T, 0, 0));
    doc.tag(32, pic.body(5, QRect(0, 0, 256 * T, 256 * T)));

    doc.place(1, 3);
    doc.place(2, 2);
    doc.place(3, 5, 60 * T, 400 * T);
    return doc.finish(Compression::Zlib);
}

std::map<std::string, QByteArray> documents() {
    std::map<std::string, QByteArray> docs;
    docs["written-slide"] = slideLike();
    QString root = QString::fromLocal8Bit(std::getenv("QV_SWF_CORPUS") ? std::getenv("QV_SWF_CORPUS") : "");
    if (root.isEmpty()) {
        QDir dir(QStringLiteral(QV_SOURCE_DIR));
        for (int up = 0; up < 4 && root.isEmpty(); ++up) {
            if (QDir(dir.absoluteFilePath(QStringLiteral("shared/swf-corpus"))).exists())
                root = dir.absoluteFilePath(QStringLiteral("shared/swf-corpus"));
            if (!dir.cdUp()) break;
        }
    }
    if (!root.isEmpty())
        for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile f(root + QLatin1Char('/') + name + QStringLiteral("/document.swf"));
            if (f.open(QIODevice::ReadOnly)) docs[name.toStdString()] = f.readAll();
        }
    return docs;
}

void parse(benchmark::State& state, QByteArray doc) {
    for (auto _ : state) {
        auto r = qv::swf::load(doc);
        if (!r.picture) {
            state.SkipWithError(qPrintable(r.error));
            return;
        }
        benchmark::DoNotOptimize(r.picture.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * doc.size());
}

void paint(benchmark::State& state, QByteArray doc) {
    const auto r = qv::swf::load(doc);
    if (!r.picture) {
        state.SkipWithError(qPrintable(r.error));
        return;
    }
    QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        QPainter p(&img);
        r.picture->paint(&p, QRectF(0, 0, 1280, 720));
        p.end();
        benchmark::ClobberMemory();
    }
    state.counters["ops"] = double(r.picture->opCount());
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    for (const auto& [name, bytes] : documents()) {
        benchmark::RegisterBenchmark(("parse/" + name).c_str(), parse, bytes)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("paint1280x720/" + name).c_str(), paint, bytes)->Unit(benchmark::kMicrosecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
