// Parse and paint time per document, painted at 1280x720. Hostile documents that the painting
// budget still accepts are timed too, each against the written slide in the same run: that
// ratio is the bound the budget keeps on painting time.

#include "SwfWriter.h"
#include "TestDocuments.h"
#include "qv/swf/Picture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

using namespace qv::swf::test;

namespace {

// Gathers slide documents by name, from a generator, from a corpus directory if there is one, and
// from families of costly documents grown until the loader refuses them. The costly ones are first
// painted and printed as a table against the written slide. Then all documents go into one map,
// and each is registered at run time as a parse and a paint benchmark, because the set is not
// known until the corpus has been read. Painting helpers expect documents that load, which the
// growing step guarantees for the costly ones.
constexpr int T = 20;

std::map<std::string, QByteArray> documents() {
    std::map<std::string, QByteArray> docs;
    docs["written-slide"] = sampleSlide();
    // An empty variable counts as unset and leads to the search below.
    QString root = QString::fromLocal8Bit(std::getenv("QV_SWF_CORPUS") ? std::getenv("QV_SWF_CORPUS") : "");
    if (root.isEmpty()) {
        QDir dir(QStringLiteral(QV_SOURCE_DIR));
        // Looks in the source directory and up to three of its parents.
        for (int up = 0; up < 4 && root.isEmpty(); ++up) {
            if (QDir(dir.absoluteFilePath(QStringLiteral("shared/swf-corpus"))).exists())
                root = dir.absoluteFilePath(QStringLiteral("shared/swf-corpus"));
            if (!dir.cdUp()) break;
        }
    }
    // With no corpus found, the written slide is the sole entry. Directories lacking a readable
    // document.swf are left out silently.
    if (!root.isEmpty())
        for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile f(root + QLatin1Char('/') + name + QStringLiteral("/document.swf"));
            if (f.open(QIODevice::ReadOnly)) docs[name.toStdString()] = f.readAll();
        }
    return docs;
}

void parse(benchmark::State& state, QByteArray doc) {
    for (auto _ : state) {
        // The result is local to the iteration, so freeing the picture is timed along with loading
        // it.
        auto r = qv::swf::load(doc);
        if (!r.picture) {
            // After SkipWithError the loop must be left at once, hence the return.
            state.SkipWithError(qPrintable(r.error));
            return;
        }
        benchmark::DoNotOptimize(r.picture.get());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * doc.size());
}

void paint(benchmark::State& state, QByteArray doc) {
    // Loaded once outside the loop, so painting alone is timed.
    const auto r = qv::swf::load(doc);
    if (!r.picture) {
        state.SkipWithError(qPrintable(r.error));
        return;
    }
    QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // A new painter per iteration, ended explicitly, since an image can have one active
        // painter at a time.
        QPainter p(&img);
        r.picture->paint(&p, QRectF(0, 0, 1280, 720));
        p.end();
        benchmark::ClobberMemory();
    }
    state.counters["ops"] = double(r.picture->opCount());
}

// The costliest document of a family that loads at the default limits, stepping its size up.
QByteArray costliestAccepted(const std::function<QByteArray(int)>& make, int from, int step) {
    // Tries at most 200 sizes and stops at the first refusal, keeping the document before it: from
    // 4 in steps of 2, a refusal at 10 returns the one for 8. If the very first size is refused
    // the result is empty; if none is, it is the last one tried.
    QByteArray last;
    for (int n = from; n < from + 200 * step; n += step) {
        QByteArray doc = make(n);
        if (!qv::swf::load(doc).picture) break;
        last = std::move(doc);
    }
    return last;
}

std::map<std::string, QByteArray> hostileDocuments() {
    std::map<std::string, QByteArray> docs;
    docs["hostile-wide-pen"] = costliestAccepted([](int n) { return wideStrokes(65535, n, 1, 1); }, 2, 1);
    // Integer division sets the third argument: n = 2 gives 640, n = 3 gives 426.
    docs["hostile-wide-pen-across"] =
        costliestAccepted([](int n) { return wideStrokes(20000, n, 1280 / n, 720); }, 2, 1);
    docs["hostile-edit-boxes"] = costliestAccepted([](int n) { return editBoxes(n, 4000); }, 1, 1);
    docs["hostile-long-text"] = costliestAccepted([](int n) { return editBoxes(n, 400, 20000); }, 1, 1);
    docs["hostile-tall-edges"] = costliestAccepted([](int n) { return tallFillEdges(n); }, 4, 2);
    // Drops families whose smallest document was already refused. The callers use the loaded
    // picture without a null check, so an empty entry must not get through.
    for (auto it = docs.begin(); it != docs.end();) it = it->second.isEmpty() ? docs.erase(it) : std::next(it);
    return docs;
}

// Requires a document that loads. The best of three paints is kept, because interruptions can only
// make a paint slower.
double paintMs(const QByteArray& doc) {
    const auto r = qv::swf::load(doc);
    QImage img(1280, 720, QImage::Format_ARGB32_Premultiplied);
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer t;
        t.start();
        QPainter p(&img);
        r.picture->paint(&p, QRectF(0, 0, 1280, 720));
        p.end();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    // The final 0 keeps a platform the user has already chosen. It must be set before
    // QGuiApplication reads it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    // This table is computed before the benchmark flags are parsed, so it prints even when a
    // filter selects other benchmarks.
    const auto hostile = hostileDocuments();
    const double reference = paintMs(sampleSlide());
    std::printf("written slide painted at 1280x720 in %.1f ms\n", reference);
    for (const auto& [name, bytes] : hostile) {
        const double ms = paintMs(bytes);
        // The document is loaded again just for its cost, shown in millions: 2500000 prints as
        // 2.5M.
        std::printf("%-28s %6lld bytes, cost %6.1fM, painted in %7.1f ms: %5.1f x the written slide\n", name.c_str(),
                    static_cast<long long>(bytes.size()), qv::swf::load(bytes).picture->paintCost() / 1e6, ms,
                    ms / reference);
    }
    auto all = documents();
    // insert() keeps an existing key, so a corpus directory of the same name would win over a
    // costly document.
    all.insert(hostile.begin(), hostile.end());
    // Colour-transformed bitmaps are converted pixel by pixel at load.
    all["colour-transformed-bitmaps"] = colourTransformedCopies(1024, 3);
    for (const auto& [name, bytes] : all) {
        // Each registration hands the document on as an extra argument to the benchmark function.
        benchmark::RegisterBenchmark(("parse/" + name).c_str(), parse, bytes)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("paint1280x720/" + name).c_str(), paint, bytes)->Unit(benchmark::kMicrosecond);
    }
    // Takes the library's own flags out of argv and must come before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
