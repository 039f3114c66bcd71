/*
 * Turns a shown area and a zoom level into a surface size, and tells which levels still make a
 * difference. ZoomedSurface does the arithmetic; the functions that take a level call it for
 * neighbouring levels and compare widths, so the minimum and the cap are applied in one place.
 * ZoomWheel stands apart and carries its remainder from one call to the next.
 */
#include "drawing/zoom.h"

#include <algorithm>
#include <cmath>

namespace {

int Bounded(int level) { return std::clamp(level, 0, ZoomLevelCount - 1); }

// The widest surface the cap allows at `height`.
int WidestSurface(const ZoomArea& area, int height) {
  const double ratio = area.devicePixelRatio;
  const double byPixels =
      static_cast<double>(area.cap.maxPixels) / (std::max(height, 1) * ratio * ratio);
  // The cast rounds down, so that the width stays within both limits: 2^24 pixels at height 600
  // and ratio 3 give 3106.9, hence 3106.
  return static_cast<int>(std::min(area.cap.maxSide / ratio, byPixels));
}

}  // namespace

SurfaceSize ZoomedSurface(const ZoomArea& zoom, int level) {
  const SurfaceSize& area = zoom.area;
  const int bounded = Bounded(level);
  int width = area.width;
  if (bounded > 0) width = static_cast<int>(std::lround(area.width * ZoomSteps[bounded]));
  width = std::max(width, zoom.minimum.width);
  // A surface wider than the area scrolls sideways, and the bar takes its
  // room from the height, so that no vertical bar is needed for it.
  int height = width > area.width ? area.height - zoom.scrollBar : area.height;
  if (zoom.minimum.height > height) {
    height = zoom.minimum.height;
    // Scrolling up and down, the vertical bar takes its room from the width.
    if (width <= area.width) width = std::max(area.width - zoom.scrollBar, zoom.minimum.width);
  }
  // The height is cut first, since the widest surface is reckoned from it.
  height = std::min(height, static_cast<int>(zoom.cap.maxSide / zoom.devicePixelRatio));
  return {std::min(width, WidestSurface(zoom, height)), std::max(height, 0)};
}

int EffectiveZoomLevel(const ZoomArea& area, int level) {
  int effective = Bounded(level);
  // With an area 200 wide and a minimum of 500, levels 0 to 2 are 500 wide, so level 2 comes down
  // to 0.
  const int width = ZoomedSurface(area, effective).width;
  while (effective > 0 && ZoomedSurface(area, effective - 1).width == width) --effective;
  return effective;
}

int WiderZoomLevel(const ZoomArea& area, int level) {
  const int effective = EffectiveZoomLevel(area, level);
  const int width = ZoomedSurface(area, effective).width;
  for (int wider = effective + 1; wider < ZoomLevelCount; ++wider)
    if (ZoomedSurface(area, wider).width > width) return wider;
  return -1;
}

bool AtSurfaceCap(const ZoomArea& area, int level) {
  const SurfaceSize surface = ZoomedSurface(area, EffectiveZoomLevel(area, level));
  return surface.width >= WidestSurface(area, surface.height);
}

double ZoomFactor(const ZoomArea& area, int level) {
  const int effective = EffectiveZoomLevel(area, level);
  const int wanted = static_cast<int>(std::lround(area.area.width * ZoomSteps[effective]));
  const int width = ZoomedSurface(area, effective).width;
  // Where another width won, the real ratio counts: 16384 / 1904 is about 8.6, not the step's 12.
  return width == wanted || area.area.width <= 0 ? ZoomSteps[effective]
                                                 : double(width) / area.area.width;
}

int ZoomWheel::Add(double delta) {
  pending_ += delta;
  int steps = 0;
  // The unit must be above zero, or this loop would not end.
  for (; pending_ >= unit_; pending_ -= unit_) ++steps;
  for (; pending_ <= -unit_; pending_ += unit_) --steps;
  return steps;
}
