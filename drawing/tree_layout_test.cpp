#include "drawing/tree_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "drawing/tree_drawing.h"
#include "notation/preorder_reader.h"
#include "testsupport/case_names.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/tree_shape.h"

namespace {

using Calls = std::vector<std::string>;

std::unique_ptr<TBinBaum> Preorder(std::string_view text) {
  TermText term(text);
  return ReadPreorder(term);
}

// A tree of `nodes` nodes holding any bytes. One split in four puts all
// nodes on one side, so that chains deep enough to stop spreading turn up.
std::unique_ptr<TBinBaum> RandomTree(std::mt19937& random, int nodes) {
  if (nodes == 0) return nullptr;
  auto node = std::make_unique<TZelkor>(static_cast<unsigned char>(random() % 256));
  int left = static_cast<int>(random() % nodes);
  if (random() % 4 == 0) left = random() % 2 ? 0 : nodes - 1;
  SetLeft(*node, RandomTree(random, left));
  SetRight(*node, RandomTree(random, nodes - 1 - left));
  return node;
}

struct Surface {
  int width;
  int height;
};

// A real window, a wide and low strip, a small box, and one lower than most
// trees have levels, where texts overlap.
constexpr Surface surfaces[] = {{736, 443}, {1904, 1009}, {3000, 40}, {120, 90}, {60, 1}};

std::vector<std::unique_ptr<TBinBaum>> RandomTrees() {
  std::mt19937 random(9);
  std::vector<std::unique_ptr<TBinBaum>> trees;
  for (int round = 0; round < 150; ++round)
    trees.push_back(RandomTree(random, 1 + static_cast<int>(random() % 255)));
  trees.push_back(Preorder(std::string(254, '+') + "1"));
  return trees;
}

bool Contains(const TextCell& cell, int x, int y) {
  return cell.left <= x && x < cell.left + cell.width && cell.top <= y &&
         y < cell.top + cell.height;
}

// The squared distance from the point to the nearest pixel of the cell.
long long Distance(const TextCell& cell, int x, int y) {
  const long long dx = std::max({0, cell.left - x, x - (cell.left + cell.width - 1)});
  const long long dy = std::max({0, cell.top - y, y - (cell.top + cell.height - 1)});
  return dx * dx + dy * dy;
}

TEST(TreeLayout, PlacesTheExampleTreeAsItIsDrawn) {
  const auto tree = Preorder("*+12-34");
  TRecordingPaintBox box(736, 443);
  const TreeLayout layout = LayOutTree(tree.get(), box);
  struct Expected {
    char value;
    int depth;
    int x;
    int y;
    int parent;
    CanvasLine edge;
    int subtreeEnd;
  };
  const Expected expected[] = {
      {'*', 0, 368, 0, NoNode, {{368, 0}, {368, 0}}, 7},
      {'+', 1, 184, 147, 0, {{368, 16}, {184, 147}}, 4},
      {'1', 2, 92, 294, 1, {{184, 163}, {92, 294}}, 3},
      {'2', 2, 276, 294, 1, {{184, 163}, {276, 294}}, 4},
      {'-', 1, 552, 147, 0, {{368, 16}, {552, 147}}, 7},
      {'3', 2, 460, 294, 4, {{552, 163}, {460, 294}}, 6},
      {'4', 2, 644, 294, 4, {{552, 163}, {644, 294}}, 7},
  };
  ASSERT_EQ(layout.nodes.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(i);
    const LaidOutNode& node = layout.nodes[i];
    const Expected& e = expected[i];
    EXPECT_EQ(AsZelkor(*node.node).Value, e.value);
    EXPECT_EQ(node.depth, e.depth);
    EXPECT_EQ(node.x, e.x);
    EXPECT_EQ(node.y, e.y);
    EXPECT_EQ(node.cell, (TextCell{e.x - 3, e.y, 7, 16}));
    EXPECT_EQ(node.parent, e.parent);
    EXPECT_EQ(node.edge, e.edge);
    EXPECT_EQ(node.subtreeEnd, e.subtreeEnd);
  }
}

TEST(TreeLayout, TheEmptyTreeHasNoNodesAndAsksNothing) {
  TRecordingPaintBox box(736, 443);
  EXPECT_TRUE(LayOutTree(nullptr, box).nodes.empty());
  EXPECT_TRUE(box.Calls().empty());
}

// DrawTree's queries, and its texts and lines replayed with the pen, match the
// layout of the same tree on the same surface.
TEST(TreeLayout, AgreesWithTheDrawingCallByCall) {
  const auto trees = RandomTrees();
  for (const Surface& surface : surfaces) {
    for (const auto& tree : trees) {
      SCOPED_TRACE(std::to_string(surface.width) + "x" + std::to_string(surface.height) + " " +
                   Shape(tree.get()));
      TRecordingPaintBox drawn(surface.width, surface.height);
      DrawTree(tree.get(), drawn);
      TRecordingPaintBox laidOut(surface.width, surface.height);
      const TreeLayout layout = LayOutTree(tree.get(), laidOut);

      Calls queries;
      for (const std::string& call : drawn.Calls())
        if (!call.starts_with("Refresh") && !call.starts_with("TextOut") &&
            !call.starts_with("MoveTo") && !call.starts_with("LineTo"))
          queries.push_back(call);
      ASSERT_EQ(laidOut.Calls(), queries);

      Calls expected = {"Refresh"};
      for (const LaidOutNode& node : layout.nodes) {
        const std::string text = std::string(node.node->NodeText().View());
        if (node.parent != NoNode) {
          const LaidOutNode& parent = layout.nodes[node.parent];
          EXPECT_EQ(node.edge.from, (CanvasPoint{parent.x, parent.y + parent.cell.height}));
          expected.push_back("LineTo " + std::to_string(node.edge.to.x) + " " +
                             std::to_string(node.edge.to.y));
        }
        expected.push_back("TextOut " + std::to_string(node.cell.left) + " " +
                           std::to_string(node.cell.top) + " " + text);
        EXPECT_EQ(node.edge.to, (CanvasPoint{node.x, node.y}));
        EXPECT_EQ(node.cell.height, TRecordingPaintBox::LineHeight);
        EXPECT_EQ(node.cell.width, TRecordingPaintBox::CharWidth);
      }
      Calls drawnTextsAndLines;
      for (const std::string& call : drawn.DrawingCalls())
        if (!call.starts_with("MoveTo")) drawnTextsAndLines.push_back(call);
      ASSERT_EQ(drawnTextsAndLines, expected);
    }
  }
}

// Drawing and laying out in one walk makes DrawTree's calls and LayOutTree's
// layout, in either arrangement.
TEST(TreeLayout, DrawingWithTheLayoutMakesBoth) {
  const auto trees = RandomTrees();
  for (const TreeArrangement arrangement : {TreeArrangement::Halving, TreeArrangement::Compact}) {
    for (const Surface& surface : surfaces) {
      for (const auto& tree : trees) {
        SCOPED_TRACE(std::to_string(surface.width) + "x" + std::to_string(surface.height) + " " +
                     Shape(tree.get()));
        TRecordingPaintBox alone(surface.width, surface.height);
        DrawTree(tree.get(), alone, arrangement);
        TRecordingPaintBox both(surface.width, surface.height);
        TreeLayout layout;
        layout.nodes.resize(3);
        DrawTree(tree.get(), both, arrangement, layout);
        ASSERT_EQ(both.Calls(), alone.Calls());
        const TreeLayout expected = LayOutTree(tree.get(), alone, arrangement);
        ASSERT_EQ(layout.nodes.size(), expected.nodes.size());
        for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
          SCOPED_TRACE(i);
          const LaidOutNode& got = layout.nodes[i];
          const LaidOutNode& want = expected.nodes[i];
          EXPECT_EQ(got.node, want.node);
          EXPECT_EQ(got.depth, want.depth);
          EXPECT_EQ(got.x, want.x);
          EXPECT_EQ(got.y, want.y);
          EXPECT_EQ(got.cell, want.cell);
          EXPECT_EQ(got.parent, want.parent);
          EXPECT_EQ(got.edge, want.edge);
          EXPECT_EQ(got.subtreeEnd, want.subtreeEnd);
        }
      }
    }
  }
}

// Preorder ranges: a node's subtree is the nodes after it down to the first
// one no deeper than it, each child's parent is the node it hangs from.
TEST(TreeLayout, SubtreesAreRangesInPreorder) {
  for (const auto& tree : RandomTrees()) {
    SCOPED_TRACE(Shape(tree.get()));
    TRecordingPaintBox box(736, 443);
    const TreeLayout layout = LayOutTree(tree.get(), box);
    const int count = static_cast<int>(layout.nodes.size());
    ASSERT_EQ(count, NodeCount(tree.get()));
    for (int i = 0; i < count; ++i) {
      const LaidOutNode& node = layout.nodes[i];
      EXPECT_EQ(node.subtreeEnd - i, NodeCount(node.node));
      for (int j = i + 1; j < node.subtreeEnd; ++j) EXPECT_GT(layout.nodes[j].depth, node.depth);
      if (node.parent == NoNode) {
        EXPECT_EQ(i, 0);
        continue;
      }
      const LaidOutNode& parent = layout.nodes[node.parent];
      EXPECT_EQ(node.depth, parent.depth + 1);
      EXPECT_TRUE(GetLeft(*parent.node) == node.node || GetRight(*parent.node) == node.node);
    }
  }
}

struct HitCase {
  const char* preorder;
  Surface surface;
  int x;
  int y;
  int node;
  const char* why = "";
};

// The leaf's cell is [365, 372) x [0, 16); its hit area, grown by the
// margin and then to 24 x 24, [357, 381) x [-4, 20). Of `+12` on a surface
// 10 wide and 1 high, all at the top: + in [2, 9), 1 in [0, 7), 2 in
// [4, 11). On one 40 wide, the leaves' cells are [7, 14) and [27, 34), and
// their hit areas [-1, 23) and [19, 43) overlap.
const HitCase kHits[] = {
    {"x", {736, 443}, 368, 8, 0, "the text's centre"},
    {"x", {736, 443}, 365, 0, 0, "the cell's top-left corner"},
    {"x", {736, 443}, 371, 15, 0, "the cell's last pixel"},
    {"x", {736, 443}, 362, 8, 0, "the margin on the left"},
    {"x", {736, 443}, 357, 8, 0, "the hit area's left edge: 24 wide"},
    {"x", {736, 443}, 380, 19, 0, "its bottom-right corner: 24 high"},
    {"x", {736, 443}, 368, -4, 0, "its top edge, above the surface"},
    {"x", {736, 443}, 356, 8, NoNode, "beyond the hit area on the left"},
    {"x", {736, 443}, 381, 8, NoNode, "beyond it on the right"},
    {"x", {736, 443}, 368, 20, NoNode, "beyond it below"},
    {"x", {736, 443}, 368, -5, NoNode, "beyond it above"},
    {"x", {736, 443}, 0, 442, NoNode, "the background"},
    {"", {736, 443}, 368, 8, NoNode, "the empty tree"},
    {"+12", {10, 1}, 5, 8, 2, "three cells overlap: the last drawn is on top"},
    {"+12", {10, 1}, 3, 8, 1, "+ and 1 overlap: 1 is drawn after +"},
    {"+12", {10, 1}, 1, 8, 1, "only 1"},
    {"+12", {10, 1}, 10, 8, 2, "only 2"},
    {"+12", {10, 1}, 12, 8, 2, "beside all three: 2 is the nearest"},
    {"+12", {10, 1}, -3, 8, 1, "beside all three: 1 is the nearest"},
    {"+12", {40, 443}, 19, 230, 1, "in both leaves' areas, nearer to 1"},
    {"+12", {40, 443}, 21, 230, 2, "nearer to 2"},
    {"+12", {40, 443}, 20, 230, 2, "as near to both: the one drawn last"},
    {"+12", {40, 443}, 20, 8, 0, "the root"},
    {"+12", {736, 443}, 368, 300, NoNode, "between the leaves"},
    {"+12", {736, 443}, 184, 221 + 15, 1, "the left leaf"},
    {"+12", {736, 443}, 552, 221 + 8, 2, "the right leaf"},
};

void PrintTo(const HitCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.preorder) << " at " << c.x << "," << c.y << " " << c.why;
}

// Each node knows its children by side, in both arrangements: the node its
// own left and right subtree starts with, none where that side is empty.
TEST(TreeLayout, ChildrenAreTheNodesOnEachSide) {
  for (const TreeArrangement arrangement : {TreeArrangement::Halving, TreeArrangement::Compact}) {
    for (const auto& tree : RandomTrees()) {
      SCOPED_TRACE(Shape(tree.get()));
      TRecordingPaintBox box(736, 443);
      const TreeLayout layout = LayOutTree(tree.get(), box, arrangement);
      for (int i = 0; i < static_cast<int>(layout.nodes.size()); ++i) {
        const LaidOutNode& node = layout.nodes[i];
        const auto child = [&layout](int index) {
          return index == NoNode ? nullptr : layout.nodes[index].node;
        };
        EXPECT_EQ(child(node.leftChild), GetLeft(*node.node));
        EXPECT_EQ(child(node.rightChild), GetRight(*node.node));
        // In preorder the left child follows its parent, the right one the
        // left subtree.
        const TBinBaum* left = GetLeft(*node.node);
        std::vector<int> children;
        if (!IsEmpty(left)) children.push_back(i + 1);
        if (!IsEmpty(GetRight(*node.node))) children.push_back(i + 1 + NodeCount(left));
        EXPECT_EQ(ChildNodes(layout, i), children);
        for (const int below : {node.leftChild, node.rightChild}) {
          if (below != NoNode) {
            EXPECT_EQ(layout.nodes[below].parent, i);
          }
        }
      }
    }
  }
}

struct MoveCase {
  int from;
  TreeMove move;
  int to;
};

void PrintTo(const MoveCase& c, std::ostream* out) {
  static constexpr const char* names[] = {
      "Root", "Parent", "LeftChild", "RightChild", "FirstChild", "InorderPrevious", "InorderNext"};
  *out << names[static_cast<int>(c.move)] << " from " << c.from << " to " << c.to;
}

// *(+(1,_),-(_,4)) in preorder: 0 '*', 1 '+', 2 '1', 3 '-', 4 '4'; '+' has
// only a left child, '-' only a right one.
class NeighbourNodeTable : public testing::TestWithParam<MoveCase> {};

TEST_P(NeighbourNodeTable, GoesWhereTheKeySays) {
  const MoveCase& c = GetParam();
  const auto tree = TreeOf("*(+(1,_),-(_,4))");
  TRecordingPaintBox box(736, 443);
  const TreeLayout layout = LayOutTree(tree.get(), box);
  EXPECT_EQ(NeighbourNode(layout, c.from, c.move), c.to);
}

INSTANTIATE_TEST_SUITE_P(
    Moves, NeighbourNodeTable,
    testing::Values(
        // With nothing chosen, every move starts at the root.
        MoveCase{NoNode, TreeMove::Parent, 0}, MoveCase{NoNode, TreeMove::LeftChild, 0},
        MoveCase{NoNode, TreeMove::FirstChild, 0}, MoveCase{4, TreeMove::Root, 0},
        MoveCase{0, TreeMove::Root, 0},
        // Up from the root leads nowhere.
        MoveCase{0, TreeMove::Parent, NoNode}, MoveCase{2, TreeMove::Parent, 1},
        MoveCase{4, TreeMove::Parent, 3},
        // The right child comes after the whole left subtree.
        MoveCase{0, TreeMove::LeftChild, 1}, MoveCase{0, TreeMove::RightChild, 3},
        MoveCase{1, TreeMove::RightChild, NoNode}, MoveCase{3, TreeMove::LeftChild, NoNode},
        MoveCase{3, TreeMove::RightChild, 4},
        // Down takes the left child, or the right one where the left is empty.
        MoveCase{0, TreeMove::FirstChild, 1}, MoveCase{1, TreeMove::FirstChild, 2},
        MoveCase{3, TreeMove::FirstChild, 4}, MoveCase{4, TreeMove::FirstChild, NoNode},
        // Inorder: 1 + * - 4, the order they stand in from left to right.
        MoveCase{0, TreeMove::InorderPrevious, 1}, MoveCase{0, TreeMove::InorderNext, 3},
        MoveCase{1, TreeMove::InorderPrevious, 2}, MoveCase{2, TreeMove::InorderNext, 1},
        MoveCase{3, TreeMove::InorderPrevious, 0}, MoveCase{4, TreeMove::InorderPrevious, 3},
        MoveCase{2, TreeMove::InorderPrevious, NoNode}, MoveCase{4, TreeMove::InorderNext, NoNode},
        // An index the layout does not have goes nowhere.
        MoveCase{5, TreeMove::Root, NoNode}, MoveCase{-2, TreeMove::Parent, NoNode}));

void Inorder(const TreeLayout& layout, int index, std::vector<int>& order) {
  if (index == NoNode) return;
  Inorder(layout, layout.nodes[index].leftChild, order);
  order.push_back(index);
  Inorder(layout, layout.nodes[index].rightChild, order);
}

// Left and right step through the whole tree in inorder, one node at a
// time, and stop at its ends.
TEST(NeighbourNode, StepsThroughEveryTreeInInorder) {
  for (const auto& tree : RandomTrees()) {
    SCOPED_TRACE(Shape(tree.get()));
    TRecordingPaintBox box(736, 443);
    const TreeLayout layout = LayOutTree(tree.get(), box);
    std::vector<int> order;
    Inorder(layout, 0, order);
    for (std::size_t i = 0; i < order.size(); ++i) {
      EXPECT_EQ(NeighbourNode(layout, order[i], TreeMove::InorderPrevious),
                i == 0 ? NoNode : order[i - 1]);
      EXPECT_EQ(NeighbourNode(layout, order[i], TreeMove::InorderNext),
                i + 1 == order.size() ? NoNode : order[i + 1]);
    }
  }
}

TEST(NeighbourNode, TheEmptyLayoutHasNoNodeToGoTo) {
  for (const TreeMove move : {TreeMove::Root, TreeMove::Parent, TreeMove::FirstChild})
    EXPECT_EQ(NeighbourNode(TreeLayout(), NoNode, move), NoNode);
}

class FindsTheNodeAtAPoint : public ::testing::TestWithParam<HitCase> {};

TEST_P(FindsTheNodeAtAPoint, OfTheLayout) {
  const HitCase& c = GetParam();
  const auto tree = Preorder(c.preorder);
  TRecordingPaintBox box(c.surface.width, c.surface.height);
  EXPECT_EQ(NodeAt(LayOutTree(tree.get(), box), c.x, c.y), c.node);
}

INSTANTIATE_TEST_SUITE_P(TreeLayout, FindsTheNodeAtAPoint, ::testing::ValuesIn(kHits),
                         CaseNameOfWhy());

// The rule: the point at a node's text centre finds that node unless a node
// drawn later covers that point with its cell, and then the last drawn of
// those. A point outside every node's hit area finds none, and a point in
// one finds a node whose cell is as near as that one's.
TEST(TreeLayout, FindsEveryNodeAtItsTextCentre) {
  const auto trees = RandomTrees();
  std::mt19937 random(10);
  for (const Surface& surface : surfaces) {
    for (const auto& tree : trees) {
      SCOPED_TRACE(std::to_string(surface.width) + "x" + std::to_string(surface.height) + " " +
                   Shape(tree.get()));
      TRecordingPaintBox box(surface.width, surface.height);
      const TreeLayout layout = LayOutTree(tree.get(), box);
      const int count = static_cast<int>(layout.nodes.size());
      for (int i = 0; i < count; ++i) {
        const TextCell& cell = layout.nodes[i].cell;
        const int x = layout.nodes[i].x;
        const int y = cell.top + cell.height / 2;
        int onTop = i;
        for (int j = i + 1; j < count; ++j)
          if (Contains(layout.nodes[j].cell, x, y)) onTop = j;
        EXPECT_EQ(NodeAt(layout, x, y), onTop) << "node " << i;
      }
      for (int round = 0; round < 50; ++round) {
        const int x = static_cast<int>(random() % (surface.width + 20)) - 10;
        const int y = static_cast<int>(random() % (surface.height + 40)) - 10;
        int nearest = NoNode;
        for (int i = 0; i < count; ++i) {
          if (!Contains(HitArea(layout.nodes[i].cell), x, y)) continue;
          if (nearest == NoNode ||
              Distance(layout.nodes[i].cell, x, y) <= Distance(layout.nodes[nearest].cell, x, y))
            nearest = i;
        }
        EXPECT_EQ(NodeAt(layout, x, y), nearest) << x << "," << y;
      }
    }
  }
}

// A node at the far right of the widest surface: its cell and margin reach
// beyond the int range, and the hit test must still answer.
TEST(TreeLayout, FindsNodesOnTheWidestSurface) {
  const auto tree = Preorder("+1+1+1+11");
  constexpr int width = std::numeric_limits<int>::max();
  TRecordingPaintBox box(width, 443);
  const TreeLayout layout = LayOutTree(tree.get(), box);
  const LaidOutNode& last = layout.nodes.back();
  EXPECT_EQ(NodeAt(layout, last.x, last.y), static_cast<int>(layout.nodes.size()) - 1);
  EXPECT_EQ(NodeAt(layout, last.cell.left + last.cell.width + HitMargin - 1, last.y),
            static_cast<int>(layout.nodes.size()) - 1);
}

}  // namespace
