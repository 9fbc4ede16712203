// Feeds arbitrary bytes to the SWF reader and paints whatever it accepts.

#include "qv/swf/Picture.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Text fields need a GUI application for fonts.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int qtArgc = 1;
    static char name[] = "swf_fuzzer";
    static char* qtArgv[] = {name, nullptr};
    static QGuiApplication app(qtArgc, qtArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Smaller caps than the client's keep each run short; the limits themselves are what is tested.
    qv::swf::Limits limits;
    limits.maxDecompressedBytes = 4u << 20;
    limits.maxBitmapPixels = 1u << 20;
    limits.maxTotalBitmapPixels = 4u << 20;
    limits.maxDrawItems = 20000;
    limits.maxPathPoints = 200000;
    limits.maxShapeRecords = 200000;
    const auto result =
        qv::swf::load(QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size)), limits);
    if (!result.picture) {
        if (!result.error.startsWith(QStringLiteral("cannot render: "))) std::abort();
        return 0;
    }
    QImage img(64, 48, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    result.picture->paint(&p, QRectF(0, 0, 64, 48));
    return 0;
}
