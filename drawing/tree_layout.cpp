#include "drawing/tree_layout.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "drawing/tree_walk.h"

namespace {

// Keeps what the walk hands on at each node; the drawing's own steps carry
// nothing it needs.
class TLayoutRecorder {
 public:
  void LineTo(int, int) {}
  void TextOut(const PlacedText&) {}
  void MoveTo(int, int) {}

  void Place(const PlacedNode& placed) {
    LaidOutNode& node = layout.nodes.emplace_back();
    node.node = &placed.node;
    node.depth = placed.depth;
    node.x = placed.x;
    node.y = placed.y;
    node.cell = placed.cell;
    node.parent = placed.parent;
    node.edge = placed.edge;
    if (placed.parent == NoNode) return;
    LaidOutNode& parent = layout.nodes[placed.parent];
    (placed.right ? parent.rightChild : parent.leftChild) = placed.index;
  }

  // Each node's subtree is itself and its descendants, all after it.
  void EndSubtrees() {
    std::vector<int> sizes(layout.nodes.size(), 1);
    for (int i = static_cast<int>(layout.nodes.size()) - 1; i >= 0; --i) {
      layout.nodes[i].subtreeEnd = i + sizes[i];
      if (layout.nodes[i].parent != NoNode) sizes[layout.nodes[i].parent] += sizes[i];
    }
  }

  TreeLayout layout;
};

// In 64 bits: a node far out on a surface of the largest int width plus the
// margin does not fit an int.
struct Span {
  std::int64_t begin;
  std::int64_t end;  // one past the last pixel
};

// [begin, begin + length) grown by HitMargin at both ends, and on to
// MinimumHitSide around its middle.
Span HitSpan(int begin, int length) {
  Span span{std::int64_t{begin} - HitMargin, std::int64_t{begin} + length + HitMargin};
  const std::int64_t missing = MinimumHitSide - (span.end - span.begin);
  if (missing > 0) {
    span.begin -= missing / 2;
    span.end = span.begin + MinimumHitSide;
  }
  return span;
}

// How far the point is from [begin, begin + length), 0 inside.
std::int64_t Distance(int begin, int length, int point) {
  const std::int64_t last = std::int64_t{begin} + std::max(length, 1) - 1;
  if (point < begin) return std::int64_t{begin} - point;
  if (point > last) return point - last;
  return 0;
}

// The node next to `index` in inorder, after it or before it: the outermost
// node of the subtree on that side, else the first ancestor that the node
// lies on the other side of.
int InorderNeighbour(const TreeLayout& layout, int index, bool after) {
  const auto toward = [&layout, after](int i) {
    return after ? layout.nodes[i].rightChild : layout.nodes[i].leftChild;
  };
  const auto away = [&layout, after](int i) {
    return after ? layout.nodes[i].leftChild : layout.nodes[i].rightChild;
  };
  if (int below = toward(index); below != NoNode) {
    while (away(below) != NoNode) below = away(below);
    return below;
  }
  int child = index;
  int parent = layout.nodes[index].parent;
  while (parent != NoNode && toward(parent) == child) {
    child = parent;
    parent = layout.nodes[parent].parent;
  }
  return parent;
}

}  // namespace

TreeLayout LayOutTree(const TBinBaum* tree, const TPaintBox& paintBox) {
  return LayOutTree(tree, paintBox, TreeArrangement::Halving);
}

TreeLayout LayOutTree(const TBinBaum* tree, const TPaintBox& paintBox,
                      TreeArrangement arrangement) {
  TLayoutRecorder recorder;
  WalkTree(tree, paintBox, recorder, arrangement);
  recorder.EndSubtrees();
  return std::move(recorder.layout);
}

namespace {

// Draws each step of the walk, and records it.
class TDrawingRecorder {
 public:
  explicit TDrawingRecorder(TPaintBox& paintBox) : paintBox_(paintBox) {}

  void LineTo(int x, int y) { paintBox_.LineTo(x, y); }
  void TextOut(const PlacedText& text) { paintBox_.TextOut(text.left, text.y, text.text); }
  void Place(const PlacedNode& placed) { recorder.Place(placed); }
  void MoveTo(int x, int y) { paintBox_.MoveTo(x, y); }

  TLayoutRecorder recorder;

 private:
  TPaintBox& paintBox_;
};

}  // namespace

void DrawTree(const TBinBaum* tree, TPaintBox& paintBox, TreeArrangement arrangement,
              TreeLayout& layout) {
  paintBox.Refresh();
  TDrawingRecorder drawer(paintBox);
  WalkTree(tree, paintBox, drawer, arrangement);
  drawer.recorder.EndSubtrees();
  layout = std::move(drawer.recorder.layout);
}

TextCell HitArea(const TextCell& cell) {
  const Span across = HitSpan(cell.left, cell.width);
  const Span down = HitSpan(cell.top, cell.height);
  return {static_cast<int>(across.begin), static_cast<int>(down.begin),
          static_cast<int>(across.end - across.begin), static_cast<int>(down.end - down.begin)};
}

int NodeAt(const TreeLayout& layout, int x, int y) {
  int nearest = NoNode;
  std::int64_t nearestDistance = 0;
  for (int i = 0; i < static_cast<int>(layout.nodes.size()); ++i) {
    const TextCell& cell = layout.nodes[i].cell;
    const Span across = HitSpan(cell.left, cell.width);
    const Span down = HitSpan(cell.top, cell.height);
    if (x < across.begin || x >= across.end || y < down.begin || y >= down.end) continue;
    const std::int64_t dx = Distance(cell.left, cell.width, x);
    const std::int64_t dy = Distance(cell.top, cell.height, y);
    const std::int64_t distance = dx * dx + dy * dy;
    // A later node is drawn over an earlier one: it wins a tie.
    if (nearest == NoNode || distance <= nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  return nearest;
}

std::vector<int> ChildNodes(const TreeLayout& layout, int index) {
  std::vector<int> children;
  if (index < 0 || index >= static_cast<int>(layout.nodes.size())) return children;
  for (const int child : {layout.nodes[index].leftChild, layout.nodes[index].rightChild})
    if (child != NoNode) children.push_back(child);
  return children;
}

int NeighbourNode(const TreeLayout& layout, int index, TreeMove move) {
  const int count = static_cast<int>(layout.nodes.size());
  if (count == 0 || index < NoNode || index >= count) return NoNode;
  if (index == NoNode || move == TreeMove::Root) return 0;
  const LaidOutNode& node = layout.nodes[index];
  switch (move) {
    case TreeMove::Parent:
      return node.parent;
    case TreeMove::LeftChild:
      return node.leftChild;
    case TreeMove::RightChild:
      return node.rightChild;
    case TreeMove::FirstChild:
      return node.leftChild != NoNode ? node.leftChild : node.rightChild;
    case TreeMove::InorderPrevious:
      return InorderNeighbour(layout, index, false);
    case TreeMove::InorderNext:
      return InorderNeighbour(layout, index, true);
    case TreeMove::Root:
      break;
  }
  return 0;
}
