/*
 * Checks the zoom rules against worked sizes. One table gives the surface for an area and a level;
 * a second gives, for the same kind of input, the effective level, the next wider one, the cap and
 * the factor, and holds the surface to the cap in device pixels. The wheel test is one running
 * sum, so its expectations depend on their order.
 */
#include "drawing/zoom.h"

#include <gtest/gtest.h>

#include <ostream>
#include "testsupport/case_names.h"

namespace {

ZoomArea Area(SurfaceSize area, int scrollBar, SurfaceSize minimum = {}, double ratio = 1,
              SurfaceCap cap = DefaultSurfaceCap) {
  return {area, scrollBar, minimum, ratio, cap};
}

// The order of the members counts twice: the table's rows fill them by position, and the test
// unpacks them by position.
struct SurfaceCase {
  ZoomArea zoom;
  int level;
  SurfaceSize surface;
  const char* why;
};

const SurfaceCase kSurfaces[] = {
    {Area({745, 489}, 15), 0, {745, 489}, "the area itself"},
    {Area({745, 489}, 15), 1, {1118, 474}, "1.5 times as wide, less the bar's height"},
    {Area({745, 489}, 15), 99, {16384, 474}, "the last step, cut to the side cap"},
    {Area({745, 489}, 15), -3, {745, 489}, "below the steps: the first"},
    {Area({0, 0}, 15), 4, {0, 0}, "no area"},
    {Area({200, 100}, 15, {500, 50}), 0, {500, 85}, "a wider minimum scrolls sideways"},
    {Area({200, 100}, 15, {100, 400}), 0, {185, 400}, "a higher one up and down"},
    {Area({1000, 700}, 15, {}, 2), 10, {8192, 685}, "twice the device pixels: half the side"},
};

// GoogleTest finds this overload through the namespace of SurfaceCase and uses it to show the
// parameter; without it a failure would show raw bytes.
void PrintTo(const SurfaceCase& c, std::ostream* out) {
  *out << c.zoom.area.width << "x" << c.zoom.area.height << " @" << c.level << " " << c.why;
}

class WidensTheAreaAndKeepsItsHeightBesideTheScrollBar
    : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(WidensTheAreaAndKeepsItsHeightBesideTheScrollBar, AtTheLevel) {
  const auto& [zoom, level, surface, why] = GetParam();
  EXPECT_EQ(ZoomedSurface(zoom, level), surface)
      << zoom.area.width << "x" << zoom.area.height << " @" << level << ": " << why;
}

INSTANTIATE_TEST_SUITE_P(ZoomedSurface, WidensTheAreaAndKeepsItsHeightBesideTheScrollBar,
                         ::testing::ValuesIn(kSurfaces), CaseNameOfWhy());

struct LevelCase {
  ZoomArea zoom;
  int level;
  int effective;
  // The first level above `effective` that is wider, or -1 where the cap leaves none.
  int wider;
  bool atCap;
  double factor;
};

const LevelCase kLevels[] = {
    // A maximized window: 15232 at level 6, 16384 from level 7 on.
    {Area({1904, 1009}, 15), 0, 0, 1, false, 1},
    {Area({1904, 1009}, 15), 6, 6, 7, false, 8},
    {Area({1904, 1009}, 15), 10, 7, -1, true, 16384.0 / 1904},
    // The restored window reaches 16 times, then the cap.
    {Area({736, 443}, 15), 8, 8, 9, false, 16},
    {Area({736, 443}, 15), 10, 9, -1, true, 16384.0 / 736},
    // A phone at three device pixels a pixel: iOS's 2^24 pixels stop it
    // at 3106 wide, a level before the others' cap of 5461.
    {Area({375, 600}, 0, {}, 3, IosSurfaceCap), 10, 7, -1, true, 3106.0 / 375},
    {Area({375, 600}, 0, {}, 3), 10, 8, -1, true, 5461.0 / 375},
};

void PrintTo(const LevelCase& c, std::ostream* out) {
  *out << c.zoom.area.width << "x" << c.zoom.area.height << " @" << c.level << " ratio "
       << c.zoom.devicePixelRatio;
}

class StopsAtTheFirstLevelThatReachesTheCap : public ::testing::TestWithParam<LevelCase> {};

TEST_P(StopsAtTheFirstLevelThatReachesTheCap, AtTheLevel) {
  const auto& [zoom, level, effective, wider, atCap, factor] = GetParam();
  EXPECT_EQ(EffectiveZoomLevel(zoom, level), effective);
  EXPECT_EQ(WiderZoomLevel(zoom, level), wider);
  EXPECT_EQ(AtSurfaceCap(zoom, level), atCap);
  EXPECT_NEAR(ZoomFactor(zoom, level), factor, 0.01);
  // Taken at the level asked for, not the effective one, so that levels beyond the cap are held to
  // it as well.
  const SurfaceSize surface = ZoomedSurface(zoom, level);
  const double ratio = zoom.devicePixelRatio;
  EXPECT_LE(surface.width * ratio, zoom.cap.maxSide);
  // Both sides are logical, so the ratio enters twice: 3106 x 600 at ratio 3 is 9318 x 1800, or
  // 16772400 device pixels, just below 2^24.
  EXPECT_LE(surface.width * ratio * surface.height * ratio, double(zoom.cap.maxPixels));
}

INSTANTIATE_TEST_SUITE_P(EffectiveZoomLevel, StopsAtTheFirstLevelThatReachesTheCap,
                         ::testing::ValuesIn(kLevels), [](const auto& info) {
                           // The index keeps the names apart: both phone rows would otherwise be
                           // called 375x600_at_10, and GoogleTest wants each name once.
                           return std::to_string(info.index) + "_" +
                                  std::to_string(info.param.zoom.area.width) + "x" +
                                  std::to_string(info.param.zoom.area.height) + "_at_" +
                                  std::to_string(info.param.level);
                         });

TEST(ZoomWheel, SumsSmallDeltasIntoWholeStepsAndKeepsTheRest) {
  ZoomWheel wheel(100);
  // A touchpad's pinch: many small deltas, one step per 100.
  int steps = 0;
  for (int i = 0; i < 6; ++i) steps += wheel.Add(10);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(wheel.Add(45), 1);  // 105: one step, 5 left
  EXPECT_EQ(wheel.Add(-4), 0);  // 1 left
  // 1 - 201 is -200, exactly two steps out with nothing left, so the 350 that follows gives three
  // steps and leaves 50.
  EXPECT_EQ(wheel.Add(-201), -2);
  EXPECT_EQ(wheel.Add(350), 3);
  EXPECT_EQ(wheel.Add(0.5), 0);
  EXPECT_EQ(wheel.Add(49.5), 1);  // 50 + 49.5 + 0.5 left over makes 100
}

}  // namespace
