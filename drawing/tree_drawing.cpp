#include "drawing/tree_drawing.h"

#include <algorithm>
#include <limits>

#include "notation/exact_arithmetic.h"

namespace {

// One drawing: the paint box and the band height, fixed when it starts.
struct Drawing {
  TPaintBox& paintBox;
  int levelHeight;
};

void DrawNode(const Drawing& drawing, const TBinBaum* node, int x, int depth) {
  if (IsEmpty(node)) return;
  TPaintBox& box = drawing.paintBox;
  const int y = depth * drawing.levelHeight;
  // The pen stands at the bottom centre of the parent's text.
  if (depth > 0) box.LineTo(x, y);
  const TermText text = node->NodeText();
  box.TextOut(x - box.TextWidth(text) / 2, y, text);
  box.MoveTo(x, y + box.TextHeight(text));
  const int offset = static_cast<int>(box.Width() / Power(2, depth + 2));
  DrawNode(drawing, GetLeft(*node), x - offset, depth + 1);
  // The left subtree has moved the pen.
  box.MoveTo(x, y + box.TextHeight(text));
  DrawNode(drawing, GetRight(*node), x + offset, depth + 1);
}

}  // namespace

void DrawTree(const TBinBaum* tree, TPaintBox& paintBox) {
  paintBox.Refresh();
  const int height = TreeHeight(tree);
  if (height <= 0) return;
  const Drawing drawing{paintBox, paintBox.Height() / height};
  DrawNode(drawing, tree, paintBox.Width() / 2, 0);
}

int TreeHeight(const TBinBaum* tree) {
  if (IsEmpty(tree)) return 0;
  return 1 + std::max(TreeHeight(GetLeft(*tree)), TreeHeight(GetRight(*tree)));
}

std::int64_t Power(std::int64_t base, int exponent) {
  if (const auto power = CheckedPower(base, exponent)) return *power;
  const bool negative = base < 0 && exponent % 2 == 1;
  return negative ? std::numeric_limits<std::int64_t>::min()
                  : std::numeric_limits<std::int64_t>::max();
}
