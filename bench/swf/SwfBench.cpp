// Parse and paint time per document, painted at 1280x720.

#include "SwfWriter.h"
#include "TestDocuments.h"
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

std::map<std::string, QByteArray> documents()
{
    std::map<std::string, QByteArray> docs;
    docs["written-slide"] = sampleSlide();
    QString root = QString::fromLocal8Bit(std::getenv("QV_SWF_CORPUS") ? std::getenv("QV_SWF_CORPUS") : "");
    if (root.isEmpty()) {
        QDir dir(QStringLiteral(QV_SOURCE_DIR));
        for (int up = 0; up < 4 && root.isEmpty(); ++up) {
            if (QDir(dir.absoluteFilePath(QStringLiteral("shared/swf-corpus"))).exists())
                root = dir.absoluteFilePath(QStringLiteral("shared/swf-corpus"));
            if (!dir.cdUp())
                break;
        }
    }
    if (!root.isEmpty())
        for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            QFile f(root + QLatin1Char('/') + name + QStringLiteral("/document.swf"));
            if (f.open(QIODevice::ReadOnly))
                docs[name.toStdString()] = f.readAll();
        }
    return docs;
}

void parse(benchmark::State& state, QByteArray doc)
{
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

void paint(benchmark::State& state, QByteArray doc)
{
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

} // namespace

int main(int argc, char** argv)
{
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
