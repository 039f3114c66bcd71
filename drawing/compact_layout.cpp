#include "drawing/compact_layout.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "drawing/tree_drawing.h"

namespace {

// A subtree's outline, relative to its root, in half columns: the leftmost
// and the rightmost node of every level below the root (the root's level
// first), and its leftmost and rightmost leaf.
struct Outline {
  std::vector<int> left;
  std::vector<int> right;
  int firstLeaf = 0;
  int lastLeaf = 0;
};

// Where `outline` stands when its root is `by` half columns from its parent's:
// its levels one down, and the parent's own level in front.
void Shift(Outline& outline, int by) {
  for (int& x : outline.left) x += by;
  for (int& x : outline.right) x += by;
  outline.left.insert(outline.left.begin(), 0);
  outline.right.insert(outline.right.begin(), 0);
  outline.firstLeaf += by;
  outline.lastLeaf += by;
}

// How far apart two sibling roots must stand: one column (two half columns)
// between the nearest nodes of every level both subtrees reach, and between
// the last leaf on the left and the first on the right. Even, so that the
// parent stands on a half column of its own.
int Separation(const Outline& left, const Outline& right) {
  int distance = std::max(2, left.lastLeaf - right.firstLeaf + 2);
  const std::size_t levels = std::min(left.right.size(), right.left.size());
  for (std::size_t level = 0; level < levels; ++level)
    distance = std::max(distance, left.right[level] - right.left[level] + 2);
  return distance + distance % 2;
}

Outline Merge(Outline left, Outline right, int distance) {
  Shift(left, -distance / 2);
  Shift(right, distance / 2);
  Outline merged;
  const std::size_t levels = std::max(left.left.size(), right.left.size());
  for (std::size_t level = 0; level < levels; ++level) {
    int leftmost = std::numeric_limits<int>::max();
    int rightmost = std::numeric_limits<int>::min();
    for (const Outline* side : {&left, &right}) {
      if (level >= side->left.size()) continue;
      leftmost = std::min(leftmost, side->left[level]);
      rightmost = std::max(rightmost, side->right[level]);
    }
    merged.left.push_back(leftmost);
    merged.right.push_back(rightmost);
  }
  merged.firstLeaf = left.firstLeaf;
  merged.lastLeaf = right.lastLeaf;
  return merged;
}

// Lays out the subtree of `node`, which gets index offsets.size(): appends
// its nodes' offsets from their parents in preorder.
Outline Arrange(const TBinBaum& node, std::vector<int>& offsets) {
  offsets.push_back(0);
  const TBinBaum* leftChild = GetLeft(node);
  const TBinBaum* rightChild = GetRight(node);
  const std::size_t leftIndex = offsets.size();
  Outline left;
  if (!IsEmpty(leftChild)) left = Arrange(*leftChild, offsets);
  const std::size_t rightIndex = offsets.size();
  Outline right;
  if (!IsEmpty(rightChild)) right = Arrange(*rightChild, offsets);

  if (IsEmpty(leftChild) && IsEmpty(rightChild)) return Outline{{0}, {0}, 0, 0};
  if (IsEmpty(rightChild) || IsEmpty(leftChild)) {
    // A lone child keeps its side, so that a chain reads as one.
    const int by = IsEmpty(rightChild) ? -1 : 1;
    Outline& child = IsEmpty(rightChild) ? left : right;
    offsets[IsEmpty(rightChild) ? leftIndex : rightIndex] = by;
    Shift(child, by);
    return child;
  }
  const int distance = Separation(left, right);
  offsets[leftIndex] = -distance / 2;
  offsets[rightIndex] = distance / 2;
  return Merge(std::move(left), std::move(right), distance);
}

// Turns the offsets from the parents into places, in preorder.
void Place(const TBinBaum& node, const std::vector<int>& offsets, int parentX, std::size_t& index,
           std::vector<int>& places) {
  const int x = parentX + offsets[index];
  places[index++] = x;
  if (!IsEmpty(GetLeft(node))) Place(*GetLeft(node), offsets, x, index, places);
  if (!IsEmpty(GetRight(node))) Place(*GetRight(node), offsets, x, index, places);
}

template <typename Action>
void ForEachNode(const TBinBaum* tree, const Action& action) {
  if (IsEmpty(tree)) return;
  action(*tree);
  ForEachNode(GetLeft(*tree), action);
  ForEachNode(GetRight(*tree), action);
}

}  // namespace

CompactColumns ArrangeCompactly(const TBinBaum* tree) {
  CompactColumns columns;
  if (IsEmpty(tree)) return columns;
  std::vector<int> offsets;
  Arrange(*tree, offsets);
  std::vector<int> places(offsets.size());
  std::size_t index = 0;
  Place(*tree, offsets, 0, index, places);
  const auto [lowest, highest] = std::minmax_element(places.begin(), places.end());
  const int leftmost = *lowest;
  columns.span = *highest - leftmost;
  for (int& x : places) x -= leftmost;
  columns.halfColumns = std::move(places);
  return columns;
}

SurfaceSize CompactSurface(const TBinBaum* tree, const TPaintBox& paintBox) {
  const int height = TreeHeight(tree);
  if (height <= 0) return {};
  int widest = 0;
  int tallest = 0;
  ForEachNode(tree, [&](const TBinBaum& node) {
    const TermText text = node.NodeText();
    widest = std::max(widest, paintBox.TextWidth(text));
    tallest = std::max(tallest, paintBox.TextHeight(text));
  });
  // A gap of half a line between neighbours, and half a line of edge
  // between levels, so that the edges show which way they go.
  const int column = widest + tallest / 2;
  const int halfColumn = (column + 1) / 2;
  return {halfColumn * (ArrangeCompactly(tree).span + 2), height * (tallest + tallest / 2)};
}
