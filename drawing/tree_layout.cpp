#include "drawing/tree_layout.h"

#include <cstddef>
#include <cstdint>

#include "drawing/tree_walk.h"

namespace {

// Turns the walk's steps back into nodes: a node's parent is the last node
// placed one level up, its edge starts where the pen stood, and its cell's
// height is where the first MoveTo after its text puts the pen.
class TLayoutRecorder {
 public:
  void LineTo(int x, int y) {
    line_ = {pen_, {x, y}};
    pen_ = {x, y};
  }

  void TextOut(const PlacedText& text) {
    const int index = static_cast<int>(layout.nodes.size());
    LaidOutNode& node = layout.nodes.emplace_back();
    node.node = &text.node;
    node.depth = text.depth;
    node.x = text.x;
    node.y = text.y;
    node.cell = {text.left, text.y, text.width, 0};
    if (text.depth > 0) {
      node.parent = lastAtDepth_[text.depth - 1];
      node.edge = line_;
    } else {
      node.edge = {{text.x, text.y}, {text.x, text.y}};
    }
    if (lastAtDepth_.size() <= static_cast<std::size_t>(text.depth))
      lastAtDepth_.resize(text.depth + 1);
    lastAtDepth_[text.depth] = index;
    awaitingBottom_ = true;
  }

  void MoveTo(int x, int y) {
    if (awaitingBottom_) {
      LaidOutNode& node = layout.nodes.back();
      node.cell.height = y - node.y;
      awaitingBottom_ = false;
    }
    pen_ = {x, y};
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

 private:
  CanvasPoint pen_;
  CanvasLine line_;
  std::vector<int> lastAtDepth_;
  bool awaitingBottom_ = false;
};

// In 64 bits: a node far out on a surface of the largest int width plus the
// margin does not fit an int.
bool Contains(const TextCell& cell, int margin, int x, int y) {
  const std::int64_t left = std::int64_t{cell.left} - margin;
  const std::int64_t top = std::int64_t{cell.top} - margin;
  const std::int64_t right = std::int64_t{cell.left} + cell.width + margin;
  const std::int64_t bottom = std::int64_t{cell.top} + cell.height + margin;
  return left <= x && x < right && top <= y && y < bottom;
}

int LastContaining(const TreeLayout& layout, int margin, int x, int y) {
  for (int i = static_cast<int>(layout.nodes.size()) - 1; i >= 0; --i)
    if (Contains(layout.nodes[i].cell, margin, x, y)) return i;
  return NoNode;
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

int NodeAt(const TreeLayout& layout, int x, int y) {
  const int onText = LastContaining(layout, 0, x, y);
  return onText != NoNode ? onText : LastContaining(layout, HitMargin, x, y);
}
