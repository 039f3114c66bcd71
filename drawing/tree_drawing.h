#pragma once

#include <cstdint>

#include "drawing/paint_box.h"
#include "model/term_tree.h"

// Clears `paintBox` and draws `tree` on it: one band of height
// paintBox.Height() / TreeHeight(tree) a level, the root centred at the top,
// children a width / 2^(depth + 2) to the left and right of their parent, and a
// line from the bottom centre of each parent's text to the top centre of each
// child's. The empty tree only clears. LayOutTree (drawing/tree_layout.h)
// gives the same places without drawing.
void DrawTree(const TBinBaum* tree, TPaintBox& paintBox);

// How the nodes are spread over the paint box.
enum class TreeArrangement {
  // DrawTree's own: the spread halves at every level.
  Halving,
  // Every leaf a column of its own and a parent centred over its children
  // (drawing/compact_layout.h), the columns spread over the paint box's
  // width; the levels as in the halving arrangement.
  Compact,
};

// Draws as DrawTree does, with the same calls in the same order, the nodes
// where `arrangement` puts them.
void DrawTree(const TBinBaum* tree, TPaintBox& paintBox, TreeArrangement arrangement);

// Number of levels: 0 for the empty tree.
int TreeHeight(const TBinBaum* tree);

// `base` multiplied `exponent` times onto 1 (1 for an exponent <= 0). A result
// beyond the 64-bit range saturates at its nearest end instead of wrapping,
// which keeps width / Power(2, depth + 2) exact at every depth: no int width
// reaches 2^62.
std::int64_t Power(std::int64_t base, int exponent);
