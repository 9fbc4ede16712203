/*
 * Holds a text record's values and the one drawing element made from them. Position and size stay
 * percentages and become pixels only at drawing time, so a resized canvas needs just another
 * draw().
 */
#pragma once

#include "model/whiteboard/IAnnotation.h"

// A text box: plain text in "Arial", its box in percent of the canvas.
class TextAnnotation : public IAnnotation {
public:
    // Numbers left unset are 0, which is also what a missing number in a record is read as.
    struct Values {
        QString type;
        QString anID;
        QString whiteboardID;
        QString status;
        double fontColor = 0;
        double fontSize = 0;
        // Kept and updated with the record, but the drawing uses fontSize.
        double calcedFontSize = 0;
        QString dataPoints;
        double textBoxHeight = 0;
        double textBoxWidth = 0;
        double x = 0;
        double y = 0;
        QString text;
    };

    static inline const QString FONT_FAMILY = QStringLiteral("Arial");

    explicit TextAnnotation(Values values);

    QString type() const override { return v_.type; }
    QString anID() const override { return v_.anID; }
    QString whiteboardID() const { return v_.whiteboardID; }
    QString status() const override { return v_.status; }
    double color() const override { return v_.fontColor; }
    const Values& values() const { return v_; }

    bool update(const IAnnotation& other) override;
    double denormalize(double value, double size) const override { return value * size / 100; }
    void draw(IWhiteboardCanvas& canvas, double zoom) override;
    void remove(IWhiteboardCanvas& canvas) override;
    std::optional<DrawingElement> geometry(double canvasWidth, double canvasHeight, double zoom) const override;
    DrawingElementPtr element() const override { return element_; }

private:
    Values v_;
    // Null until the first draw(), then the same object from one draw to the next.
    DrawingElementPtr element_;
};
