/*
 * Answers image requests from QML by drawing an SVG into a bitmap. requestImage splits the id into
 * class and name, render checks both and draws, and a smaller or larger requested size is met by
 * scaling the result.
 */
#include "view/skins/IconProvider.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "CustomRuntimeDPIProvider.h"

IconProvider::IconProvider(int densityClass) : QQuickImageProvider(QQuickImageProvider::Image), densityClass_(densityClass) {}

// Reads the digits before a closing "dip": "ic_mic_black_32dip" gives 32, a name without that
// ending 0.
int IconProvider::nominalSize(const QString& name) {
    static const QRegularExpression suffix(QStringLiteral("_(\\d{1,3})dip$"));
    const auto m = suffix.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QImage IconProvider::render(const QString& name, int densityClass) {
    // Names are file names of our own folder, never paths.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]+$"));
    // The name goes into a resource path below, so slashes and dots are refused before it is used.
    if (!valid.match(name).hasMatch() || CustomRuntimeDPIProvider::bucketName(densityClass).isEmpty()) return {};
    const int dip = nominalSize(name);
    if (dip <= 0) return {};
    QSvgRenderer svg(kFolder + '/' + name + QStringLiteral(".svg"));
    if (!svg.isValid()) return {};
    const int px = dip * densityClass / CustomRuntimeDPIProvider::kBaseline;
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, px, px));
    return image;
}

QImage IconProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QString name = id;
    int cls = densityClass_;
    // The part before the first slash picks the class; without a slash the provider's own class
    // applies.
    if (const int slash = id.indexOf('/'); slash >= 0) {
        cls = CustomRuntimeDPIProvider::classOfBucket(id.left(slash));
        name = id.mid(slash + 1);
    }
    QImage image = render(name, cls);
    // The aspect ratio is kept, so a square icon asked for at 50 by 20 comes back 20 by 20.
    if (!image.isNull() && requestedSize.isValid() && !requestedSize.isEmpty() && requestedSize != image.size())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size) *size = image.size();
    return image;
}
