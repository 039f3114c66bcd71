/*
 * Checks what the inorder reader makes of a text: the shape of the tree and the characters it
 * leaves unread. One table covers priorities, grouping, unbalanced parentheses and missing
 * operands, and each row runs as its own test through ExpectReads.
 */
#include "notation/inorder_reader.h"

#include <gtest/gtest.h>

#include "testsupport/case_names.h"
#include "testsupport/reader_cases.h"

namespace {

// A row gives the text, the expected tree, the unread rest and sometimes a reason. In "1++2" the
// second '+' first completes the one before it, which has just the 1 to take, as "+(_,1)"; that
// tree then becomes the left operand beside 2.
const ReaderCase kReads[] = {
    {"(1+2)*(3-4)", "*(+(1,2),-(3,4))", ""},
    {"1+2*3", "+(1,*(2,3))", ""},
    {"2*3+4", "+(*(2,3),4)", ""},
    {"1-2-3", "-(-(1,2),3)", "", "equal priority groups from the left"},
    {"2^3^2", "^(^(2,3),2)", "", "^ groups from the left too"},
    {"2^3*4", "*(^(2,3),4)", ""},
    {"1*2^3-4/2", "-(*(1,^(2,3)),/(4,2))", ""},
    {"((1))", "1", "", "parentheses make no nodes"},
    {"(1+2", "+(1,2)", "", "a missing ')' is accepted"},
    {"1+(", "+(1,_)", "", "'(' at the end stands for the empty tree"},
    {"(", "_", ""},
    {"", "_", ""},
    {"()", "_", "", "a level with nothing in it"},
    {"1+2)*3", "+(1,2)", "*3", "')' ends the outermost level"},
    {")1", "_", "1"},
    {"(1)))", "1", ")"},
    {"12", "2", "", "the operand pushed last"},
    {"1 2+3", " (1,+(2,3))", "", "a space binds weaker than +"},
    {"1+2 3", " (+(1,2),3)", ""},
    {"A+1", "A(_,+(_,1))", "", "a capital letter is an operator"},
    {"-1", "-(_,1)", "", "missing left operand"},
    {"1+", "+(_,1)", "", "the only operand is taken as the right one"},
    {"+", "+", "", "both operands missing"},
    {"1++2", "+(+(_,1),2)", ""},
    {"()+1", "+(_,1)", ""},
};

class InorderReadsTrees : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(InorderReadsTrees, TheTreeAndTheRest) { ExpectReads(ReadInorder, GetParam()); }

INSTANTIATE_TEST_SUITE_P(InorderReader, InorderReadsTrees, ::testing::ValuesIn(kReads),
                         CaseNameOfText());

}  // namespace
