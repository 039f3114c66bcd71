#pragma once

// A drawing surface's size in logical pixels.
struct SurfaceSize {
  int width = 0;
  int height = 0;

  friend bool operator==(const SurfaceSize&, const SurfaceSize&) = default;
};
