/*
 * Draws a tree by handing a drawer to WalkTree, which calls it back with each line, text and pen
 * move to pass on to the paint box. The surface is cleared before the walk, so an empty tree still
 * wipes the old drawing.
 */
#include "drawing/tree_drawing.h"

#include <algorithm>
#include <limits>

#include "drawing/tree_walk.h"
#include "model/exact_arithmetic.h"

namespace {

// The walk's steps, drawn.
class TTreeDrawer {
 public:
  explicit TTreeDrawer(TPaintBox& paintBox) : paintBox_(paintBox) {}

  void LineTo(int x, int y) { paintBox_.LineTo(x, y); }
  void TextOut(const PlacedText& text) { paintBox_.TextOut(text.left, text.y, text.text); }
  void Place(const PlacedNode&) {}
  void MoveTo(int x, int y) { paintBox_.MoveTo(x, y); }

 private:
  TPaintBox& paintBox_;
};

}  // namespace

void DrawTree(const TBinBaum* tree, TPaintBox& paintBox) {
  DrawTree(tree, paintBox, TreeArrangement::Halving);
}

void DrawTree(const TBinBaum* tree, TPaintBox& paintBox, TreeArrangement arrangement) {
  paintBox.Refresh();
  TTreeDrawer drawer(paintBox);
  WalkTree(tree, paintBox, drawer, arrangement);
}

int TreeHeight(const TBinBaum* tree) {
  if (IsEmpty(tree)) return 0;
  return 1 + std::max(TreeHeight(GetLeft(*tree)), TreeHeight(GetRight(*tree)));
}

// Reached without a value from CheckedPower, the sign picks the end: -2 to the 65th has an odd
// exponent and gives the minimum, -2 to the 64th the maximum.
std::int64_t Power(std::int64_t base, int exponent) {
  if (const auto power = CheckedPower(base, exponent)) return *power;
  const bool negative = base < 0 && exponent % 2 == 1;
  return negative ? std::numeric_limits<std::int64_t>::min()
                  : std::numeric_limits<std::int64_t>::max();
}
