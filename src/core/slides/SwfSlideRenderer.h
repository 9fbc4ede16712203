#pragma once
// A slide's document drawn by our own SWF renderer: only the first frame's drawing is kept,
// nothing in the document runs and nothing it names is fetched.

#include "model/presentation/ISlideRendererFactory.h"

#include <memory>

namespace qv::swf {
class Picture;
}

class SwfSlideRenderer : public ISlideRenderer {
public:
    SwfSlideRenderer();
    ~SwfSlideRenderer() override;

    // A document that cannot be rendered leaves the renderer empty, never showing an older one.
    bool load(const QByteArray& bytes) override;
    bool loaded() const override;
    QSizeF naturalSize() const override;
    void paint(QPainter* painter, const QRectF& target) const override;
    QString error() const override;

private:
    std::shared_ptr<const qv::swf::Picture> picture_;
    QString error_;
};

class SwfSlideRendererFactory : public ISlideRendererFactory {
public:
    std::unique_ptr<ISlideRenderer> makeRenderer() override { return std::make_unique<SwfSlideRenderer>(); }
};
