/*
 * Checks the postorder reader against a table of texts, including ones with missing operands or
 * surplus trees. The table feeds a parameterized test, which hands the reader and one row at a
 * time to ExpectReads.
 */
#include "notation/postorder_reader.h"

#include <gtest/gtest.h>

#include "testsupport/case_names.h"
#include "testsupport/reader_cases.h"

namespace {

// Each row holds the text, the expected tree with "_" for an empty subtree, and the unread rest,
// which is empty throughout. In "12+3" the stack ends as +(1,2) below 3, and only the top is
// returned.
const ReaderCase kReads[] = {
    {"12+34-*", "*(+(1,2),-(3,4))", ""},
    {"ab+", "+(a,b)", ""},
    {"12", "2", "", "the node of the last character"},
    {"12+3", "3", "", "the tree + is not part of the result"},
    {"12A", "A(1,2)", "", "every non-operand is an operator"},
    {"12 ", " (1,2)", ""},
    {"", "_", ""},
    {"1+", "+(_,1)", "", "the right operand is taken first"},
    {"+", "+", "", "both operands missing"},
    {"1+2*", "*(+(_,1),2)", ""},
    {"99^", "^(9,9)", ""},
    {"()", ")(_,()", "", "parentheses are operators here"},
};

class PostorderReadsTreesAndConsumesTheWholeText : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(PostorderReadsTreesAndConsumesTheWholeText, TheTreeAndTheRest) {
  ExpectReads(ReadPostorder, GetParam());
}

INSTANTIATE_TEST_SUITE_P(PostorderReader, PostorderReadsTreesAndConsumesTheWholeText,
                         ::testing::ValuesIn(kReads), CaseNameOfText());

}  // namespace
