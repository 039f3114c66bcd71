#pragma once

#include <cstdint>

#include "drawing/surface_size.h"

// How far a paint box zooms: the factors of "Vergrößern" and "Verkleinern",
// the surface each gives an area, and the cap that keeps a surface quick to
// fill. The desktop's paint box and the web page's canvas both zoom by these
// rules, so that a tree looks the same at the same level in both.
//
// A zoom widens the surface only: the levels keep the height the area has,
// so that deep subtrees spread apart while the levels stay where they were.

// The zoom factors of the width, from the original size up. Beyond 16, a
// narrow window still reaches the cap; a maximized one reaches it after 8,
// with a step of its own.
inline constexpr double ZoomSteps[] = {1, 1.5, 2, 3, 4, 6, 8, 12, 16, 24, 32};
inline constexpr int ZoomLevelCount = static_cast<int>(sizeof ZoomSteps / sizeof ZoomSteps[0]);

// The largest surface, in device pixels: a side and an area.
struct SurfaceCap {
  int maxSide = 16384;
  std::int64_t maxPixels = std::int64_t{1} << 25;
};

// Where a canvas may hold more: the desktop's image and the browsers.
inline constexpr SurfaceCap DefaultSurfaceCap{};
// iOS stops drawing a canvas beyond 2^24 pixels, in every browser there.
inline constexpr SurfaceCap IosSurfaceCap{16384, std::int64_t{1} << 24};

// What a surface is made for: the area it is shown in (logical pixels,
// without scroll bars), the room a scroll bar takes from it, the least
// surface the arrangement in use needs (0 x 0: none), and the screen.
struct ZoomArea {
  SurfaceSize area;
  int scrollBar = 0;
  SurfaceSize minimum;
  double devicePixelRatio = 1;
  SurfaceCap cap = DefaultSurfaceCap;
};

// The surface at a zoom level (outside the steps: the nearest one): the
// area's width times the level's factor, at least the minimum's; as high as
// the area less the horizontal scroll bar a wider surface needs, or the
// minimum's height with a vertical one; cut to the cap.
SurfaceSize ZoomedSurface(const ZoomArea& area, int level);

// The level the area is shown at when `level` is chosen: the lowest with the
// same surface, since above the cap the levels no longer differ.
int EffectiveZoomLevel(const ZoomArea& area, int level);

// The first level above the effective one with a wider surface; -1 when
// there is none.
int WiderZoomLevel(const ZoomArea& area, int level);

// Whether the surface at `level` is as wide as the cap lets it be.
bool AtSurfaceCap(const ZoomArea& area, int level);

// The factor the surface's width has at `level`: the step's own, or less
// where the cap or the minimum made it another.
double ZoomFactor(const ZoomArea& area, int level);

// Sums the Ctrl+wheel deltas (of any unit: a desktop's eighths of a degree,
// a browser's pixels) into whole zoom steps of `unit` each, so that a
// touchpad's many small deltas zoom as far as one wheel notch would.
class ZoomWheel {
 public:
  explicit ZoomWheel(double unit) : unit_(unit) {}

  // Adds a delta (positive zooms in) and gives the whole steps it completes:
  // positive ones in, negative ones out; what is left over waits.
  int Add(double delta);

 private:
  double unit_;
  double pending_ = 0;
};
