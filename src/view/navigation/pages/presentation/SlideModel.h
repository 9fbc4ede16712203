#pragma once
// The fit of a slide into the presentation page: the viewport (the window onto the region the
// presenter views) centred in the slide area, and the slide picture's rectangle inside it.
// Plain C++ so the fit can be checked with no display.

#include <cmath>

class SlideCalcUtil {
public:
    static constexpr int MYSTERY_NUM = 2;
    static constexpr double HUNDRED_PERCENT = 100;

    static double calculateViewportX(double viewportWidth, double areaWidth) {
        return viewportWidth == areaWidth ? 0.0 : (areaWidth - viewportWidth) / 2.0;
    }
    static double calculateViewportY(double viewportHeight, double areaHeight) {
        return viewportHeight == areaHeight ? 0.0 : (areaHeight - viewportHeight) / 2.0;
    }
};

class SlideModel {
public:
    // The region's offset counts twice against the whole page, as the presenter's client
    // reports it.
    static constexpr int MYSTERY_NUM = 2;
    static constexpr double HUNDRED_PERCENT = 100;

    double viewportX = 0, viewportY = 0, viewportW = 0, viewportH = 0;
    double loaderX = 0, loaderY = 0, loaderW = 0, loaderH = 0;

    void parentChange(double width, double height) {
        parentW_ = width;
        parentH_ = height;
        viewportW = width;
        viewportH = height;
    }
    void resetForNewSlide(double width, double height) {
        pageOrigW_ = width;
        pageOrigH_ = height;
    }

    double parentWidth() const { return parentW_; }
    double parentHeight() const { return parentH_; }
    double pageOrigWidth() const { return pageOrigW_; }
    double pageOrigHeight() const { return pageOrigH_; }

    // Rounds to the nearest whole number, a half toward +infinity (-2.5 gives -2).
    static double roundHalfUp(double v) { return std::floor(v + 0.5); }

    // The whole fit for a region given in percent of the page. A zero (or unusable) natural
    // size, slide area or region has no geometry: the fit is skipped, the last geometry stays
    // and false comes back.
    bool resetSize(double x, double y, double widthPercent, double heightPercent) {
        if (!usable(pageOrigW_) || !usable(pageOrigH_) || !usable(parentW_) || !usable(parentH_) ||
            !usable(widthPercent) || !usable(heightPercent) || !std::isfinite(x) || !std::isfinite(y))
            return false;
        SlideModel next = *this;
        next.calculateViewportNeededForRegion(widthPercent, heightPercent);
        next.displayViewerRegion(x, y, widthPercent, heightPercent);
        next.calculateViewportXY();
        next.displayPresenterView();
        if (!next.finite()) return false;
        *this = next;
        return true;
    }

    static double zoomFor(double widthPercent, double heightPercent) {
        return 1.0 / std::fmax(widthPercent / HUNDRED_PERCENT, heightPercent / HUNDRED_PERCENT);
    }

    void calculateViewportNeededForRegion(double widthPercent, double heightPercent) {
        const double rw = pageOrigW_ * (widthPercent / HUNDRED_PERCENT);
        const double rh = pageOrigH_ * (heightPercent / HUNDRED_PERCENT);
        if (parentW_ < parentH_) {
            viewportW = parentW_;
            viewportH = rh / rw * parentW_;
            if (parentH_ < viewportH) {
                viewportH = parentH_;
                viewportW = rw * viewportH / rh;
            }
        } else {
            viewportH = parentH_;
            viewportW = rw / rh * parentH_;
            if (parentW_ < viewportW) {
                viewportW = parentW_;
                viewportH = rh * viewportW / rw;
            }
        }
    }
    void displayViewerRegion(double x, double y, double widthPercent, double heightPercent) {
        calcPageW_ = viewportW / (widthPercent / HUNDRED_PERCENT);
        calcPageH_ = viewportH / (heightPercent / HUNDRED_PERCENT);
        calcPageX_ = x / HUNDRED_PERCENT * calcPageW_ * MYSTERY_NUM;
        calcPageY_ = y / HUNDRED_PERCENT * calcPageH_ * MYSTERY_NUM;
    }
    void calculateViewportXY() {
        viewportX = SlideCalcUtil::calculateViewportX(viewportW, parentW_);
        viewportY = SlideCalcUtil::calculateViewportY(viewportH, parentH_);
    }
    void displayPresenterView() {
        loaderX = roundHalfUp(calcPageX_);
        loaderY = roundHalfUp(calcPageY_);
        loaderW = roundHalfUp(calcPageW_);
        loaderH = roundHalfUp(calcPageH_);
    }

private:
    static bool usable(double v) { return std::isfinite(v) && v > 0; }
    bool finite() const {
        for (double v : {viewportX, viewportY, viewportW, viewportH, loaderX, loaderY, loaderW, loaderH})
            if (!std::isfinite(v)) return false;
        return true;
    }

    double pageOrigW_ = 0, pageOrigH_ = 0;
    double calcPageW_ = 0, calcPageH_ = 0, calcPageX_ = 0, calcPageY_ = 0;
    double parentW_ = 0, parentH_ = 0;
};
