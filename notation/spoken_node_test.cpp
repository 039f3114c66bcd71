#include "notation/spoken_node.h"

#include <gtest/gtest.h>

#include <string>

#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"

namespace {

TEST(SpokenNode, NamesTheNodeByItsCharacterClass) {
  const struct {
    unsigned char value;
    const char* name;
    const char* why = "";
  } cases[] = {
      {'+', "Operator +"},
      {'^', "Operator ^"},
      {'-', "Operator -"},
      {'3', "Operand 3"},
      {'z', "Operand z"},
      {'A', "Zeichen A", "a capital letter is in neither class"},
      {'(', "Zeichen ("},
      {' ', "Zeichen ␣", "the space as the step window shows it"},
      {0xE4, "Zeichen ä", "code page 1252"},
      {0x00, "Zeichen ␀"},
  };
  for (const auto& test : cases) {
    const TZelkor node(test.value);
    EXPECT_EQ(SpokenNodeName(node), test.name) << int{test.value} << " " << test.why;
  }
}

TEST(SpokenNode, ReadsTheSubtermWithItsValueAloud) {
  const struct {
    const char* postorder;
    const char* spoken;
    const char* why = "";
  } cases[] = {
      {"12+", "Präfix: +12   Infix: 1+2   Postfix: 12+\nWert: 3"},
      {"09-", "Präfix: -09   Infix: 0-9   Postfix: 09-\nWert: minus 9",
       "the term's own minus stays, the value's sign is read"},
      {"99^",
       "Präfix: ^99   Infix: 9^9   Postfix: 99^\nWert: minus 28343\n"
       "Überlauf: exakt 387420489, in 16 Bit minus 28343",
       "every negative number"},
      {"7", "Präfix: 7   Infix: 7   Postfix: 7\nWert: 7"},
  };
  for (const auto& test : cases) {
    TermText text(test.postorder);
    const auto tree = ReadPostorder(text);
    EXPECT_EQ(SpokenSubterm(tree.get()), test.spoken) << test.postorder << " " << test.why;
  }
}

TEST(SpokenNode, TheEmptyTreeIsNoTree) { EXPECT_EQ(SpokenSubterm(nullptr), "Kein Baum"); }

TEST(SpokenNode, ASubtreeIsReadOnItsOwn) {
  TermText text("(1-2)*3");
  const auto tree = ReadInorder(text);
  EXPECT_EQ(SpokenSubterm(GetLeft(*tree)),
            "Präfix: -12   Infix: 1-2   Postfix: 12-\nWert: minus 1");
}

TEST(SpokenNode, SaysTheWholeTreeInOneLine) {
  const struct {
    const char* inorder;
    const char* spoken;
    const char* why = "";
  } cases[] = {
      {"(1-2)*3", "Baum des Terms (1-2)*3, Wert minus 3", "the parentheses the term needs"},
      {"((1*2))+3", "Baum des Terms 1*2+3, Wert 5", "and no more"},
      {"0-8*8*8*8*8", "Baum des Terms 0-8*8*8*8*8, Wert minus 32768", "the 16-bit value"},
      {"a", "Baum des Terms a, Wert 0"},
  };
  for (const auto& test : cases) {
    TermText text(test.inorder);
    const auto tree = ReadInorder(text);
    EXPECT_EQ(SpokenTree(tree.get()), test.spoken) << test.inorder << " " << test.why;
  }
  EXPECT_EQ(SpokenTree(nullptr), "Kein Baum");
}

}  // namespace
