#pragma once

#include <QtQml/qqmlregistration.h>
#include <QQuickPaintedItem>
#include <vector>

#include "model/whiteboard/DrawingElement.h"

class QPainter;

// Paints drawing records in the order given, in its own coordinates, with nothing of its own
// (no background), so that what lies beneath shows through.
void paintDrawingElements(QPainter& painter, const std::vector<DrawingElementPtr>& elements);

// A transparent item that holds drawing records and paints them: the cursor dot's layer on the
// presentation page's viewport, and the whiteboard canvas's painter.
class DrawingLayer : public QQuickPaintedItem, public IDrawingGroup {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit DrawingLayer(QQuickItem* parent = nullptr);

    double width() const override { return QQuickItem::width(); }
    double height() const override { return QQuickItem::height(); }
    // Drawers ask before they add or remove, also when they only rewrite a record already
    // here: asking is what tells the layer to paint again.
    bool containsElement(const DrawingElementPtr& e) const override;
    DrawingElementPtr addElement(const DrawingElementPtr& e) override;
    DrawingElementPtr removeElement(const DrawingElementPtr& e) override;
    void removeAllElements();
    const std::vector<DrawingElementPtr>& elements() const { return elements_; }

    void paint(QPainter* painter) override;

protected:
    // The canvas is as large as the whole fitted page, which a deep zoom from the server makes
    // huge: the texture is capped like the slide picture's and the painting scaled into it.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    std::vector<DrawingElementPtr> elements_;
};
