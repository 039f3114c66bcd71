#include "notation/postorder_reader.h"

#include <gtest/gtest.h>

#include "testsupport/tree_shape.h"

namespace {

struct ReaderCase {
  std::string text;
  std::string shape;
  const char* why = "";
};

TEST(PostorderReader, ReadsTreesAndConsumesTheWholeText) {
  const ReaderCase cases[] = {
      {"12+34-*", "*(+(1,2),-(3,4))"},
      {"ab+", "+(a,b)"},
      {"12", "2", "the node of the last character"},
      {"12+3", "3", "the tree + is not part of the result"},
      {"12A", "A(1,2)", "every non-operand is an operator"},
      {"12 ", " (1,2)"},
      {"", "_"},
      {"1+", "+(_,1)", "the right operand is taken first"},
      {"+", "+", "both operands missing"},
      {"1+2*", "*(+(_,1),2)"},
      {"99^", "^(9,9)"},
      {"()", ")(_,()", "parentheses are operators here"},
  };
  for (const ReaderCase& c : cases) {
    SCOPED_TRACE(c.text + "  " + c.why);
    const ReadResult read = ReadWith(ReadPostorder, c.text);
    EXPECT_EQ(read.shape, c.shape);
    EXPECT_EQ(read.rest, "");
  }
}

}  // namespace
