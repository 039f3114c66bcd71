#pragma once

#include <vector>

#include "drawing/paint_box.h"
#include "drawing/surface_size.h"
#include "model/term_tree.h"

// The columns of the compact arrangement: every leaf a column of its own,
// the leaves in their order from left to right, a parent centred over its
// two children and a lone child half a column beside its parent, on the
// side it hangs from. Subtrees are pushed together, in the manner of
// Reingold and Tilford, until two nodes of one level or two leaves of any
// levels would stand less than one column apart.
struct CompactColumns {
  // Each node's place in half columns from the leftmost node's, in preorder.
  std::vector<int> halfColumns;
  // The largest entry of halfColumns: 0 for a single node or none.
  int span = 0;
};

CompactColumns ArrangeCompactly(const TBinBaum* tree);

// The smallest surface on which the compact arrangement of `tree` keeps
// every node's text clear of every other: a column is the widest text and
// half a line, a level one and a half lines. Asks `paintBox` for the
// metrics of every node's text; 0 x 0 for the empty tree.
SurfaceSize CompactSurface(const TBinBaum* tree, const TPaintBox& paintBox);
