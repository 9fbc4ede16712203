#pragma once

#include <QtQml/qqmlregistration.h>
#include <QImage>
#include <QQuickItem>

#include "model/presentation/Slide.h"

// The slide picture: draws a loaded slide's document into a texture at the window's pixel
// ratio. The texture is drawn again only when the slide, the item's size or the ratio changes;
// moving the item (a pan) reuses it.
class SlidePicture : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT

public:
    // The largest side of the texture, in device pixels: a deep zoom is drawn at this size and
    // scaled up rather than asking the GPU for a texture it may refuse.
    static constexpr int MAX_TEXTURE_SIDE = 4096;

    explicit SlidePicture(QQuickItem* parent = nullptr);

    // Null clears the picture.
    void setSlide(const SlidePtr& slide);
    SlidePtr slide() const { return slide_; }
    QSizeF naturalSize() const;
    // How many times the document has been drawn into a texture.
    int renderCount() const { return renderCount_; }

    // The texture's size in device pixels for an item size and ratio.
    static QSize textureSize(const QSizeF& itemSize, qreal ratio);

signals:
    // A new document is ready to be fitted.
    void rendered();

protected:
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    void updatePolish() override;
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void invalidate();
    qreal ratio() const;

    SlidePtr slide_;
    QImage image_;
    QSize imageFor_;
    qreal ratioFor_ = 0;
    bool newDocument_ = false;
    bool imageChanged_ = false;
    int renderCount_ = 0;
};
