/*
 * Puts tree nodes and terms into words for speech output. A node is named by its character class,
 * a subterm by its tooltip with the minus signs turned into words, and a whole tree by its infix
 * text and value. The phrases go through Translate, and Fill puts the numbers and characters into
 * them.
 */
#include "notation/spoken_node.h"

#include <cctype>
#include <string_view>

#include "model/catalogue.h"
#include "notation/infix_text.h"
#include "notation/readable_characters.h"
#include "notation/subterm_values.h"
#include "notation/term_evaluator.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

// Three bytes in UTF-8, so code that steps over it must use its size and not 1.
constexpr std::string_view MinusSign = "\u2212";

std::string Minus(std::string_view digits) {
  return Fill(Translate("Vorlesen", "minus %1"), {digits});
}

std::string SpokenNumber(int number) {
  // The digits are formed from the negated int, which has room for 32768 when the 16-bit value is
  // -32768.
  return number < 0 ? Minus(std::to_string(-number)) : std::to_string(number);
}

}  // namespace

std::string SpokenNodeName(const TBinBaum& node) {
  const unsigned char value = AsZelkor(node).Value;
  // The operator class is tested first; "Zeichen" is left for characters in neither class.
  const char* const kind = OperatorChars.Contains(value)  ? Translate("Vorlesen", "Operator %1")
                           : OperandChars.Contains(value) ? Translate("Vorlesen", "Operand %1")
                                                          : Translate("Vorlesen", "Zeichen %1");
  return Fill(kind, {ReadableCharacter(value)});
}

// Copies the tooltip piece by piece and replaces each minus sign together with its digits: "Wert:
// −9" becomes "Wert: minus 9". The hyphen-minus of the term itself is a different character and
// stays.
std::string SpokenSubterm(const TBinBaum* subtree) {
  if (IsEmpty(subtree)) return Translate("Vorlesen", "Kein Baum");
  const std::string tooltip = SubtermTooltip(subtree);
  // The tooltip's minus sign stands only before numbers, never in a term.
  std::string spoken;
  // "minus " is three bytes longer than the sign it replaces, so some slack avoids regrowing for a
  // few numbers.
  spoken.reserve(tooltip.size() + 16);
  std::size_t from = 0;
  for (std::size_t at = tooltip.find(MinusSign); at != std::string::npos;
       at = tooltip.find(MinusSign, from)) {
    spoken.append(tooltip, from, at - from);
    std::size_t digits = at + MinusSign.size();
    // The cast is needed because the tooltip holds UTF-8 bytes, and isdigit is undefined for
    // negative values other than EOF.
    while (digits < tooltip.size() && std::isdigit(static_cast<unsigned char>(tooltip[digits])))
      ++digits;
    spoken += Minus(
        std::string_view(tooltip).substr(at + MinusSign.size(), digits - at - MinusSign.size()));
    // Continues after the digits, which Minus has already written; resuming at the sign would
    // repeat them.
    from = digits;
  }
  spoken.append(tooltip, from, std::string::npos);
  return spoken;
}

std::string SpokenTree(const TBinBaum* tree) {
  if (IsEmpty(tree)) return Translate("Vorlesen", "Kein Baum");
  // The infix text is in code page 1252, and ReadableText makes its invisible characters visible
  // while converting it.
  return Fill(Translate("Vorlesen", "Baum des Terms %1, Wert %2"),
              {ReadableText(InfixText(tree)), SpokenNumber(Evaluate(tree))});
}
