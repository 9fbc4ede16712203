/*
 * Draws an icon's SVG into a square bitmap sized from its name and a density class. renderDrawable
 * only splits its path and passes the parts to render, where a bad name, class or file ends in a
 * null image.
 */
#include "view/skins/IconRenderer.h"

#include <QPainter>
#include <QRegularExpression>
#include <QSvgRenderer>

#include "core/runtime/CustomRuntimeDPIProvider.h"

int IconRenderer::nominalSize(const QString& name) {
    static const QRegularExpression suffix(QStringLiteral("_(\\d{1,3})dip$"));
    const auto m = suffix.match(name);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QImage IconRenderer::render(const QString& name, int densityClass) {
    // Names are file names of our own folder, never paths.
    static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!valid.match(name).hasMatch() || CustomRuntimeDPIProvider::bucketName(densityClass).isEmpty()) return {};
    const int dip = nominalSize(name);
    if (dip <= 0) return {};
    QSvgRenderer svg(kFolder + '/' + name + QStringLiteral(".svg"));
    if (!svg.isValid()) return {};
    // Multiplies before dividing, as this is integer arithmetic: 32 at class 240 is 7680 / 160 =
    // 48. A fraction is cut off.
    const int px = dip * densityClass / CustomRuntimeDPIProvider::kBaseline;
    QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, px, px));
    p.end();
    // A copy without the paint engine that drew it: the image may live on in caches.
    return image.copy();
}

QImage IconRenderer::renderDrawable(const QString& path) {
    const int slash = path.indexOf('/');
    // Only the first slash splits the path; a second one would stay in the name and fail the check
    // in render.
    if (slash < 0) return {};
    return render(path.mid(slash + 1), CustomRuntimeDPIProvider::classOfBucket(path.left(slash)));
}
