#pragma once

#include <vector>

#include "drawing/paint_box.h"
#include "drawing/tree_drawing.h"
#include "model/term_text.h"
#include "model/term_tree.h"

// Where the drawing puts every node, computed by the one walk that DrawTree
// draws with, so that anything drawn over the tree or found in it (a hit, a
// highlight, a value beside a node, a picture) stands where DrawTree put it.

struct CanvasPoint {
  int x = 0;
  int y = 0;

  friend bool operator==(const CanvasPoint&, const CanvasPoint&) = default;
};

// A line as LineTo draws it: from the pen position to `to`.
struct CanvasLine {
  CanvasPoint from;
  CanvasPoint to;

  friend bool operator==(const CanvasLine&, const CanvasLine&) = default;
};

// The rectangle of a node's text as the paint box measures it: TextOut's
// corner, TextWidth and TextHeight.
struct TextCell {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  friend bool operator==(const TextCell&, const TextCell&) = default;
};

inline constexpr int NoNode = -1;

struct LaidOutNode {
  const TBinBaum* node = nullptr;
  int depth = 0;
  // The centre of the text's top edge.
  int x = 0;
  int y = 0;
  TextCell cell;
  // Index of the parent in the layout; NoNode for the root.
  int parent = NoNode;
  // Indices of the children in the layout; NoNode where a subtree is empty.
  int leftChild = NoNode;
  int rightChild = NoNode;
  // The line from the parent's bottom centre to this node's top centre; the
  // root has none and gets the zero-length line at its top centre.
  CanvasLine edge;
  // One past the last index of this node's subtree, which is the range
  // [own index, subtreeEnd) since nodes are in preorder.
  int subtreeEnd = 0;
};

struct TreeLayout {
  // In preorder, which is also the order the drawing draws them in.
  std::vector<LaidOutNode> nodes;
};

// The layout of `tree` on `paintBox` as DrawTree would draw it now. Asks the
// paint box exactly what DrawTree asks, in the same order, and draws nothing.
// The layout points into `tree`, which must outlive it.
TreeLayout LayOutTree(const TBinBaum* tree, const TPaintBox& paintBox);
// The same for the drawing in `arrangement`.
TreeLayout LayOutTree(const TBinBaum* tree, const TPaintBox& paintBox, TreeArrangement arrangement);

// Draws `tree` exactly as DrawTree(tree, paintBox, arrangement) does, the
// same calls in the same order, and records in `layout` what LayOutTree
// would return for it, in the same walk: a window that draws a tree and then
// needs its layout walks and measures it once.
void DrawTree(const TBinBaum* tree, TPaintBox& paintBox, TreeArrangement arrangement,
              TreeLayout& layout);

// A point this close to a text cell still hits it: texts are small, and a
// pointer a pixel or two beside a digit means that digit.
inline constexpr int HitMargin = 3;
// And a node's hit area is at least this wide and high, so that a finger or
// an unsteady hand finds a one-digit node.
inline constexpr int MinimumHitSide = 24;

// The area around a text cell that hits its node: the cell grown by HitMargin
// on every side, and where that is narrower or lower than MinimumHitSide,
// grown further to that size, centred on the cell.
TextCell HitArea(const TextCell& cell);

// The index of the node that the point (x, y) hits, or NoNode. Of the nodes
// whose hit area holds the point, the one whose text cell is nearest wins (a
// point inside a cell is at distance 0); of equally near ones the last drawn,
// which is the one on top where cells overlap. A point outside every hit area
// hits nothing.
int NodeAt(const TreeLayout& layout, int x, int y);

// The children of node `index`, left before right, without the empty sides:
// what a list of the nodes shows below it. None for an index outside the
// layout.
std::vector<int> ChildNodes(const TreeLayout& layout, int index);

// The keyboard's moves over the drawn tree.
enum class TreeMove {
  Root,
  Parent,
  LeftChild,
  RightChild,
  // The left child, or the right one where there is no left one.
  FirstChild,
  // The nodes before and after in inorder: the neighbours to the left and to
  // the right on the drawing.
  InorderPrevious,
  InorderNext,
};

// The node that `move` goes to from node `index` of `layout`: with no node
// chosen yet (`index` NoNode) every move goes to the root. NoNode where the
// move leads nowhere (up from the root, down from a leaf, beyond either end
// in inorder) and for an empty
// layout or an index outside it.
int NeighbourNode(const TreeLayout& layout, int index, TreeMove move);
