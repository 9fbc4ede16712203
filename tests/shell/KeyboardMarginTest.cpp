#include <gtest/gtest.h>

#include <QRectF>

#include "core/shell/MainParts.h"

// The input method's keyboard rectangle is in window coordinates, the layout's units: the margin
// is its height as given, whatever the screen's pixel ratio.
TEST(KeyboardMargin, TheKeyboardsHeightWhileItShows) {
    const struct {
        const char* what;
        bool shown;
        QRectF keyboard;
        double margin;
    } rows[] = {
        {"phone, docked keyboard", true, {0, 400, 360, 240}, 240},
        {"a fractional height stays as it is", true, {0, 412.5, 411, 227.5}, 227.5},
        {"hidden: the rectangle left behind does not count", false, {0, 400, 360, 240}, 0},
        {"shown without a geometry yet", true, {}, 0},
        {"a rectangle with no height", true, {0, 640, 360, 0}, 0},
    };
    MainParts parts;
    for (const auto& row : rows)
        EXPECT_DOUBLE_EQ(parts.keyboardMargin(row.shown, row.keyboard), row.margin) << row.what;
}
