// Every text of up to 255 bytes is valid input to every reader, and every tree
// they return is valid for the writers, the evaluator and the drawing.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "drawing/tree_drawing.h"
#include "notation/inorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "testsupport/random_text.h"
#include "testsupport/term_properties.h"

namespace {

std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// The texts are built by appending: a literal put before a temporary string
// ("1" + Repeat(...)) draws GCC 12's false -Wrestrict warning at -O3.
TEST(AnyText, HoldsForTheLargestTexts) {
  const std::string texts[] = {
      Repeat("+", 254) + "1",  Repeat("1+", 127) + "1", Repeat("(", 255),  Repeat(")", 255),
      Repeat("^", 255),        Repeat("1", 255),        Repeat("12+", 85), Repeat("(1", 127) + "1",
      Repeat("1^", 127) + "1", Repeat("+", 300),
  };
  for (const std::string& text : texts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(BrokenTermProperty(text), "");
  }
}

TEST(AnyText, HoldsForRandomTexts) {
  std::mt19937 random(20261222);
  const std::string alphabets[] = {"0123456789+-*/^()", "19az+-*/^() AZ%", ""};
  for (int round = 0; round < 3000; ++round) {
    const std::string& alphabet = alphabets[round % 3];
    const std::string text = RandomText(random, random() % 256, alphabet);
    SCOPED_TRACE(text);
    ASSERT_EQ(BrokenTermProperty(text), "");
  }
}

TEST(AnyText, TheDeepestPreorderTreeHas255Levels) {
  TermText text(Repeat("+", 254) + "1");
  const auto tree = ReadPreorder(text);
  EXPECT_EQ(TreeHeight(tree.get()), 255);
  EXPECT_EQ(Evaluate(tree.get()), 1);
}

TEST(AnyText, TheDeepestInorderTreeHas128Levels) {
  TermText text(Repeat("1+", 127) + "1");
  const auto tree = ReadInorder(text);
  EXPECT_EQ(TreeHeight(tree.get()), 128);
  EXPECT_EQ(Evaluate(tree.get()), 128);
}

}  // namespace
