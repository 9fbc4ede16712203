/*
 * Renders an icon when its name or density class changes and keeps the bitmap for painting. Both
 * setters go through reload, which updates the status and asks for a repaint.
 */
#include "view/skins/IconImage.h"

#include <QPainter>

#include "view/skins/IconRenderer.h"

int IconImage::defaultDensityClass_ = 160;

IconImage::IconImage(QQuickItem* parent) : QQuickPaintedItem(parent), densityClass_(defaultDensityClass_) {
    setAntialiasing(true);
}

void IconImage::setName(const QString& n) {
    if (n == name_) return;
    name_ = n;
    reload();
    emit nameChanged();
}

void IconImage::setDensityClass(int c) {
    if (c == densityClass_) return;
    densityClass_ = c;
    reload();
    emit densityClassChanged();
}

void IconImage::reload() {
    bitmap_ = name_.isEmpty() ? QImage() : IconRenderer::render(name_, densityClass_);
    const Status s = name_.isEmpty() ? Null : bitmap_.isNull() ? Error : Ready;
    if (s != status_) {
        status_ = s;
        emit statusChanged();
    }
    // Needed even when the status stays Ready, since the bitmap may be another one.
    update();
}

void IconImage::paint(QPainter* painter) {
    if (bitmap_.isNull()) return;
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    const QSizeF box = size();
    // Keeps the icon square and centred: a 100 by 40 box draws it 40 wide at x 30.
    const double side = std::min(box.width(), box.height());
    painter->drawImage(QRectF((box.width() - side) / 2, (box.height() - side) / 2, side, side), bitmap_);
}
