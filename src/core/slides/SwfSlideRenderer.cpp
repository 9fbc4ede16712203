/*
 * Keeps the picture that the SWF loader makes from a document's bytes and answers size and paint
 * requests from it; without a picture the size is an invalid QSizeF and painting does nothing.
 */
#include "core/slides/SwfSlideRenderer.h"

#include "qv/swf/Picture.h"

SwfSlideRenderer::SwfSlideRenderer() = default;
SwfSlideRenderer::~SwfSlideRenderer() = default;

bool SwfSlideRenderer::load(const QByteArray& bytes) {
    auto result = qv::swf::load(bytes);
    picture_ = std::move(result.picture);
    error_ = picture_ ? QString() : result.error;
    return picture_ != nullptr;
}

bool SwfSlideRenderer::loaded() const { return picture_ != nullptr; }

QSizeF SwfSlideRenderer::naturalSize() const { return picture_ ? picture_->naturalSize() : QSizeF(); }

void SwfSlideRenderer::paint(QPainter* painter, const QRectF& target) const {
    if (picture_) picture_->paint(painter, target);
}

QString SwfSlideRenderer::error() const { return error_; }
