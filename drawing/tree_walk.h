#pragma once

#include <concepts>

#include "drawing/paint_box.h"
#include "drawing/tree_drawing.h"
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

// Receives the walk's steps, one for each call DrawTree makes on the paint box
// while drawing.
template <typename Visitor>
concept TreeVisitor = requires(Visitor visitor, const PlacedText& text, int x, int y) {
  visitor.LineTo(x, y);
  visitor.TextOut(text);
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
};

template <TreeVisitor Visitor>
void WalkNode(const Walk<Visitor>& walk, const TBinBaum* node, int x, int depth) {
  if (IsEmpty(node)) return;
  const TPaintBox& box = walk.paintBox;
  const int y = depth * walk.levelHeight;
  // The pen stands at the bottom centre of the parent's text.
  if (depth > 0) walk.visitor.LineTo(x, y);
  const TermText text = node->NodeText();
  const int width = box.TextWidth(text);
  walk.visitor.TextOut({*node, depth, x, y, x - width / 2, width, text});
  walk.visitor.MoveTo(x, y + box.TextHeight(text));
  const int offset = static_cast<int>(walk.width / Power(2, depth + 2));
  WalkNode(walk, GetLeft(*node), x - offset, depth + 1);
  // The left subtree has moved the pen.
  walk.visitor.MoveTo(x, y + box.TextHeight(text));
  WalkNode(walk, GetRight(*node), x + offset, depth + 1);
}

}  // namespace tree_walk

// Walks `tree` by the drawing's rules, asking `paintBox` for its size and the
// texts' metrics: nothing for the empty tree, else Height and Width once and,
// at each node, TextWidth and TextHeight twice, interleaved with
// the visitor's steps exactly as DrawTree interleaves them with its drawing.
// A template, so that each step costs the drawing no call of its own.
template <TreeVisitor Visitor>
void WalkTree(const TBinBaum* tree, const TPaintBox& paintBox, Visitor& visitor) {
  const int height = TreeHeight(tree);
  if (height <= 0) return;
  const int levelHeight = paintBox.Height() / height;
  const tree_walk::Walk<Visitor> walk{paintBox, visitor, levelHeight, paintBox.Width()};
  tree_walk::WalkNode(walk, tree, walk.width / 2, 0);
}
