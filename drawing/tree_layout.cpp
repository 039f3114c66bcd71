#include "drawing/tree_layout.h"

#include <algorithm>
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

  void LineTo(int x, int y) {
    paintBox_.LineTo(x, y);
    recorder.LineTo(x, y);
  }
  void TextOut(const PlacedText& text) {
    paintBox_.TextOut(text.left, text.y, text.text);
    recorder.TextOut(text);
  }
  void MoveTo(int x, int y) {
    paintBox_.MoveTo(x, y);
    recorder.MoveTo(x, y);
  }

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
