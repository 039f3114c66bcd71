/*
 * Checks the lines that tell a user what a reading left out or could not complete. Each case reads
 * a text in one notation through ReadSteps and compares the notice made from those steps with the
 * expected lines. The table covers unread text, discarded trees, operators without operands and
 * empty results, and it ends with cases that combine them.
 */
#include "notation/reading_notice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// One reading and its expected notice; an empty `lines` means that nothing is to be reported.
struct NoticeCase {
  Notation notation;
  std::string text;
  std::vector<std::string> lines;
  const char* why = "";
};

using Lines = std::vector<std::string>;

// The last case shows the order of the lines. In "2(1+)4+)x" the outer '+' takes 4 as its right
// and the inner '+' as its left operand, so 2 is left below the result; the ')' then ends the
// reading before x. The unread text comes first, then the discarded tree, then the inner '+' that
// lacks an operand.
TEST(ReadingNotice, SaysWhatTheReadingLeftOutOrCouldNotComplete) {
  // Long lists are cut: four discarded trees are all named, but of five only three are, followed
  // by "2 weitere". In "+++++" the first four operators lack one operand and the last lacks both;
  // three get a line of their own and the other two are only counted.
  const NoticeCase cases[] = {
      // Well-formed terms, and the empty text, which the user chose to give.
      {Notation::Inorder, "(1+2)*(3-4)/5", {}},
      {Notation::Preorder, "*+12-34", {}},
      {Notation::Postorder, "12+34-*", {}},
      {Notation::Inorder, "", {}, "the empty text"},
      {Notation::Preorder, "", {}, "the empty text"},
      {Notation::Inorder, "((1))", {}},
      {Notation::Inorder, "(1+2", {}, "a missing ')' is accepted and loses nothing"},
      {Notation::Preorder, "A", {}, "a leaf of no class"},

      // Unread text.
      {Notation::Inorder, "(1+2)*3)-4*5", {"Nicht gelesen: -4*5"}},
      {Notation::Preorder, "+12xyz", {"Nicht gelesen: xyz"}},
      {Notation::Inorder, "1+2) 3", {"Nicht gelesen: ␣3"}, "a space is shown"},
      {Notation::Inorder, ")(", {"Nicht gelesen: (", "Der Baum ist leer."}},

      // Discarded trees, in the notation read.
      {Notation::Postorder, "12", {"Nicht im Baum: 1"}},
      {Notation::Postorder, "12+3", {"Nicht im Baum: 12+"}},
      {Notation::Inorder, "12", {"Nicht im Baum: 1"}},
      {Notation::Inorder, "(1-2)(3)4", {"Nicht im Baum: 1-2 und 3"}},
      {Notation::Inorder, "(1-(2-3))5", {"Nicht im Baum: 1-(2-3)"}, "with its parentheses"},
      {Notation::Postorder, "1234", {"Nicht im Baum: 1, 2 und 3"}},
      {Notation::Postorder, "12345", {"Nicht im Baum: 1, 2, 3 und 4"}, "four are all named"},
      {Notation::Postorder, "123456", {"Nicht im Baum: 1, 2, 3 und 2 weitere"}},

      // Operators without their operands.
      {Notation::Inorder, "1+", {"Dem Operator '+' fehlt ein Operand."}},
      {Notation::Preorder, "+1", {"Dem Operator '+' fehlt ein Operand."}},
      {Notation::Postorder, "+", {"Dem Operator '+' fehlen beide Operanden."}},
      {Notation::Preorder, "-", {"Dem Operator '-' fehlen beide Operanden."}},
      {Notation::Inorder, "1+()", {"Dem Operator '+' fehlt ein Operand."}, "an empty level"},
      {Notation::Postorder,
       "1A",
       {"Dem Operator 'A' fehlt ein Operand."},
       "no operand: an operator"},
      {Notation::Inorder, "1 ", {"Dem Operator '␣' fehlt ein Operand."}},
      {Notation::Preorder,
       "*+-",
       {"Dem Operator '*' fehlt ein Operand.", "Dem Operator '+' fehlt ein Operand.",
        "Dem Operator '-' fehlen beide Operanden."},
       "in preorder"},
      {Notation::Preorder,
       "+++++",
       {"Dem Operator '+' fehlt ein Operand.", "Dem Operator '+' fehlt ein Operand.",
        "Dem Operator '+' fehlt ein Operand.", "Noch 2 weiteren Operatoren fehlen Operanden."}},

      // An empty result.
      {Notation::Inorder, "(", {"Der Baum ist leer."}},
      {Notation::Inorder, "()", {"Der Baum ist leer."}},

      // Everything at once, in its order.
      {Notation::Postorder, "1+23", {"Nicht im Baum: 1+ und 2"}},
      {Notation::Inorder,
       "2(1+)4+)x",
       {"Nicht gelesen: x", "Nicht im Baum: 2", "Dem Operator '+' fehlt ein Operand."}},
  };
  for (const NoticeCase& c : cases) {
    // All cases share one test, so the trace is what identifies the failing text.
    SCOPED_TRACE(c.text + "  " + c.why);
    EXPECT_EQ(ReadingNotice(ReadSteps(c.notation, TermText(c.text))), c.lines);
  }
}

}  // namespace
