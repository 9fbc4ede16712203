/*
 * Checks how a SlideModel fits a slide into the area that shows it: the viewport centred in the
 * area, the picture laid out behind it, and the zoom. One table feeds good fits, the other feeds
 * sizes of zero, where the fit must report false and leave the last geometry alone. Both tests
 * call parentChange, then resetForNewSlide, then resetSize, because a region can be placed only
 * once the area and the slide's natural size are known.
 */
#include <gtest/gtest.h>

#include "view/navigation/pages/presentation/SlideModel.h"

namespace {

// The inputs are the area (pW, pH), the slide's natural size (oW, oH) and the region in percent of
// the slide. The results are the viewport (v), the picture (l) and the zoom.
struct FitCase {
    const char* name;
    double pW, pH, oW, oH;
    double x, y, w, h;
    double vx, vy, vw, vh;
    double lx, ly, lw, lh;
    double zoom;
};

// In the quarter region row the region is 400 by 300, so at the area's height of 600 it is 800
// wide and starts at (1000 - 800) / 2 = 100. The picture is 800 / 0.5 = 1600 wide, and its x is
// -0.125 * 1600 * 2 = -400.
const FitCase kFits[] = {
    {"whole_slide_wide_area", 1000, 600, 800, 600, 0, 0, 100, 100, 100, 0, 800, 600, 0, 0, 800, 600, 1},
    {"quarter_region_negative_offset", 1000, 600, 800, 600, -12.5, -12.5, 50, 50, 100, 0, 800, 600, -400, -300, 1600,
     1200, 2},
    {"tall_area", 600, 1000, 800, 600, 0, 0, 100, 100, 0, 275, 600, 450, 0, 0, 600, 450, 1},
    {"wide_slide", 1000, 600, 2000, 600, 0, 0, 100, 100, 0, 150, 1000, 300, 0, 0, 1000, 300, 1},
    {"thirds_round_to_nearest", 1000, 600, 800, 600, -10, -5, 75, 50, 0, 50, 1000, 500, -267, -100, 1333, 1000,
     4.0 / 3.0},
    // Square area: the branch for an area at least as wide as high (height first).
    {"square_area", 500, 500, 800, 600, 0, 0, 100, 100, 0, 62.5, 500, 375, 0, 0, 500, 375, 1},
    // Page width 100 / 0.8 = 125, offset -0.25 * 125 * 2 = -62.5: a half goes up to -62.
    {"negative_half_rounds_up", 100, 100, 100, 100, -25, 0, 80, 80, 0, 0, 100, 100, -62, 0, 125, 125, 1.25},
    // Offset 0.25 * 125 * 2 = 62.5 gives 63.
    {"positive_half_rounds_up", 100, 100, 100, 100, 25, 25, 80, 80, 0, 0, 100, 100, 63, 63, 125, 125, 1.25},
    // Half the width, a quarter of the height: zoom follows the larger share.
    {"half_by_quarter", 1000, 600, 800, 600, 0, 0, 50, 25, 0, 112.5, 1000, 375, 0, 0, 2000, 1500, 2},
    {"half_by_whole", 1000, 600, 800, 600, 0, 0, 50, 100, 300, 0, 400, 600, 0, 0, 800, 600, 1},
};

class SlideFit : public testing::TestWithParam<FitCase> {};

TEST_P(SlideFit, ViewportPictureAndZoom) {
    const FitCase& c = GetParam();
    SlideModel m;
    m.parentChange(c.pW, c.pH);
    m.resetForNewSlide(c.oW, c.oH);
    ASSERT_TRUE(m.resetSize(c.x, c.y, c.w, c.h));
    EXPECT_DOUBLE_EQ(m.viewportX, c.vx);
    EXPECT_DOUBLE_EQ(m.viewportY, c.vy);
    EXPECT_DOUBLE_EQ(m.viewportW, c.vw);
    EXPECT_DOUBLE_EQ(m.viewportH, c.vh);
    EXPECT_EQ(m.loaderX, c.lx);
    EXPECT_EQ(m.loaderY, c.ly);
    EXPECT_EQ(m.loaderW, c.lw);
    EXPECT_EQ(m.loaderH, c.lh);
    // The zoom depends on the region alone: 75 by 50 percent gives 100 / 75 = 4/3.
    EXPECT_DOUBLE_EQ(SlideModel::zoomFor(c.w, c.h), c.zoom);
}

INSTANTIATE_TEST_SUITE_P(Table, SlideFit, testing::ValuesIn(kFits),
                         [](const testing::TestParamInfo<FitCase>& i) { return std::string(i.param.name); });

// std::round would not do here: it takes halves away from zero, so -2.5 would give -3 and not -2.
TEST(SlideModelRounding, HalvesGoTowardPositiveInfinity) {
    const struct {
        double in, out;
    } rows[] = {{2.5, 3}, {-2.5, -2}, {-62.5, -62}, {62.5, 63}, {-266.67, -267}, {1333.33, 1333}, {-0.4, 0}};
    for (const auto& r : rows) EXPECT_EQ(SlideModel::roundHalfUp(r.in), r.out) << r.in;
}

struct Unusable {
    const char* name;
    double pW, pH, oW, oH, w, h;
};

const Unusable kUnusable[] = {
    {"zero_natural_size", 1000, 600, 0, 0, 100, 100},  {"zero_natural_width", 1000, 600, 0, 600, 100, 100},
    {"zero_area", 0, 0, 800, 600, 100, 100},           {"zero_area_height", 1000, 0, 800, 600, 100, 100},
    {"zero_region_width", 1000, 600, 800, 600, 0, 50}, {"zero_region_height", 1000, 600, 800, 600, 50, 0},
};

class SlideFitSkipped : public testing::TestWithParam<Unusable> {};

// A fit that has nothing to divide by keeps the geometry of the last good fit.
TEST_P(SlideFitSkipped, KeepsLastGeometry) {
    const Unusable& c = GetParam();
    SlideModel m;
    m.parentChange(1000, 600);
    m.resetForNewSlide(800, 600);
    // A good fit comes first so that there is geometry to keep. The failing call passes another
    // offset, 10 and 10, which would show if it wrote anything.
    ASSERT_TRUE(m.resetSize(-12.5, -12.5, 50, 50));
    m.parentChange(c.pW, c.pH);
    m.resetForNewSlide(c.oW, c.oH);
    EXPECT_FALSE(m.resetSize(10, 10, c.w, c.h));
    EXPECT_EQ(m.viewportX, 100);
    EXPECT_EQ(m.viewportY, 0);
    EXPECT_EQ(m.loaderX, -400);
    EXPECT_EQ(m.loaderY, -300);
    EXPECT_EQ(m.loaderW, 1600);
    EXPECT_EQ(m.loaderH, 1200);
}

INSTANTIATE_TEST_SUITE_P(Table, SlideFitSkipped, testing::ValuesIn(kUnusable),
                         [](const testing::TestParamInfo<Unusable>& i) { return std::string(i.param.name); });

}  // namespace
