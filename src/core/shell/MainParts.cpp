/*
 * Turns the root sizes that the layout reports into stage announcements. reportRootSize drops
 * sizes that change nothing, stores the others and starts a zero-interval timer, whose timeout
 * runs announceStageResize. Listeners therefore hear of a resize after the size is stored, and
 * hear of a landscape change only when the answer differs from the last one announced.
 */
#include "core/shell/MainParts.h"

#include <cmath>

#include "core/runtime/CustomRuntimeDPIProvider.h"

MainParts::MainParts() {
    stageResizeMerge_.setSingleShot(true);
    stageResizeMerge_.setInterval(0);
    connect(&stageResizeMerge_, &QTimer::timeout, this, &MainParts::announceStageResize);
}

bool MainParts::isTabletLandscape(double width, double height, double dpi) {
    if (!std::isfinite(dpi) || dpi <= 0) dpi = CustomRuntimeDPIProvider::kBaseline;
    if (!(width > height)) return false;
    // At 200 dpi a width of 1400 pixels gives exactly 7.0 and passes, while 1399 gives 6.995 and
    // fails.
    return width / dpi >= 7.0;
}

bool MainParts::isTabletLandscape() const {
    return isTabletLandscape(stageWidth_, stageHeight_, runtime ? runtime->screenDpi() : 0);
}

int MainParts::runtimeDPI() const { return CustomRuntimeDPIProvider::classify(runtime ? runtime->screenDpi() : 0); }

void MainParts::reportRootSize(double width, double height, bool keyboardShown) {
    if (!(width > 0 && height > 0)) return;  // not laid out yet
    if (width == stageWidth_ && height == stageHeight_) return;
    if (keyboardShown && width == stageWidth_) return;
    stageWidth_ = width;
    stageHeight_ = height;
    stageResizeMerge_.start();
}

double MainParts::keyboardMargin(bool keyboardShown, const QRectF& keyboard) const {
    return keyboardShown && keyboard.height() > 0 ? keyboard.height() : 0;
}

void MainParts::announceStageResize() {
    emit stageResized();
    stageResize_.dispatch();
    const bool landscape = isTabletLandscape();
    if (landscape == announcedLandscape_) return;
    announcedLandscape_ = landscape;
    landscapeChange_.dispatch(landscape);
}
