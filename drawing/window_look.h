#pragma once

#include "drawing/surface_size.h"

// How the main window draws a tree, named once for every face that draws as
// the window does: the window itself, its pictures and sheets, the command
// line's pictures and the web page.

// The family of every text Zelkor draws; where Arial itself is missing, its
// metric twin Liberation Sans keeps the texts as wide.
inline constexpr char WindowFontFamily[] = "Arial";
// The character height of the nodes' texts, in pixels.
inline constexpr int TreeFontPixels = 13;
// The paint box of the window at its first, restored size, below the menu
// bar; pictures for documents are laid out on one no larger.
inline constexpr SurfaceSize RestoredPaintBoxSize{736, 443};
