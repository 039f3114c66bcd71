#pragma once

#include <cstdint>

// How far a paint box zooms: the factors of "Vergrößern" and "Verkleinern",
// the surface each gives an area, and the cap that keeps a surface quick to
// fill. The desktop's paint box and the web page's canvas both zoom by these
// rules, so that a tree looks the same at the same level in both.

// The zoom factors, from the original size up.
inline constexpr double ZoomSteps[] = {1, 1.5, 2, 3, 4, 6, 8, 12, 16};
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

struct SurfaceSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const SurfaceSize&, const SurfaceSize&) = default;
};

// The surface of an area (in logical pixels) at a zoom level: the area
// itself at level 0, else the area times the level's factor, rounded. A
// level outside the steps counts as the nearest one.
SurfaceSize ZoomedSurface(SurfaceSize area, int level);

// Whether a surface at `devicePixelRatio` device pixels a logical pixel stays
// within the cap.
bool SurfaceFits(SurfaceSize surface, double devicePixelRatio, SurfaceCap cap);

// The level the area is shown at when `level` is chosen: the highest up to
// it whose surface fits the cap (level 0 always counts as fitting).
int EffectiveZoomLevel(SurfaceSize area, int level, double devicePixelRatio, SurfaceCap cap);

// Whether one step in from `level` gives a surface that fits.
bool CanZoomIn(SurfaceSize area, int level, double devicePixelRatio, SurfaceCap cap);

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
