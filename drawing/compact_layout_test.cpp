#include "drawing/compact_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "drawing/tree_drawing.h"
#include "drawing/tree_layout.h"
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

// Texts of unequal widths, as in a real font: the property must not lean on
// every character being as wide as the next.
class TUnevenPaintBox : public TPaintBox {
 public:
  TUnevenPaintBox(int width, int height) : width_(width), height_(height) {}
  void Refresh() override {}
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int TextWidth(const TermText& text) const override {
    int width = 0;
    for (const char c : text.View()) width += 3 + static_cast<unsigned char>(c) % 13;
    return width;
  }
  int TextHeight(const TermText&) const override { return 15; }
  void TextOut(int, int, const TermText&) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}

 private:
  int width_;
  int height_;
};

std::unique_ptr<TBinBaum> RandomTree(std::mt19937& random, int nodes) {
  if (nodes == 0) return nullptr;
  auto node = std::make_unique<TZelkor>(static_cast<unsigned char>(random() % 256));
  int left = static_cast<int>(random() % nodes);
  if (random() % 4 == 0) left = random() % 2 ? 0 : nodes - 1;
  SetLeft(*node, RandomTree(random, left));
  SetRight(*node, RandomTree(random, nodes - 1 - left));
  return node;
}

std::unique_ptr<TBinBaum> FullTree(int levels, unsigned char& next) {
  if (levels == 0) return nullptr;
  auto node = std::make_unique<TZelkor>(next++);
  SetLeft(*node, FullTree(levels - 1, next));
  SetRight(*node, FullTree(levels - 1, next));
  return node;
}

// A chain of `nodes` nodes, each below its parent on the side `sides` gives
// for its depth ('l' or 'r', repeated).
std::unique_ptr<TBinBaum> Chain(int nodes, std::string_view sides, unsigned char character) {
  auto root = std::make_unique<TZelkor>(character);
  TBinBaum* bottom = root.get();
  for (int i = 1; i < nodes; ++i) {
    auto child = std::make_unique<TZelkor>(character);
    TBinBaum* next = child.get();
    if (sides[i % sides.size()] == 'l') {
      SetLeft(*bottom, std::move(child));
    } else {
      SetRight(*bottom, std::move(child));
    }
    bottom = next;
  }
  return root;
}

// The worst shapes for a layout of 255 nodes, and random trees of up to 255.
std::vector<std::unique_ptr<TBinBaum>> Trees() {
  std::vector<std::unique_ptr<TBinBaum>> trees;
  for (const char* sides : {"l", "r", "lr", "llr", "rrl"})
    for (const unsigned char character : {'+', 'W', '1'})
      trees.push_back(Chain(255, sides, character));
  unsigned char next = 33;
  trees.push_back(FullTree(8, next));
  trees.push_back(FullTree(7, next));
  trees.push_back(Preorder(std::string(254, '+') + "1"));
  // A left spine with a leaf off every node.
  trees.push_back(Preorder(std::string(127, '*') + std::string(128, '1')));
  std::mt19937 random(16);
  for (int round = 0; round < 300; ++round)
    trees.push_back(RandomTree(random, 1 + static_cast<int>(random() % 255)));
  return trees;
}

bool Overlap(const TextCell& a, const TextCell& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

bool IsLeaf(const LaidOutNode& node) {
  return IsEmpty(GetLeft(*node.node)) && IsEmpty(GetRight(*node.node));
}

// On the surface it asks for, and on larger ones, no two texts of the compact
// arrangement touch, and every text is on the surface.
TEST(CompactLayout, NoTwoTextsOverlapOnTheSurfaceItNeeds) {
  for (const auto& tree : Trees()) {
    SCOPED_TRACE(Shape(tree.get()));
    const SurfaceSize need = CompactSurface(tree.get(), TUnevenPaintBox(1, 1));
    ASSERT_GT(need.width, 0);
    for (const SurfaceSize surface :
         {need, SurfaceSize{need.width + 1, need.height + 1},
          SurfaceSize{need.width * 3 + 7, need.height}, SurfaceSize{need.width, need.height * 2}}) {
      SCOPED_TRACE(std::to_string(surface.width) + "x" + std::to_string(surface.height));
      const TUnevenPaintBox box(surface.width, surface.height);
      const TreeLayout layout = LayOutTree(tree.get(), box, TreeArrangement::Compact);
      ASSERT_EQ(static_cast<int>(layout.nodes.size()), NodeCount(tree.get()));
      for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
        const TextCell& cell = layout.nodes[i].cell;
        ASSERT_GE(cell.left, 0);
        ASSERT_GE(cell.top, 0);
        ASSERT_LE(cell.left + cell.width, surface.width);
        ASSERT_LE(cell.top + cell.height, surface.height);
        for (std::size_t j = i + 1; j < layout.nodes.size(); ++j)
          ASSERT_FALSE(Overlap(cell, layout.nodes[j].cell)) << "nodes " << i << " and " << j;
      }
    }
  }
}

// The shape of the arrangement itself: leaves each in a column of their own,
// in their order; a parent halfway between two children; a lone child half a
// column to its side; the leftmost node at column 0.
TEST(CompactLayout, LeavesOwnColumnsAndParentsStandCentred) {
  for (const auto& tree : Trees()) {
    SCOPED_TRACE(Shape(tree.get()));
    const CompactColumns columns = ArrangeCompactly(tree.get());
    TRecordingPaintBox box(100, 100);
    const TreeLayout layout = LayOutTree(tree.get(), box);
    ASSERT_EQ(columns.halfColumns.size(), layout.nodes.size());
    EXPECT_EQ(*std::min_element(columns.halfColumns.begin(), columns.halfColumns.end()), 0);
    EXPECT_EQ(*std::max_element(columns.halfColumns.begin(), columns.halfColumns.end()),
              columns.span);
    int lastLeaf = -2;
    for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
      const LaidOutNode& node = layout.nodes[i];
      const int x = columns.halfColumns[i];
      if (IsLeaf(node)) {
        EXPECT_GE(x, lastLeaf + 2) << "leaf " << i;
        lastLeaf = x;
      }
      std::vector<std::pair<int, bool>> children;  // half column, is left
      for (std::size_t j = i + 1; j < static_cast<std::size_t>(node.subtreeEnd); ++j)
        if (layout.nodes[j].parent == static_cast<int>(i))
          children.emplace_back(columns.halfColumns[j],
                                layout.nodes[j].node == GetLeft(*node.node));
      if (children.size() == 2) {
        EXPECT_EQ(2 * x, children[0].first + children[1].first) << "parent " << i;
        EXPECT_LT(children[0].first, children[1].first);
      } else if (children.size() == 1) {
        EXPECT_EQ(children[0].first, x + (children[0].second ? -1 : 1)) << "parent " << i;
      }
    }
  }
}

// Subtrees move together as far as their levels and leaves let them: the
// example tree and a few small ones, in half columns.
struct PushCase {
  const char* preorder;
  std::vector<int> halfColumns;
  const char* why;
};

const PushCase kPushes[] = {
    {"1", {0}, "a single leaf"},
    {"*+12-34", {3, 1, 0, 2, 5, 4, 6}, "full: leaves a column apart"},
    {"+1*23", {2, 0, 4, 3, 5}, "the leaf 2 a column and a half after the leaf 1"},
    {"++1", {2, 1, 0}, "a chain to the left steps half a column a level"},
    {"+*12*34", {3, 1, 0, 2, 5, 4, 6}, "two pairs"},
    {"+1+2+34", {2, 0, 4, 2, 6, 5, 7}, "a right comb"},
};

void PrintTo(const PushCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.preorder) << " " << c.why;
}

class PushesSubtreesTogether : public ::testing::TestWithParam<PushCase> {};

TEST_P(PushesSubtreesTogether, InHalfColumns) {
  const auto& [preorder, halfColumns, why] = GetParam();
  const auto tree = Preorder(preorder);
  EXPECT_EQ(ArrangeCompactly(tree.get()).halfColumns, halfColumns);
}

INSTANTIATE_TEST_SUITE_P(CompactLayout, PushesSubtreesTogether, ::testing::ValuesIn(kPushes),
                         [](const auto& info) {
                           return CaseName(info.index, info.param.preorder);
                         });

TEST(CompactLayout, TheEmptyTreeHasNoColumns) {
  EXPECT_TRUE(ArrangeCompactly(nullptr).halfColumns.empty());
}

// A full tree stands where the halving arrangement puts it.
TEST(CompactLayout, AFullTreeStandsAsInTheHalvingArrangement) {
  const auto tree = Preorder("*+12-34");
  TRecordingPaintBox halving(736, 443);
  TRecordingPaintBox compact(736, 443);
  DrawTree(tree.get(), halving);
  DrawTree(tree.get(), compact, TreeArrangement::Compact);
  EXPECT_EQ(compact.DrawingCalls(), halving.DrawingCalls());
}

// The drawing and the layout make the same calls in the compact arrangement
// too, and the halving one stays DrawTree's.
TEST(CompactLayout, LayoutAgreesWithTheDrawing) {
  for (const auto& tree : Trees()) {
    SCOPED_TRACE(Shape(tree.get()));
    TRecordingPaintBox drawn(1904, 1009);
    DrawTree(tree.get(), drawn, TreeArrangement::Compact);
    TRecordingPaintBox laidOut(1904, 1009);
    const TreeLayout layout = LayOutTree(tree.get(), laidOut, TreeArrangement::Compact);
    Calls expected = {"Refresh"};
    for (const LaidOutNode& node : layout.nodes) {
      if (node.parent != NoNode)
        expected.push_back("LineTo " + std::to_string(node.x) + " " + std::to_string(node.y));
      expected.push_back("TextOut " + std::to_string(node.cell.left) + " " +
                         std::to_string(node.cell.top) + " " +
                         std::string(node.node->NodeText().View()));
    }
    Calls drawnTexts;
    for (const std::string& call : drawn.DrawingCalls())
      if (!call.starts_with("MoveTo")) drawnTexts.push_back(call);
    ASSERT_EQ(drawnTexts, expected);

    TRecordingPaintBox plain(1904, 1009);
    DrawTree(tree.get(), plain);
    TRecordingPaintBox named(1904, 1009);
    DrawTree(tree.get(), named, TreeArrangement::Halving);
    ASSERT_EQ(named.Calls(), plain.Calls());
  }
}

TEST(CompactLayout, SurfaceGrowsWithTheTree) {
  const TRecordingPaintBox box(1, 1);
  EXPECT_EQ(CompactSurface(nullptr, box), (SurfaceSize{0, 0}));
  // A column is 7 + 8 pixels, half of it 8; a level 16 + 8.
  EXPECT_EQ(CompactSurface(Preorder("1").get(), box), (SurfaceSize{16, 24}));
  EXPECT_EQ(CompactSurface(Preorder("*+12-34").get(), box), (SurfaceSize{8 * 8, 3 * 24}));
  const auto chain = Preorder(std::string(62, '+') + "1");
  EXPECT_EQ(CompactSurface(chain.get(), box), (SurfaceSize{8 * 64, 63 * 24}));
}

}  // namespace
