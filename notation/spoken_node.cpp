#include "notation/spoken_node.h"

#include <string_view>

#include "notation/infix_text.h"
#include "notation/readable_characters.h"
#include "notation/subterm_values.h"
#include "notation/term_evaluator.h"

namespace {

constexpr std::string_view MinusSign = "\u2212";

std::string SpokenNumber(int number) {
  return number < 0 ? "minus " + std::to_string(-number) : std::to_string(number);
}

}  // namespace

std::string SpokenNodeName(const TBinBaum& node) {
  const unsigned char value = AsZelkor(node).Value;
  const char* kind = OperatorChars.Contains(value)  ? "Operator "
                     : OperandChars.Contains(value) ? "Operand "
                                                    : "Zeichen ";
  return kind + ReadableCharacter(value);
}

std::string SpokenSubterm(const TBinBaum* subtree) {
  if (IsEmpty(subtree)) return "Kein Baum";
  const std::string tooltip = SubtermTooltip(subtree);
  // The tooltip's minus sign stands only before numbers, never in a term.
  std::string spoken;
  spoken.reserve(tooltip.size() + 16);
  std::size_t from = 0;
  for (std::size_t at = tooltip.find(MinusSign); at != std::string::npos;
       at = tooltip.find(MinusSign, from)) {
    spoken.append(tooltip, from, at - from);
    spoken += "minus ";
    from = at + MinusSign.size();
  }
  spoken.append(tooltip, from, std::string::npos);
  return spoken;
}

std::string SpokenTree(const TBinBaum* tree) {
  if (IsEmpty(tree)) return "Kein Baum";
  return "Baum des Terms " + ReadableText(InfixText(tree)) + ", Wert " +
         SpokenNumber(Evaluate(tree));
}
