/*
 * Checks the drawing by running it against a paint box that records calls as strings, then
 * comparing whole call lists or picking out single kinds of call. Trees come from preorder text or
 * from a shape notation in which an underscore marks an empty side. The expected coordinates
 * follow from the surface size and from the recording box's texts, 7 wide and 16 high for one
 * character. TreeHeight and Power, which the placement rests on, are checked directly at the end.
 */
#include "drawing/tree_drawing.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <string>
#include <vector>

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

// Keeps only the calls that draw; the size and text measuring queries are left out, so tests built
// on this don't depend on how often the box is asked.
Calls Drawn(const TBinBaum* tree, int width, int height) {
  TRecordingPaintBox box(width, height);
  DrawTree(tree, box);
  return box.DrawingCalls();
}

int LineCount(const Calls& calls) {
  int lines = 0;
  // The bool adds 1 for a line and 0 for anything else.
  for (const std::string& call : calls) lines += call.starts_with("LineTo");
  return lines;
}

// Three levels on 443 pixels make bands of 147, and the root stands at 736 / 2 = 368. Its children
// are 736 / 4 = 184 away, theirs 736 / 8 = 92. Texts start 3 left of the centre, 7 / 2 rounded
// down. The pen returns to a node's bottom centre before each side, even an empty one, hence the
// doubled MoveTo at leaves.
TEST(TreeDrawing, DrawsTheExampleTreeCallByCall) {
  const auto tree = Preorder("*+12-34");
  // One line a node, in drawing order.
  // clang-format off
  const Calls expected = {
      "Refresh",
      "TextOut 365 0 *", "MoveTo 368 16",
      "LineTo 184 147", "TextOut 181 147 +", "MoveTo 184 163",
      "LineTo 92 294", "TextOut 89 294 1", "MoveTo 92 310", "MoveTo 92 310",
      "MoveTo 184 163",
      "LineTo 276 294", "TextOut 273 294 2", "MoveTo 276 310", "MoveTo 276 310",
      "MoveTo 368 16",
      "LineTo 552 147", "TextOut 549 147 -", "MoveTo 552 163",
      "LineTo 460 294", "TextOut 457 294 3", "MoveTo 460 310", "MoveTo 460 310",
      "MoveTo 552 163",
      "LineTo 644 294", "TextOut 641 294 4", "MoveTo 644 310", "MoveTo 644 310",
  };
  // clang-format on
  EXPECT_EQ(Drawn(tree.get(), 736, 443), expected);
}

// The surface keeps its size while a tree is drawn, so its width is asked
// once, as its height is, not at every node.
TEST(TreeDrawing, AsksForTheSizeOnceAndMeasuresEachText) {
  const auto tree = Preorder("+12");
  TRecordingPaintBox box(736, 443);
  DrawTree(tree.get(), box);
  // clang-format off
  const Calls expected = {
      "Refresh", "Height", "Width",
      "TextWidth +", "TextOut 365 0 +", "TextHeight +", "MoveTo 368 16",
      "LineTo 184 221", "TextWidth 1", "TextOut 181 221 1", "TextHeight 1", "MoveTo 184 237",
      "TextHeight 1", "MoveTo 184 237",
      "TextHeight +", "MoveTo 368 16",
      "LineTo 552 221", "TextWidth 2", "TextOut 549 221 2", "TextHeight 2", "MoveTo 552 237",
      "TextHeight 2", "MoveTo 552 237",
  };
  // clang-format on
  EXPECT_EQ(box.Calls(), expected);
}

// Compares the full call list, so even a query for the size would fail here.
TEST(TreeDrawing, TheEmptyTreeOnlyClears) {
  TRecordingPaintBox box(736, 443);
  DrawTree(nullptr, box);
  EXPECT_EQ(box.Calls(), Calls{"Refresh"});
}

struct LineCase {
  std::string shape;
  int lines;
};

// Every node but the root has one line, so the count is nodes minus one: the last shape has four
// nodes and three lines.
const LineCase kLines[] = {
    {"x", 0}, {"+(_,1)", 1}, {"+(1,_)", 1}, {"+(1,2)", 2}, {"*(+(1,2),_)", 3},
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.shape); }

class DrawsOneLineForEachChild : public ::testing::TestWithParam<LineCase> {};

TEST_P(DrawsOneLineForEachChild, OfTheTree) {
  const LineCase& c = GetParam();
  // The temporary tree lives until the end of the full expression, which is long enough for the
  // drawing to finish.
  EXPECT_EQ(LineCount(Drawn(TreeOf(c.shape).get(), 736, 443)), c.lines);
}

INSTANTIATE_TEST_SUITE_P(TreeDrawing, DrawsOneLineForEachChild, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return CaseName(info.index, info.param.shape); });

// The empty left side draws nothing but still costs its pen move, so MoveTo 368 16 comes twice
// before the line to the right child.
TEST(TreeDrawing, ARightChildWithoutALeftOneStandsToTheRight) {
  const Calls expected = {"Refresh",        "TextOut 365 0 +", "MoveTo 368 16",
                          "MoveTo 368 16",  "LineTo 552 221",  "TextOut 549 221 1",
                          "MoveTo 552 237", "MoveTo 552 237"};
  EXPECT_EQ(Drawn(TreeOf("+(_,1)").get(), 736, 443), expected);
}

// With height 1 and two levels the band is 1 / 2 = 0 pixels, so y is 0 for each node while x still
// spreads by 100 / 4 = 25.
TEST(TreeDrawing, ALowPaintBoxDrawsAllLevelsAtTheTop) {
  const Calls expected = {"Refresh",        "TextOut 47 0 +", "MoveTo 50 16", "LineTo 25 0",
                          "TextOut 22 0 1", "MoveTo 25 16",   "MoveTo 25 16", "MoveTo 50 16",
                          "LineTo 75 0",    "TextOut 72 0 2", "MoveTo 75 16", "MoveTo 75 16"};
  EXPECT_EQ(Drawn(Preorder("+12").get(), 100, 1), expected);
}

TEST(TreeDrawing, AnEmptySurfaceStillGetsEveryCall) {
  const Calls drawn = Drawn(Preorder("+12").get(), 0, 0);
  // Refresh, then a text and two pen moves for each of three nodes, and two lines: 1 + 9 + 2 = 12.
  EXPECT_EQ(drawn.size(), 12u);
  EXPECT_EQ(drawn[1], "TextOut -3 0 +");
}

// The x of each level's node in the left chain of the preorder text of 254
// plus signs and a 1: each step left is width / 2^(depth + 2), which is 0 once
// the divisor exceeds the width.
TEST(TreeDrawing, DeepLevelsStopSpreading) {
  // Each plus takes the next character as its left child, which gives 255 levels.
  const auto tree = Preorder(std::string(254, '+') + "1");
  for (const int width : {736, 32767, std::numeric_limits<int>::max()}) {
    SCOPED_TRACE(width);
    TRecordingPaintBox box(width, 443);
    DrawTree(tree.get(), box);
    std::vector<std::string> texts;
    for (const std::string& call : box.Calls())
      if (call.starts_with("TextOut")) texts.push_back(call);
    // Has to stop the test on a mismatch, because the loop below indexes texts up to 254.
    ASSERT_EQ(texts.size(), 255u);
    // Recomputes x independently of Power. For width 736 it runs 368, 184, 92, 46, 23, 12, 7, 5, 4
    // and then stays at 4, since 736 / 1024 is 0.
    long long x = width / 2;
    for (int depth = 0; depth < 255; ++depth) {
      const char value = depth < 254 ? '+' : '1';
      EXPECT_EQ(texts[depth], "TextOut " + std::to_string(x - 3) + " " +
                                  std::to_string(depth * (443 / 255)) + " " + value);
      // The guard keeps the shift within what a signed 64-bit value can hold; skipping the deeper
      // levels loses nothing, as the step is 0 there for any int width.
      if (depth + 2 < 63) x -= width / (1LL << (depth + 2));
    }
  }
}

TEST(TreeDrawing, TreeHeightCountsLevels) {
  EXPECT_EQ(TreeHeight(nullptr), 0);
  EXPECT_EQ(TreeHeight(TreeOf("x").get()), 1);
  EXPECT_EQ(TreeHeight(TreeOf("+(_,1)").get()), 2);
  EXPECT_EQ(TreeHeight(TreeOf("*(+(1,-(2,3)),4)").get()), 4);
}

struct PowerCase {
  std::int64_t base;
  int exponent;
  std::int64_t power;
};

constexpr auto Largest = std::numeric_limits<std::int64_t>::max();
constexpr auto Smallest = std::numeric_limits<std::int64_t>::min();

// The edges lie around 2^62, which fits, and 2^63, which is one more than the maximum. Negative
// bases saturate by the parity of the exponent, and -2 to the 63rd is exactly the minimum. Bases 1
// and -1 with huge exponents show that a large exponent alone doesn't saturate.
const PowerCase kPowers[] = {
    {2, 0, 1},         {2, -5, 1},         {2, 1, 2},          {2, 10, 1024},      {3, 4, 81},
    {0, 3, 0},         {-1, 1000001, -1},  {1, 2000000000, 1}, {2, 62, 1LL << 62}, {2, 63, Largest},
    {2, 256, Largest}, {-2, 63, Smallest}, {-2, 64, Largest},  {-2, 65, Smallest}, {-3, 3, -27},
};

void PrintTo(const PowerCase& c, std::ostream* out) { *out << c.base << "^" << c.exponent; }

class PowerSaturatesInsteadOfOverflowing : public ::testing::TestWithParam<PowerCase> {};

TEST_P(PowerSaturatesInsteadOfOverflowing, OfTheBase) {
  EXPECT_EQ(Power(GetParam().base, GetParam().exponent), GetParam().power);
}

INSTANTIATE_TEST_SUITE_P(TreeDrawing, PowerSaturatesInsteadOfOverflowing,
                         ::testing::ValuesIn(kPowers), [](const auto& info) {
                           return CaseName(info.index, std::to_string(info.param.base) + "^" +
                                                           std::to_string(info.param.exponent));
                         });

}  // namespace
