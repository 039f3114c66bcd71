#include "practice/term_generator.h"

#include <string_view>

#include "notation/infix_text.h"
#include "notation/subterm_values.h"

namespace {

struct LevelRules {
  int fewestOperators;
  int mostOperators;
  std::string_view operators;
  std::string_view digits;
  // One operand in this many is a letter; 0 for none.
  int letterOneIn;
  // One tree in this many is a chain with an operand beside every operator;
  // 0 for none.
  int lopsidedOneIn;
  // Every operator's right operand is an operand, so + and - need no
  // parentheses.
  bool leftChain;
};

constexpr LevelRules Rules[] = {
    {1, 2, "+-", "123456789", 0, 0, true},       {2, 4, "+-*/", "123456789", 0, 0, false},
    {4, 6, "+-*/^", "123456789", 6, 0, false},   {6, 9, "+-*/^", "123456789", 6, 3, false},
    {9, 14, "+-*/^", "0123456789", 5, 4, false},
};

// No l and o, which look like 1 and 0.
constexpr std::string_view Letters = "abcdxyz";
constexpr std::string_view Exponents = "0123";

char Pick(std::string_view from, PracticeRandom& random) { return from[random.Below(from.size())]; }

std::unique_ptr<TBinBaum> Leaf(char value) {
  return std::make_unique<TZelkor>(static_cast<unsigned char>(value));
}

std::unique_ptr<TBinBaum> Operand(const LevelRules& rules, PracticeRandom& random) {
  if (rules.letterOneIn > 0 && random.OneIn(static_cast<std::uint64_t>(rules.letterOneIn)))
    return Leaf(Pick(Letters, random));
  return Leaf(Pick(rules.digits, random));
}

std::unique_ptr<TBinBaum> Build(int operators, bool lopsided, const LevelRules& rules,
                                PracticeRandom& random) {
  if (operators == 0) return Operand(rules, random);
  int left = 0;
  if (rules.leftChain) {
    left = operators - 1;
  } else if (lopsided) {
    left = random.OneIn(2) ? 0 : operators - 1;
  } else {
    left = static_cast<int>(random.Below(static_cast<std::uint64_t>(operators)));
  }
  const int right = operators - 1 - left;
  // ^ only over an operand exponent, so that its values stay small.
  const std::string_view choices =
      right == 0 ? rules.operators : rules.operators.substr(0, rules.operators.find('^'));
  const char value = Pick(choices, random);
  auto node = Leaf(value);
  SetLeft(*node, Build(left, lopsided, rules, random));
  SetRight(*node,
           value == '^' ? Leaf(Pick(Exponents, random)) : Build(right, lopsided, rules, random));
  return node;
}

bool HasValueTrouble(const TBinBaum* tree) {
  for (const SubtermValue& value : ValuesInPreorder(tree))
    if (value.overflowed || value.divisionByZero) return true;
  return false;
}

bool NeedsParentheses(const TBinBaum* tree) {
  return InfixText(tree).find('(') != std::string::npos;
}

// Enough for every level: the rarest wish, parentheses or none at level 2,
// or trouble at level 5, comes true in about every third tree.
constexpr int Attempts = 1000;

}  // namespace

std::unique_ptr<TBinBaum> GenerateTerm(int level, bool forValue, PracticeRandom& random) {
  const LevelRules& rules = Rules[level - 1];
  const bool wantsParentheses = level == 2 && random.OneIn(2);
  std::unique_ptr<TBinBaum> tree;
  for (int attempt = 0; attempt < Attempts; ++attempt) {
    const int operators = random.Between(rules.fewestOperators, rules.mostOperators);
    const bool lopsided =
        rules.lopsidedOneIn > 0 && random.OneIn(static_cast<std::uint64_t>(rules.lopsidedOneIn));
    tree = Build(operators, lopsided, rules, random);
    if (level == 2 && NeedsParentheses(tree.get()) != wantsParentheses) continue;
    const bool trouble = HasValueTrouble(tree.get());
    if (level < 5 ? !trouble : (!forValue || trouble)) break;
  }
  return tree;
}
