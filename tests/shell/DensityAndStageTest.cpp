#include <gtest/gtest.h>

#include <QCoreApplication>
#include <cmath>
#include <limits>

#include "ShellFixture.h"
#include "core/runtime/CustomRuntimeDPIProvider.h"
#include "view/navigation/pages/PagesENUM.h"

TEST(Density, ClassOfTheReportedDpi) {
    const struct {
        double dpi;
        int cls;
    } cases[] = {
        {120, 160},
        {199, 160},
        {199.9, 160},
        {200, 240},
        {280, 240},
        {280.5, 320},
        {281, 320},
        {400, 320},
        {401, 480},
        {560, 480},
        {561, 640},
        {1000, 640},
        // A screen that reports no usable dpi is the baseline, not the lowest or highest class.
        {0, 160},
        {-3, 160},
        {std::numeric_limits<double>::quiet_NaN(), 160},
        {std::numeric_limits<double>::infinity(), 160},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CustomRuntimeDPIProvider::classify(c.dpi), c.cls) << "dpi " << c.dpi;
        EXPECT_EQ(CustomRuntimeDPIProvider(c.dpi).runtimeDPI(), c.cls) << "dpi " << c.dpi;
    }
}

TEST(Density, BucketNamesRoundTrip) {
    const std::pair<int, const char*> buckets[] = {
        {160, "mdpi"}, {240, "hdpi"}, {320, "xhdpi"}, {480, "xxhdpi"}, {640, "xxxhdpi"}};
    for (const auto& [cls, name] : buckets) {
        EXPECT_EQ(CustomRuntimeDPIProvider::bucketName(cls), name);
        EXPECT_EQ(CustomRuntimeDPIProvider::classOfBucket(name), cls);
    }
    EXPECT_EQ(CustomRuntimeDPIProvider::bucketName(200), "");
    EXPECT_EQ(CustomRuntimeDPIProvider::classOfBucket("ldpi"), 0);
}

TEST(TabletLandscape, WiderThanHighAndSevenInchesWide) {
    const struct {
        double w, h, dpi;
        bool tablet;
    } cases[] = {
        {1280, 800, 160, true},   // 8 inches
        {1280, 800, 200, false},  // 6.4
        {1120, 800, 160, true},   // exactly 7
        {1119, 800, 160, false},
        {800, 1280, 160, false},   // higher than wide
        {1000, 1000, 160, false},  // a square is not landscape
        {1000, 1000, 100, false},
        {360, 640, 160, false},
        {640, 360, 160, false},  // a phone on its side
        // dpi 0 counts as 160, never as an infinite width
        {1280, 800, 0, true},
        {640, 360, 0, false},
        {640, 360, -1, false},
        {640, 360, std::numeric_limits<double>::quiet_NaN(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MainParts::isTabletLandscape(c.w, c.h, c.dpi), c.tablet) << c.w << "x" << c.h << " at " << c.dpi;
}

using Stage = ShellFixture;

TEST_F(Stage, ReportsOneResizePerChangeAndNoneForTheKeyboard) {
    int resizes = 0;
    parts->stageResizeSignal().add([&] { ++resizes; });
    auto settle = [] { QCoreApplication::processEvents(); };

    parts->reportRootSize(360, 640, false);
    settle();
    EXPECT_EQ(resizes, 1);  // the first layout
    // A turn reports the width and the height one by one: one resize.
    parts->reportRootSize(640, 640, false);
    parts->reportRootSize(640, 360, false);
    settle();
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(parts->stageWidth(), 640);
    EXPECT_EQ(parts->stageHeight(), 360);
    // The same size again is no change.
    parts->reportRootSize(640, 360, false);
    settle();
    EXPECT_EQ(resizes, 2);
    // The keyboard shortens the root, and gives the height back when it goes.
    parts->reportRootSize(640, 200, true);
    settle();
    parts->reportRootSize(640, 360, true);
    parts->reportRootSize(640, 360, false);
    settle();
    EXPECT_EQ(resizes, 2);
    EXPECT_EQ(parts->stageHeight(), 360);
    // A turn while the keyboard is up is still a turn.
    parts->reportRootSize(360, 400, true);
    settle();
    EXPECT_EQ(resizes, 3);
    // Sizes before the layout has any are ignored.
    parts->reportRootSize(0, 0, false);
    settle();
    EXPECT_EQ(resizes, 3);
}

TEST_F(Stage, TabletTestUsesTheStageAndTheRuntimesDpi) {
    runtime->dpi = 160;
    parts->reportRootSize(1280, 800, false);
    EXPECT_TRUE(parts->isTabletLandscape());
    runtime->dpi = 200;
    EXPECT_FALSE(parts->isTabletLandscape());
    runtime->dpi = 0;  // offscreen screens report odd values
    EXPECT_TRUE(parts->isTabletLandscape());
    EXPECT_EQ(parts->runtimeDPI(), 160);
    runtime->dpi = 480;
    EXPECT_EQ(parts->runtimeDPI(), 480);
    EXPECT_EQ(parts->currentOrientation(), std::nullopt);
}

TEST_F(Stage, AnnouncesTheTabletTestOnlyWhenItsAnswerChanges) {
    runtime->dpi = 160;
    std::vector<bool> changes;
    int resizes = 0;
    parts->stageResizeSignal().add([&] { ++resizes; });
    parts->tabletLandscapeChangeSignal().add([&](bool landscape) {
        // Read by the listeners as they run: already the new answer.
        EXPECT_EQ(parts->isTabletLandscape(), landscape);
        changes.push_back(landscape);
    });
    // stage sizes in turn, each its own resize
    const std::pair<double, double> sizes[] = {
        {800, 1280},  // portrait at first: the same answer as before any layout
        {1280, 800},  // turned
        {1280, 760},  // landscape still: a bar or a window drag
        {1366, 768},  // landscape still
        {800, 1280},  // turned back
        {720, 1280},  // portrait still
        {1280, 800},  // turned
    };
    for (const auto& [w, h] : sizes) {
        parts->reportRootSize(w, h, false);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(resizes, 7);
    EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));
}
