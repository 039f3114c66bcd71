#include "steps/tree_with_place.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// The tree as its node texts: a node with subtrees as text(left,right), an
// empty side as nothing, so that the side a place is on shows.
std::string Shape(const TBinBaum* tree) {
  if (IsEmpty(tree)) return "";
  std::string shape(tree->NodeText().View());
  if (IsEmpty(GetLeft(*tree)) && IsEmpty(GetRight(*tree))) return shape;
  return shape + "(" + Shape(GetLeft(*tree)) + "," + Shape(GetRight(*tree)) + ")";
}

struct PlaceCase {
  const char* text;
  std::size_t step;
  const char* shape;
  int place;
};

void PrintTo(const PlaceCase& c, std::ostream* out) {
  *out << '"' << c.text << "\" step " << c.step;
}

class PreorderTreeWithPlaceTable : public testing::TestWithParam<PlaceCase> {};

TEST_P(PreorderTreeWithPlaceTable, PutsThePlaceWhereTheNextCharacterGoes) {
  const PlaceCase& c = GetParam();
  const ReadingSteps steps = ReadSteps(Notation::Preorder, TermText(c.text));
  const TreeWithPlace built = PreorderTreeWithPlace(steps, c.step, TermText("?"));
  EXPECT_EQ(Shape(built.tree.get()), c.shape);
  EXPECT_EQ(built.place, c.place);
}

INSTANTIATE_TEST_SUITE_P(Steps, PreorderTreeWithPlaceTable,
                         testing::Values(
                             // Before the first character the place is the root.
                             PlaceCase{"+1*23", 0, "?", 0}, PlaceCase{"+1*23", 1, "+(?,)", 1},
                             PlaceCase{"+1*23", 2, "+(1,?)", 2},
                             // The place's index counts every node before it in preorder, the
                             // whole left subtree included.
                             PlaceCase{"+1*23", 4, "+(1,*(2,?))", 4},
                             // Complete: no place.
                             PlaceCase{"+1*23", 5, "+(1,*(2,3))", -1},
                             // Right of a finished left subtree, before nothing.
                             PlaceCase{"*+12", 4, "*(+(1,2),?)", 4},
                             // An operator with nothing left of it: the place on its right side.
                             PlaceCase{"-+", 3, "-(+(,?),)", 2}, PlaceCase{"-+", 4, "-(+,?)", 2},
                             // The text ends before the tree is complete: the last step has none.
                             PlaceCase{"-+", 5, "-(+,)", -1},
                             // A single operand is complete at once.
                             PlaceCase{"12", 1, "1", -1},
                             // Nothing to read: a place, then the empty tree.
                             PlaceCase{"", 0, "?", 0}, PlaceCase{"", 1, "", -1}));

TEST(PreorderTreeWithPlace, ThePlaceHasTheTextAsked) {
  const ReadingSteps steps = ReadSteps(Notation::Preorder, TermText("+1*23"));
  EXPECT_EQ(Shape(PreorderTreeWithPlace(steps, 3, TermText("0")).tree.get()), "+(1,*(0,))");
}

}  // namespace
