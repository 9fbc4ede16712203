#pragma once
// What a slide holds its document through: the bytes go in, a scalable picture comes out.
// Nothing in a document is run; only its drawing is kept.

#include <QByteArray>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;

class ISlideRenderer {
public:
    virtual ~ISlideRenderer() = default;
    // Reads a document; false (with error()) when it cannot be rendered.
    virtual bool load(const QByteArray& bytes) = 0;
    virtual bool loaded() const = 0;
    // The document's own size in pixels; empty before a successful load.
    virtual QSizeF naturalSize() const = 0;
    // Draws the picture scaled into the target rectangle (in the painter's coordinates).
    virtual void paint(QPainter* painter, const QRectF& target) const = 0;
    virtual QString error() const = 0;
};
