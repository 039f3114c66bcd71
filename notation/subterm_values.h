#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/term_text.h"
#include "model/term_tree.h"

// The value of a subterm twice: as the program computes it, in 16 bits, and
// exactly, to show where and why the two part.
struct SubtermValue {
  // What Evaluate gives.
  std::int16_t value = 0;
  // The value by the same rules without wrapping, in 64 bits: + - * exact,
  // / truncated toward zero, a division by 0 gives 32767, x ^ r is 1 for
  // r <= 0, a letter 0, any other character than the five operators 0. Empty
  // when a step needs more than 64 bits; the steps whose result is known
  // without their other operand still give it: 0 * x and x * 0 are 0, x ^ r
  // for r <= 0 and 1 ^ r are 1, x / 0 is 32767, an unknown operator 0.
  std::optional<std::int64_t> exact = 0;
  // The 16-bit value differs from the exact one, or the exact one is unknown.
  bool overflowed = false;
  // A division by 0 happens while evaluating the subterm, in 16 bits or
  // exactly (the two can differ: 65536 is 0 in 16 bits). An operand's
  // subtrees are not evaluated, so nothing in them counts.
  bool divisionByZero = false;
  // The subterm's own operator is a '/' whose right operand is 0, in 16 bits
  // or exactly: the place where the division by 0 happens, which
  // "Teilergebnisse" marks.
  bool dividesByZero = false;

  friend bool operator==(const SubtermValue&, const SubtermValue&) = default;
};

// The value of `subtree`; the empty tree is 0, exactly, with no division.
SubtermValue ValueOfSubterm(const TBinBaum* subtree);

// The value of every node's subtree, in one pass over the tree, in preorder:
// the same order as the nodes of its layout. Empty for the empty tree.
std::vector<SubtermValue> ValuesInPreorder(const TBinBaum* tree);

// The subterm in the three notations and its value, as UTF-8, for pointing at
// a node (the infix with the parentheses it needs, as InfixText writes it):
//   Präfix: +12   Infix: 1+2   Postfix: 12+
//   Wert: 3
// then, when the 16-bit value is not the exact one, a line
//   Überlauf: exakt 387420489, in 16 Bit −28343
// or, when the exact value is unknown,
//   Überlauf: exakt: mehr als 64 Bit, in 16 Bit 0
// and, when a division by 0 happens inside,
//   Division durch 0 ergibt 32767
// Lines end without a newline; negative numbers have the minus sign U+2212;
// the term's characters are read as code page 1252. The empty subtree, which
// no node stands for, gives the empty text.
std::string SubtermTooltip(const TBinBaum* subtree);

// What "Teilergebnisse" writes beside a node: its 16-bit value (with the
// minus sign U+2212), then "!" where that is not the exact value and "÷0"
// where the node's own division is by 0. UTF-8.
std::string ValueLabel(const SubtermValue& value);

// Whether "Teilergebnisse" writes a value beside `node`: an operator, or any
// node with an operand below it, which the evaluator treats as one.
bool HasValueLabel(const TBinBaum& node);

// The same text for the clipboard: negative numbers with the hyphen-minus '-',
// which every program reads as a minus, instead of U+2212.
std::string SubtermCopyText(const TBinBaum* subtree);
