/*
 * Computes each subterm's value in 16 bits and exactly, side by side, and turns the result into
 * labels and descriptions. Collect walks the tree and combines the children's values at each
 * operator, optionally recording every node in preorder. Describe builds the text for both the
 * tooltip and the clipboard, which differ only in the minus sign.
 */
#include "notation/subterm_values.h"

#include "model/catalogue.h"
#include "model/code_page_1252.h"
#include "model/decimal_text.h"
#include "model/exact_arithmetic.h"
#include "notation/infix_text.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

using Exact = std::optional<std::int64_t>;

// An empty operand is a value beyond 64 bits. It makes the result empty too, except where the
// other operand alone decides the result; those cases are tested first.
Exact ExactOperator(unsigned char value, Exact left, Exact right) {
  switch (value) {
    case '+':
      return left && right ? CheckedSum(*left, *right) : std::nullopt;
    case '-':
      return left && right ? CheckedDifference(*left, *right) : std::nullopt;
    case '*':
      // An empty optional never equals 0, so this applies only when a factor is known to be zero;
      // the other may be unknown.
      if (left == 0 || right == 0) return 0;
      return left && right ? CheckedProduct(*left, *right) : std::nullopt;
    case '/':
      if (right == 0) return 32767;
      return left && right ? CheckedQuotient(*left, *right) : std::nullopt;
    case '^':
      // Covers 0^0 and negative exponents as well, so the power below only sees a positive
      // exponent.
      if ((right && *right <= 0) || left == 1) return 1;
      return left && right ? CheckedPower(*left, *right) : std::nullopt;
    default:
      return 0;
  }
}

SubtermValue OperatorValue(unsigned char value, const SubtermValue& left,
                           const SubtermValue& right) {
  SubtermValue result;
  // The 16-bit result is built from the children's 16-bit values and the exact one from their
  // exact values, so a wrap further down carries on in the first but not in the second.
  result.value = ApplyOperator(value, left.value, right.value);
  result.exact = ExactOperator(value, left.exact, right.exact);
  // An empty exact value differs from every number, so it counts as overflow. The flag compares
  // results, not steps: in 8^5-8^5 both operands wrap, yet both results are 0 and the difference
  // is not marked.
  result.overflowed = result.exact != result.value;
  result.dividesByZero = value == '/' && (right.value == 0 || right.exact == 0);
  // Unlike dividesByZero, which belongs to this node alone, this flag is passed up to all
  // operators above.
  result.divisionByZero = left.divisionByZero || right.divisionByZero || result.dividesByZero;
  return result;
}

// An operand's value is the same in both calculations, so it can neither overflow nor divide.
SubtermValue OperandResult(unsigned char value) {
  const std::int16_t operand = OperandValue(value);
  return {operand, operand, false, false, false};
}

// The value of `tree`. With `values`, also every node's value, in preorder:
// a node takes its slot before its subtrees take theirs and fills it once
// their values are known.
SubtermValue Collect(const TBinBaum* tree, std::vector<SubtermValue>* values) {
  // The member defaults make the empty tree 0 in both calculations; it takes no slot.
  if (IsEmpty(tree)) return {};
  const unsigned char value = AsZelkor(*tree).Value;
  const bool operand = OperandChars.Contains(value);
  // An operand's value does not depend on its subtrees; they are visited only
  // when every node is wanted, since each of their nodes can be pointed at.
  if (operand && !values) return OperandResult(value);
  // Kept as an index, because the recursive calls append to the vector and may move its elements.
  // For 1+2 the '+' reserves slot 0, the operands fill slots 1 and 2, and then slot 0 receives 3.
  const std::size_t slot = values ? values->size() : 0;
  if (values) values->emplace_back();
  // The left subtree must be collected before the right to keep the slots in preorder.
  const SubtermValue left = Collect(GetLeft(*tree), values);
  const SubtermValue right = Collect(GetRight(*tree), values);
  const SubtermValue result = operand ? OperandResult(value) : OperatorValue(value, left, right);
  if (values) (*values)[slot] = result;
  return result;
}

std::string Number(std::int64_t number, bool typographic) {
  return typographic ? DecimalTextWithMinusSign(number) : DecimalText(number);
}

// A subterm in the three notations, as the writers give them, and its value;
// `infix` is the inorder text with the parentheses it needs (InfixText).
struct Subterm {
  TermText preorder;
  TermText inorder;
  TermText postorder;
  SubtermValue value;
  std::string infix;
};

// Each text and the value come from a separate walk over the subtree.
Subterm DescribeSubterm(const TBinBaum* subtree) {
  return {PreorderText(subtree), InorderText(subtree), PostorderText(subtree),
          ValueOfSubterm(subtree), InfixText(subtree)};
}

std::string Describe(const TBinBaum* subtree, bool typographic) {
  if (IsEmpty(subtree)) return "";
  const Subterm subterm = DescribeSubterm(subtree);
  const SubtermValue& value = subterm.value;
  const auto number = [typographic](std::int64_t n) { return Number(n, typographic); };
  // The writers' texts are in code page 1252 and must be converted before they join the UTF-8
  // phrases.
  std::string text = Fill(
      Translate("Teilterm", "Präfix: %1   Infix: %2   Postfix: %3"),
      {ToUtf8(subterm.preorder.View()), ToUtf8(subterm.infix), ToUtf8(subterm.postorder.View())});
  text += '\n';
  text += Fill(Translate("Teilterm", "Wert: %1"), {number(value.value)});
  if (value.overflowed) {
    text += '\n';
    // Without an exact value there is only the 16-bit number to show, so this case has its own
    // phrase with a single placeholder.
    text += value.exact
                ? Fill(Translate("Teilterm", "Überlauf: exakt %1, in 16 Bit %2"),
                       {number(*value.exact), number(value.value)})
                : Fill(Translate("Teilterm", "Überlauf: exakt: mehr als 64 Bit, in 16 Bit %1"),
                       {number(value.value)});
  }
  if (value.divisionByZero) {
    text += '\n';
    text += Translate("Teilterm", "Division durch 0 ergibt 32767");
  }
  return text;
}

}  // namespace

SubtermValue ValueOfSubterm(const TBinBaum* subtree) { return Collect(subtree, nullptr); }

std::vector<SubtermValue> ValuesInPreorder(const TBinBaum* tree) {
  std::vector<SubtermValue> values;
  // The returned root value is not needed, since it is also in slot 0.
  Collect(tree, &values);
  return values;
}

// Both marks can appear together: in 1/(8^8) the divisor 16777216 wraps to 0, so the 16-bit result
// is 32767 while the exact one is 0, and the label is "32767!÷0".
std::string ValueLabel(const SubtermValue& value) {
  std::string label = Number(value.value, true);
  if (value.overflowed) label += "!";
  if (value.dividesByZero) label += "÷0";
  return label;
}

// A single digit or letter gets no label, and neither does a childless character outside both
// classes.
bool HasValueLabel(const TBinBaum& node) {
  return OperatorChars.Contains(AsZelkor(node).Value) || !IsEmpty(GetLeft(node)) ||
         !IsEmpty(GetRight(node));
}

std::string SubtermTooltip(const TBinBaum* subtree) { return Describe(subtree, true); }

std::string SubtermCopyText(const TBinBaum* subtree) { return Describe(subtree, false); }
