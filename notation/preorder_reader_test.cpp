/*
 * Checks the preorder reader on complete terms, on texts that go on after the tree is finished and
 * on texts that end too early. A table drives the parameterized test, and a separate test covers a
 * long run of operators.
 */
#include "notation/preorder_reader.h"

#include <gtest/gtest.h>

#include "testsupport/case_names.h"
#include "testsupport/reader_cases.h"

namespace {

// The third field is the text left unread. The NUL row gives its length explicitly, because a
// string made from the bare literal would end at the NUL.
const ReaderCase kReads[] = {
    {"*+12-34", "*(+(1,2),-(3,4))", ""},
    {"+12xyz", "+(1,2)", "xyz", "stops when the tree is complete"},
    {"12", "1", "2"},
    {"+A(", "+(A,()", "", "every non-operator is a leaf"},
    {"- 1", "-( ,1)", "", "a space is a leaf"},
    {"^^234", "^(^(2,3),4)", ""},
    {"", "_", "", "nothing to read: the empty tree"},
    {"+1", "+(1,_)", "", "the text ends: the right operand is empty"},
    {"+", "+", "", "both operands empty"},
    {"++1", "+(+(1,_),_)", ""},
    {std::string("\0+", 2), "\\x00", "+", "NUL is a leaf like any other byte"},
};

class PreorderReadsTrees : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(PreorderReadsTrees, TheTreeAndTheRest) { ExpectReads(ReadPreorder, GetParam()); }

INSTANTIATE_TEST_SUITE_P(PreorderReader, PreorderReadsTrees, ::testing::ValuesIn(kReads),
                         CaseNameOfText());

// Each '+' asks for two subterms, so the text runs out inside the tree: 255 nodes, with 256 empty
// subtrees that must not become nodes.
TEST(PreorderReader, NeverMakesMoreNodesThanItReads) {
  TermText text(std::string(255, '+'));
  const auto tree = ReadPreorder(text);
  EXPECT_EQ(NodeCount(tree.get()), 255);
  EXPECT_TRUE(text.IsEmpty());
}

}  // namespace
