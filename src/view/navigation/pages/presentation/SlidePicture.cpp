/*
 * Draws a slide's document into an image on the GUI thread and hands that image to the scene graph
 * as a texture. A new slide, size, pixel ratio or window leads to invalidate(), which schedules
 * both stages: updatePolish() repaints the image if it is out of date, then updatePaintNode()
 * uploads it. imageChanged_ carries the news from the first stage to the second.
 */
#include "view/navigation/pages/presentation/SlidePicture.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <algorithm>
#include <cmath>

// Without this flag Qt Quick does not call updatePaintNode().
SlidePicture::SlidePicture(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents, true); }

void SlidePicture::setSlide(const SlidePtr& slide) {
    slide_ = slide && slide->loaded() && slide->SWFFile() ? slide : nullptr;
    // Forces a redraw even when the new slide is shown at the same size and ratio as the last one.
    newDocument_ = static_cast<bool>(slide_);
    // The slide's renderer has already read the document: the picture is ready to be fitted,
    // and the fit's size is the one it is first drawn at.
    if (slide_) QMetaObject::invokeMethod(this, &SlidePicture::rendered, Qt::QueuedConnection);
    invalidate();
}

QSizeF SlidePicture::naturalSize() const { return slide_ ? slide_->SWFFile()->naturalSize() : QSizeF(); }

// A 3000 by 1500 item at ratio 2 needs 6000 by 3000, which is scaled to 4096 by 2048, keeping the
// proportions. The lower bound of 1 stops a very thin side from being floored to nothing.
QSize SlidePicture::textureSize(const QSizeF& itemSize, qreal ratio) {
    double w = std::round(std::max(0.0, itemSize.width()) * ratio);
    double h = std::round(std::max(0.0, itemSize.height()) * ratio);
    const double side = std::max(w, h);
    if (side > MAX_TEXTURE_SIDE) {
        w = std::max(1.0, std::floor(w * MAX_TEXTURE_SIDE / side));
        h = std::max(1.0, std::floor(h * MAX_TEXTURE_SIDE / side));
    }
    return QSize(static_cast<int>(w), static_cast<int>(h));
}

qreal SlidePicture::ratio() const { return window() ? window()->effectiveDevicePixelRatio() : 1.0; }

void SlidePicture::invalidate() {
    polish();
    update();
}

void SlidePicture::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) invalidate();
}

void SlidePicture::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemDevicePixelRatioHasChanged || change == ItemSceneChange) invalidate();
}

// Drawn on the GUI thread before the frame, so the renderer (owned by the slide) is never
// touched from the render thread.
void SlidePicture::updatePolish() {
    const QSize size = slide_ ? textureSize(QSizeF(width(), height()), ratio()) : QSize();
    const qreal r = ratio();
    if (!slide_ || size.isEmpty()) {
        if (!image_.isNull()) {
            image_ = QImage();
            imageChanged_ = true;
        }
        // Forgetting the size makes an item that shrinks to nothing and then returns to its old
        // size draw again.
        imageFor_ = QSize();
    } else if (newDocument_ || size != imageFor_ || r != ratioFor_) {
        QImage img(size, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            // The inner scope ends the painter before the image is moved away.
            QPainter p(&img);
            p.setRenderHint(QPainter::Antialiasing);
            slide_->SWFFile()->paint(&p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        image_ = std::move(img);
        imageFor_ = size;
        ratioFor_ = r;
        imageChanged_ = true;
        ++renderCount_;
        newDocument_ = false;
    }
    update();
}

QSGNode* SlidePicture::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* node = static_cast<QSGImageNode*>(old);
    if (image_.isNull()) {
        delete node;
        return nullptr;
    }
    if (!node) {
        node = window()->createImageNode();
        // The node deletes its old texture when it is given a new one, and the last one when it is
        // destroyed itself.
        node->setOwnsTexture(true);
        // A fresh node has no texture, even if this image was already uploaded for an earlier
        // node.
        imageChanged_ = true;
    }
    if (imageChanged_) {
        node->setTexture(window()->createTextureFromImage(image_));
        imageChanged_ = false;
    }
    node->setFiltering(QSGTexture::Linear);
    // The texture is stretched over the whole item, which is how a capped one still fills it.
    node->setRect(boundingRect());
    return node;
}
