#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "drawing/compact_layout.h"
#include "drawing/paint_box.h"
#include "drawing/tree_drawing.h"
#include "drawing/tree_layout.h"
#include "model/term_text.h"
#include "model/term_tree.h"

// The one walk over a tree by the drawing's rules. DrawTree draws its steps,
// LayOutTree records them, so the two cannot disagree.

// What the walk hands on at each node, in the order the drawing needs it.
struct PlacedText {
  const TBinBaum& node;
  int depth;
  // The centre of the text's top edge, and the left edge: x - width / 2.
  int x;
  int y;
  int left;
  int width;
  const TermText& text;
};

// What the walk knows of a node once its text stands, so that a visitor that
// records the layout takes it as it is instead of reading it off the pen.
struct PlacedNode {
  const TBinBaum& node;
  // In preorder, the order the walk reaches the nodes in.
  int index;
  // NoNode for the root; `right` tells which of the parent's children it is.
  int parent;
  bool right;
  int depth;
  // The centre of the text's top edge.
  int x;
  int y;
  TextCell cell;
  // From the parent's bottom centre to this node's top centre; the root's is
  // the zero-length line at its top centre.
  CanvasLine edge;
};

// Receives the walk's steps: LineTo, TextOut and MoveTo one for each call
// DrawTree makes on the paint box while drawing, and Place for each node
// between its TextOut and the MoveTo below its text.
template <typename Visitor>
concept TreeVisitor = requires(Visitor visitor, const PlacedText& text, const PlacedNode& placed,
                               int x, int y) {
  visitor.LineTo(x, y);
  visitor.TextOut(text);
  visitor.Place(placed);
  visitor.MoveTo(x, y);
};

namespace tree_walk {

template <TreeVisitor Visitor>
struct Walk {
  const TPaintBox& paintBox;
  Visitor& visitor;
  int levelHeight;
  // The surface does not change during a walk, and asking a window for its
  // size is far dearer than a node.
  int width;
  // The compact arrangement's places in preorder, null for the halving one;
  // a node stands at leftEdge + its half columns times halfColumn.
  const std::vector<int>* halfColumns = nullptr;
  int halfColumn = 0;
  int leftEdge = 0;
};

// Where the walk stands when it reaches a node: the node's parent, which side
// of it, and the pen at the parent's bottom centre.
struct From {
  int parent = NoNode;
  bool right = false;
  CanvasPoint pen;
};

template <TreeVisitor Visitor>
void WalkNode(const Walk<Visitor>& walk, const TBinBaum* node, int x, int depth, int& index,
              const From& from) {
  if (IsEmpty(node)) return;
  if (walk.halfColumns) x = walk.leftEdge + (*walk.halfColumns)[index] * walk.halfColumn;
  const int self = index++;
  const TPaintBox& box = walk.paintBox;
  const int y = depth * walk.levelHeight;
  // The pen stands at the bottom centre of the parent's text.
  if (depth > 0) walk.visitor.LineTo(x, y);
  const TermText text = node->NodeText();
  const int width = box.TextWidth(text);
  const int left = x - width / 2;
  walk.visitor.TextOut({*node, depth, x, y, left, width, text});
  const int bottom = y + box.TextHeight(text);
  const CanvasLine edge = depth > 0 ? CanvasLine{from.pen, {x, y}} : CanvasLine{{x, y}, {x, y}};
  walk.visitor.Place(
      {*node, self, from.parent, from.right, depth, x, y, {left, y, width, bottom - y}, edge});
  walk.visitor.MoveTo(x, bottom);
  const int offset = walk.halfColumns ? 0 : static_cast<int>(walk.width / Power(2, depth + 2));
  WalkNode(walk, GetLeft(*node), x - offset, depth + 1, index, {self, false, {x, bottom}});
  // The left subtree has moved the pen.
  const int again = y + box.TextHeight(text);
  walk.visitor.MoveTo(x, again);
  WalkNode(walk, GetRight(*node), x + offset, depth + 1, index, {self, true, {x, again}});
}

}  // namespace tree_walk

// Walks `tree` by the drawing's rules, asking `paintBox` for its size and the
// texts' metrics: nothing for the empty tree, else Height and Width once and,
// at each node, TextWidth and TextHeight twice, interleaved with
// the visitor's steps exactly as DrawTree interleaves them with its drawing.
// A template, so that each step costs the drawing no call of its own.
// In the compact arrangement a node's x comes from its column instead.
template <TreeVisitor Visitor>
void WalkTree(const TBinBaum* tree, const TPaintBox& paintBox, Visitor& visitor,
              TreeArrangement arrangement = TreeArrangement::Halving) {
  const int height = TreeHeight(tree);
  if (height <= 0) return;
  tree_walk::Walk<Visitor> walk{paintBox, visitor, paintBox.Height() / height, paintBox.Width()};
  int index = 0;
  if (arrangement == TreeArrangement::Halving) {
    tree_walk::WalkNode(walk, tree, walk.width / 2, 0, index, {});
    return;
  }
  const CompactColumns columns = ArrangeCompactly(tree);
  // Half a column of margin on either side, and the rest of the width
  // shared out evenly, so that a full tree stands as the halving
  // arrangement puts it.
  const int slots = columns.span + 2;
  walk.halfColumns = &columns.halfColumns;
  walk.halfColumn = walk.width / slots;
  walk.leftEdge = (walk.width - slots * walk.halfColumn) / 2 + walk.halfColumn;
  tree_walk::WalkNode(walk, tree, 0, 0, index, {});
}
