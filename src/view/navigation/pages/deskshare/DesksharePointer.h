#pragma once

#include <QPointF>
#include <QRectF>
#include <cmath>
#include <optional>

// Where the presenter's pointer goes over the fitted picture. The player fits the stream into
// its box with the aspect ratio kept, so the picture fills either the box's height or its width;
// the scale is read from the side that fills. A location outside the picture is held at its edge.
struct DesksharePointer {
    // surface: the picture on screen; boxHeight: the height of the box it was fitted into;
    // streamWidth/Height: the stream's own size; (x, y): pixels of the stream. None when the
    // sizes give no scale (a size of 0 or no number), or the location is no number.
    static std::optional<QPointF> place(const QRectF& surface, double boxHeight, double streamWidth,
                                        double streamHeight, double x, double y) {
        const auto usable = [](double v) { return std::isfinite(v) && v > 0; };
        if (!usable(streamWidth) || !usable(streamHeight) || !usable(surface.width()) || !usable(surface.height()))
            return std::nullopt;
        if (!std::isfinite(x) || !std::isfinite(y)) return std::nullopt;
        const double f =
            surface.height() == boxHeight ? streamHeight / surface.height() : streamWidth / surface.width();
        return QPointF(surface.x() + along(x / f, x, surface.width()), surface.y() + along(y / f, y, surface.height()));
    }

private:
    static double along(double scaled, double raw, double extent) {
        if (raw <= 0) return 0;
        return scaled > extent ? extent : scaled;
    }
};
