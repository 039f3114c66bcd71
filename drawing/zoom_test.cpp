#include "drawing/zoom.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomedSurface, IsTheAreaTimesTheFactorRoundedAndTheAreaItselfAtLevelZero) {
  const struct {
    SurfaceSize area;
    int level;
    SurfaceSize surface;
  } cases[] = {
      {{745, 489}, 0, {745, 489}},
      {{745, 489}, 1, {1118, 734}},
      {{745, 489}, 8, {11920, 7824}},
      {{0, 0}, 4, {0, 0}},
      // Outside the steps: the nearest one.
      {{100, 50}, -3, {100, 50}},
      {{100, 50}, 99, {1600, 800}},
  };
  for (const auto& [area, level, surface] : cases) {
    EXPECT_EQ(ZoomedSurface(area, level), surface)
        << area.width << "x" << area.height << " @" << level;
  }
}

TEST(EffectiveZoomLevel, IsTheHighestLevelUpToTheChosenOneThatFitsTheCap) {
  const struct {
    SurfaceSize area;
    int level;
    double ratio;
    SurfaceCap cap;
    int effective;
    bool canZoomIn;
  } cases[] = {
      // 1000 x 700 at level 5, six times, is 2.52e7 pixels, below 2^25; at
      // level 6, eight times, 4.48e7.
      {{1000, 700}, 0, 1, DefaultSurfaceCap, 0, true},
      {{1000, 700}, 4, 1, DefaultSurfaceCap, 4, true},
      {{1000, 700}, 8, 1, DefaultSurfaceCap, 5, false},
      // Twice the device pixels a side: a quarter of the room.
      {{1000, 700}, 8, 2, DefaultSurfaceCap, 3, false},
      // iOS's half of the pixels: level 4 is 1.12e7 < 2^24, level 5 is not.
      {{1000, 700}, 8, 1, IosSurfaceCap, 4, false},
      {{1000, 700}, 2, 1, IosSurfaceCap, 2, true},
      // A strip meets the side cap first: 16000 at level 6, 24000 at 7.
      {{2000, 10}, 8, 1, DefaultSurfaceCap, 6, false},
      // Level 0 is shown however large the area is.
      {{20000, 20000}, 3, 1, DefaultSurfaceCap, 0, false},
      // Small enough for every level: the last has no step beyond.
      {{100, 100}, 8, 1, DefaultSurfaceCap, 8, false},
  };
  for (const auto& [area, level, ratio, cap, effective, canZoomIn] : cases) {
    SCOPED_TRACE(testing::Message() << area.width << "x" << area.height << " @" << level
                                    << " ratio " << ratio << " cap " << cap.maxPixels);
    EXPECT_EQ(EffectiveZoomLevel(area, level, ratio, cap), effective);
    EXPECT_EQ(CanZoomIn(area, level, ratio, cap), canZoomIn);
    EXPECT_TRUE(effective == 0 || SurfaceFits(ZoomedSurface(area, effective), ratio, cap));
  }
}

TEST(ZoomWheel, SumsSmallDeltasIntoWholeStepsAndKeepsTheRest) {
  ZoomWheel wheel(100);
  // A touchpad's pinch: many small deltas, one step per 100.
  int steps = 0;
  for (int i = 0; i < 6; ++i) steps += wheel.Add(10);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(wheel.Add(45), 1);  // 105: one step, 5 left
  EXPECT_EQ(wheel.Add(-4), 0);  // 1 left
  EXPECT_EQ(wheel.Add(-201), -2);
  EXPECT_EQ(wheel.Add(350), 3);
  EXPECT_EQ(wheel.Add(0.5), 0);
  EXPECT_EQ(wheel.Add(49.5), 1);  // 50 + 49.5 + 0.5 left over makes 100
}

}  // namespace
