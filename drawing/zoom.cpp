#include "drawing/zoom.h"

#include <algorithm>
#include <cmath>

SurfaceSize ZoomedSurface(SurfaceSize area, int level) {
  const int bounded = std::clamp(level, 0, ZoomLevelCount - 1);
  if (bounded == 0) return area;
  const double factor = ZoomSteps[bounded];
  return {static_cast<int>(std::lround(area.width * factor)),
          static_cast<int>(std::lround(area.height * factor))};
}

bool SurfaceFits(SurfaceSize surface, double devicePixelRatio, SurfaceCap cap) {
  const double width = surface.width * devicePixelRatio;
  const double height = surface.height * devicePixelRatio;
  return width <= cap.maxSide && height <= cap.maxSide &&
         width * height <= static_cast<double>(cap.maxPixels);
}

int EffectiveZoomLevel(SurfaceSize area, int level, double devicePixelRatio, SurfaceCap cap) {
  int effective = std::clamp(level, 0, ZoomLevelCount - 1);
  while (effective > 0 && !SurfaceFits(ZoomedSurface(area, effective), devicePixelRatio, cap))
    --effective;
  return effective;
}

bool CanZoomIn(SurfaceSize area, int level, double devicePixelRatio, SurfaceCap cap) {
  const int next = EffectiveZoomLevel(area, level, devicePixelRatio, cap) + 1;
  return next < ZoomLevelCount && SurfaceFits(ZoomedSurface(area, next), devicePixelRatio, cap);
}

int ZoomWheel::Add(double delta) {
  pending_ += delta;
  int steps = 0;
  for (; pending_ >= unit_; pending_ -= unit_) ++steps;
  for (; pending_ <= -unit_; pending_ += unit_) --steps;
  return steps;
}
