/*
 * Judges a pupil's answer to an exercise and explains in German sentences what is wrong with it.
 * CheckAnswer turns the bytes into characters and takes one of three paths, by what is asked: a
 * value, an infix term, or the tree's characters in some order. An infix answer is checked for its
 * form, read into a tree and compared with the exercise's tree, so superfluous parentheses do no
 * harm. An order is compared character by character through FindOrderMistake, and a value with the
 * 16-bit result of Evaluate. The paths fill in one shared AnswerCheck; if one leaves a mistake
 * there, its sentences become the explanation at the end.
 */
#include "practice/answer_check.h"

#include "model/catalogue.h"
#include "model/decimal_text.h"
#include "model/term_text.h"
#include "notation/infix_text.h"
#include "notation/inorder_reader.h"
#include "notation/inorder_reading.h"
#include "notation/term_evaluator.h"
#include "practice/answer_text.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

// The range test has to come before the cast, which keeps only the low byte: U+012B would
// otherwise become 0x2B and pass as '+'.
bool IsTermCharacter(char32_t c, const TCharClass& characterClass) {
  return c < 0x80 && characterClass.Contains(static_cast<unsigned char>(c));
}

bool IsOperand(char32_t c) { return IsTermCharacter(c, OperandChars); }
bool IsOperator(char32_t c) { return IsTermCharacter(c, OperatorChars); }

// Converts by number, so the orders in Asked and Notation must keep equal values. CheckAnswer
// deals with Asked::Value before this can be reached.
Notation NotationOf(Asked asked) { return static_cast<Notation>(static_cast<int>(asked)); }

// A sentence about the character at `index`, counted from 1 for the pupil.
std::string AtPlace(const char* pattern, std::size_t index, std::string_view character = {}) {
  return Fill(pattern, {std::to_string(index + 1), character});
}

// Where an infix answer stops being a well-formed term, and why; nothing
// when it is one. Stricter than the inorder reader, which also reads "12-"
// and "-1(7-3)".
std::optional<OrderMistake> InfixBreak(std::u32string_view answer) {
  // True where an operand or '(' has to come, false where an operator or ')' has to. An operand
  // switches it off and an operator on again; either parenthesis leaves it as it is.
  bool operandNext = true;
  std::size_t open = 0;
  std::optional<std::string> problem;
  std::size_t at = 0;
  for (; at < answer.size() && !problem; ++at) {
    const char32_t c = answer[at];
    if (!IsOperand(c) && !IsOperator(c) && c != U'(' && c != U')') {
      problem = AtPlace(Translate("Prüfen", "An Stelle %1 steht %2, kein Zeichen eines Terms."), at,
                        Quoted(c));
    } else if (operandNext) {
      if (c == U'(') {
        ++open;
      } else if (IsOperand(c)) {
        operandNext = false;
      } else if (c == U')') {
        problem =
            AtPlace(Translate("Prüfen", "An Stelle %1 schließt %2, wo noch ein Operand fehlt."), at,
                    Quoted(c));
      } else {
        problem = AtPlace(Translate("Prüfen",
                                    "An Stelle %1 steht der Operator %2, wo ein "
                                    "Operand oder '(' stehen muss."),
                          at, Quoted(c));
      }
    } else {
      if (IsOperator(c)) {
        operandNext = true;
      } else if (c == U')' && open > 0) {
        --open;
      } else if (c == U')') {
        problem =
            AtPlace(Translate("Prüfen", "An Stelle %1 steht ')' ohne öffnende Klammer davor."), at);
      } else if (c == U'(') {
        problem = AtPlace(Translate("Prüfen", "An Stelle %1 öffnet '(' ohne Operator davor."), at);
      } else {
        problem = AtPlace(Translate("Prüfen",
                                    "An Stelle %1 folgt der Operand %2 auf einen "
                                    "Operanden, ohne Operator dazwischen."),
                          at, Quoted(c));
      }
    }
  }
  if (problem) {
    // The loop's ++at has run once more after the problem was found. In "a+)" the ')' has index 2
    // and `at` is 3 here; stepping back makes "a+" the right beginning and 3 the wrong position.
    --at;
  } else if (answer.empty()) {
    // Asked before `operandNext`, which is still true for an empty answer and would report an end
    // after 0 characters.
    problem = Translate("Prüfen", "Die Antwort ist leer.");
  } else if (operandNext) {
    // Takes precedence over an open parenthesis: "(1+" lacks both, and the operand has to come
    // before the ')'.
    problem =
        Fill(Translate("Prüfen", "Der Term endet nach %1 Zeichen, wo noch ein Operand fehlt."),
             {std::to_string(answer.size())});
  } else if (open == 1) {
    problem = Translate("Prüfen", "Es fehlt eine schließende Klammer.");
  } else if (open > 1) {
    problem =
        Fill(Translate("Prüfen", "Es fehlen %1 schließende Klammern."), {std::to_string(open)});
  } else {
    return std::nullopt;
  }
  OrderMistake mistake;
  mistake.rightBeginning = Utf8Of(answer.substr(0, at));
  // Counted from 1. If the answer merely stops too early, this is the place just behind it: 3 for
  // "1+".
  mistake.wrongPosition = at + 1;
  mistake.sentences = {Translate("Prüfen", "Die Antwort ist kein vollständiger Infixterm."),
                       *problem};
  return mistake;
}

// Every operator has its two operands and nothing is left over.
bool IsWellFormed(std::u32string_view answer, Notation notation) {
  std::size_t count = 0;
  if (notation == Notation::Preorder) {
    // The operands still owed. An operator settles one and asks for two, an operand settles one:
    // "+12" runs 1, 2, 1, 0. Anything that follows a 0 is left over.
    std::size_t missing = 1;
    for (const char32_t c : answer) {
      if (missing == 0 || (!IsOperand(c) && !IsOperator(c))) return false;
      missing = IsOperator(c) ? missing + 1 : missing - 1;
    }
    return missing == 0;
  }
  // Every other notation is read as postorder; `count` holds the finished subterms, of which an
  // operator turns two into one, so "12+" runs 1, 2, 1. Inorder does not get here, since
  // CheckOrder returns before for the exercises that bring it.
  for (const char32_t c : answer) {
    if (IsOperand(c)) {
      ++count;
    } else if (IsOperator(c) && count >= 2) {
      --count;
    } else {
      return false;
    }
  }
  return count == 1;
}

bool SameTree(const TBinBaum* a, const TBinBaum* b) {
  // Settles the cases with an empty side first, so that the line below dereferences two real
  // nodes.
  if (IsEmpty(a) || IsEmpty(b)) return IsEmpty(a) && IsEmpty(b);
  return AsZelkor(*a).Value == AsZelkor(*b).Value && SameTree(GetLeft(*a), GetLeft(*b)) &&
         SameTree(GetRight(*a), GetRight(*b));
}

// `index` numbers the answer's nodes in preorder. A node without a counterpart in the task differs
// too, and so does everything below it: "+12" against a task of "1" gives 0, 1 and 2. Nodes that
// only the task has are not counted.
void CollectDiffering(const TBinBaum* answer, const TBinBaum* task, std::size_t& index,
                      std::vector<std::size_t>& out) {
  if (IsEmpty(answer)) return;
  if (IsEmpty(task) || AsZelkor(*task).Value != AsZelkor(*answer).Value) out.push_back(index);
  ++index;
  CollectDiffering(GetLeft(*answer), IsEmpty(task) ? nullptr : GetLeft(*task), index, out);
  CollectDiffering(GetRight(*answer), IsEmpty(task) ? nullptr : GetRight(*task), index, out);
}

// Needs at most TermText::MaxLength characters, all below 0x80, because each is cut to one byte.
// The callers see to that first: CheckInfix through InfixBreak, CheckOrder through IsWellFormed
// and its own length test.
AnswerTree TreeOfAnswer(std::u32string_view answer, Notation notation, const TBinBaum* task) {
  std::string bytes;
  for (const char32_t c : answer) bytes += static_cast<char>(c);
  TermText text(bytes);
  AnswerTree result{ReaderOf(notation)(text), {}};
  std::size_t index = 0;
  CollectDiffering(result.tree.get(), task, index, result.differingNodes);
  return result;
}

std::string DifferingSentence(const AnswerTree& tree) {
  const std::size_t count = tree.differingNodes.size();
  return Fill(count == 1 ? Translate("Prüfen",
                                     "Als Term gelesen ergibt deine Antwort einen anderen "
                                     "Baum: %1 Knoten weicht vom Baum der Aufgabe ab.")
                         : Translate("Prüfen",
                                     "Als Term gelesen ergibt deine Antwort einen anderen "
                                     "Baum: %1 Knoten weichen vom Baum der Aufgabe ab."),
              {std::to_string(count)});
}

// Every operator below the root in parentheses: how the reader grouped.
void AppendBracketed(const TBinBaum* tree, bool inner, std::string& out) {
  if (IsEmpty(tree)) return;
  // A node without subtrees stays bare. A '-' whose left child is the '-' of 1 and 2 and whose
  // right child is 3 becomes "(1-2)-3".
  const bool operands = !IsEmpty(GetLeft(*tree)) || !IsEmpty(GetRight(*tree));
  if (inner && operands) out += '(';
  AppendBracketed(GetLeft(*tree), true, out);
  out += static_cast<char>(AsZelkor(*tree).Value);
  AppendBracketed(GetRight(*tree), true, out);
  if (inner && operands) out += ')';
}

// The first node of the task's tree, in preorder, whose counterpart in the
// answer's tree has another character or is missing.
const TBinBaum* FirstDifference(const TBinBaum* task, const TBinBaum* answer) {
  // Where the task's tree ends, further nodes of the answer are no difference, so null does not
  // prove that the trees are equal; ParenthesesMistake has to handle it.
  if (IsEmpty(task)) return nullptr;
  if (IsEmpty(answer) || AsZelkor(*task).Value != AsZelkor(*answer).Value) return task;
  if (const TBinBaum* left = FirstDifference(GetLeft(*task), GetLeft(*answer))) return left;
  return FirstDifference(GetRight(*task), GetRight(*answer));
}

// The right characters in the right order, grouped otherwise.
OrderMistake ParenthesesMistake(std::u32string_view answer, const TBinBaum* task,
                                const TBinBaum* read) {
  OrderMistake mistake;
  const bool bare = answer.find(U'(') == std::u32string_view::npos;
  std::string bracketed;
  AppendBracketed(read, false, bracketed);
  const std::string written = Utf8Of(answer);
  // If the pupil already wrote every pair of parentheses, "read as" would show the same text
  // twice, so another sentence is used.
  if (bracketed == written) {
    mistake.sentences.push_back(
        Fill(Translate("Prüfen", "Mit diesen Klammern ergibt %1 einen anderen Baum."), {written}));
  } else {
    mistake.sentences.push_back(
        Fill(bare ? Translate("Prüfen", "Ohne Klammern wird %1 als %2 gelesen.")
                  : Translate("Prüfen", "Mit diesen Klammern wird %1 als %2 gelesen."),
             {written, bracketed}));
  }
  // Points into the exercise's tree, as `expectedNext` does below; neither owns its node, so the
  // exercise has to outlive the mistake.
  mistake.departure = FirstDifference(task, read);
  if (!mistake.departure) return mistake;
  // The operand of that operator that InfixText puts in parentheses.
  const int priority = zelkor_notation::Priority(AsZelkor(*mistake.departure).Value);
  // Left before right, and the first operand found is kept. For the task (1+2)*3 answered as 1+2*3
  // the departure is '*', and its left operand 1+2, which binds more weakly, is the one named.
  for (const bool isRight : {false, true}) {
    const TBinBaum* child = isRight ? GetRight(*mistake.departure) : GetLeft(*mistake.departure);
    if (IsEmpty(child) || (IsEmpty(GetLeft(*child)) && IsEmpty(GetRight(*child)))) continue;
    // At equal priority only the right operand needs parentheses: 1-(2-3) does, (1-2)-3 does not.
    const int childPriority = zelkor_notation::Priority(AsZelkor(*child).Value);
    if (!mistake.expectedNext &&
        (childPriority < priority || (isRight && childPriority == priority)))
      mistake.expectedNext = child;
  }
  if (mistake.expectedNext) {
    mistake.sentences.push_back(
        Fill(Translate("Prüfen", "Der Teilterm %1 muss hier in Klammern stehen."),
             {InfixText(mistake.expectedNext)}));
  } else if (!IsEmpty(GetLeft(*mistake.departure))) {
    // No operand of this operator needs parentheses, so the pupil set some that group wrongly. For
    // the task 1+2*3 answered as (1+2)*3, the sentence says that '+' has the subtrees 1 and 2*3.
    const TBinBaum* departure = mistake.departure;
    mistake.sentences.push_back(Fill(
        Translate("Prüfen", "Im Baum der Aufgabe hat der Operator %1 die Teilbäume %2 und %3."),
        {Quoted(AsZelkor(*departure).Value), InfixText(GetLeft(*departure)),
         InfixText(GetRight(*departure))}));
  }
  return mistake;
}

void CheckInfix(const Exercise& exercise, std::u32string_view answer, AnswerCheck& check) {
  // Has to come before the reading: the inorder reader also accepts answers that are no complete
  // term.
  if (auto broken = InfixBreak(answer)) {
    check.mistake = std::move(broken);
    return;
  }
  check.answerTree = TreeOfAnswer(answer, Notation::Inorder, exercise.tree.get());
  if (SameTree(check.answerTree->tree.get(), exercise.tree.get())) {
    check.right = true;
    check.answerTree.reset();
    return;
  }
  // The answer without its parentheses, and for each character left its index in the answer:
  // "(a+b)*c" gives "a+b*c" with 1, 2, 3, 5, 6. That way a mistake can be placed in what the pupil
  // typed.
  std::u32string characters;
  std::vector<std::size_t> positions;
  for (std::size_t i = 0; i < answer.size(); ++i) {
    if (answer[i] == U'(' || answer[i] == U')') continue;
    characters += answer[i];
    positions.push_back(i);
  }
  // One entry more than there are characters: the place behind the end, 7 in the example.
  positions.push_back(answer.size());
  check.mistake =
      FindOrderMistake(exercise.tree.get(), Notation::Inorder, characters, answer, positions);
  // The trees differ although the characters are in the right order, so only the grouping can be
  // wrong.
  if (!check.mistake) {
    check.mistake = ParenthesesMistake(answer, exercise.tree.get(), check.answerTree->tree.get());
    return;
  }
  check.mistake->sentences.push_back(DifferingSentence(*check.answerTree));
}

void CheckOrder(const Exercise& exercise, std::u32string_view answer, AnswerCheck& check) {
  const Notation order = NotationOf(exercise.asked);
  check.mistake = FindOrderMistake(exercise.tree.get(), order, answer);
  check.right = !check.mistake;
  if (check.right || exercise.kind == ExerciseKind::Reihenfolge) return;
  // A wrong order may still be a term, and then its tree can be shown. For the preorder "+12" the
  // answer "+21" is one, with two differing nodes; "12+" is none and gets the order mistake alone.
  if (answer.size() <= TermText::MaxLength && IsWellFormed(answer, order)) {
    check.answerTree = TreeOfAnswer(answer, order, exercise.tree.get());
    check.mistake->sentences.push_back(DifferingSentence(*check.answerTree));
  }
}

// The integer an answer gives: nothing when it is none; a present empty
// value when it is one too large for 64 bits.
std::optional<std::optional<std::int64_t>> IntegerOf(std::u32string_view answer) {
  bool negative = false;
  if (!answer.empty() && (answer[0] == U'-' || answer[0] == U'\u2212' || answer[0] == U'+')) {
    negative = answer[0] != U'+';
    answer.remove_prefix(1);
  }
  // A sign alone is no number.
  if (answer.empty()) return std::nullopt;
  std::optional<std::int64_t> magnitude = 0;
  for (const char32_t c : answer) {
    if (c < U'0' || c > U'9') return std::nullopt;
    // Tested before multiplying, as signed overflow is undefined. The loop goes on with an emptied
    // `magnitude`, so that a letter further on still makes the answer no integer.
    if (magnitude && *magnitude > (INT64_MAX - 9) / 10) magnitude.reset();
    if (magnitude) magnitude = *magnitude * 10 + (c - U'0');
  }
  if (magnitude && negative) magnitude = -*magnitude;
  // Wraps the optional as a whole: an emptied `magnitude` comes back as a present value with
  // nothing in it, which the caller can tell from the nullopt above.
  return magnitude;
}

// Takes one value from `preorder` for each node, so the values must belong to this very tree. The
// steps are appended after those of the operands, which is the order of evaluation.
void Visit(const TBinBaum* tree, std::vector<SubtermValue>::const_iterator& preorder,
           std::vector<ValueStep>& steps) {
  if (IsEmpty(tree)) return;
  const SubtermValue value = *preorder++;
  const unsigned char character = AsZelkor(*tree).Value;
  const bool isOperator = !OperandChars.Contains(character);
  const std::size_t leftAt = steps.size();
  bool childOverflowed = false;
  if (isOperator) {
    // In preorder the left child's value follows its parent's, and the right child's comes after
    // the whole left subtree. If a child is empty, its iterator points at another node's value or
    // at the end, hence the IsEmpty tests before it is read.
    const auto leftValue = preorder;
    Visit(GetLeft(*tree), preorder, steps);
    const auto rightValue = preorder;
    Visit(GetRight(*tree), preorder, steps);
    childOverflowed = (!IsEmpty(GetLeft(*tree)) && leftValue->overflowed) ||
                      (!IsEmpty(GetRight(*tree)) && rightValue->overflowed);
    // A divisor that is 0 only in 16 bits counts as well, such as 65536, which wraps to 0.
    const bool divides = character == '/' && !IsEmpty(GetRight(*tree)) &&
                         (rightValue->value == 0 || rightValue->exact == 0);
    // An overflow is charged to the operator where it arises, not to those above that inherit it.
    // A '/' without a right operand counts as a division by zero.
    steps.push_back({tree, InfixText(tree), value, value.overflowed && !childOverflowed,
                     divides || (character == '/' && IsEmpty(GetRight(*tree)))});
  } else {
    // An operand's subtrees, which no reader of a generated term makes, count
    // for nothing.
    Visit(GetLeft(*tree), preorder, steps);
    Visit(GetRight(*tree), preorder, steps);
    // The two visits are still needed, because they move `preorder` past these nodes' values; the
    // steps they appended are cut off again.
    steps.resize(leftAt);
  }
}

std::string StepLine(const ValueStep& step) {
  std::string line = step.term + " = " + DecimalTextWithMinusSign(step.value.value);
  if (step.overflowsHere) {
    // An exact 32768 wraps to −32768 and is shown as "… = −32768 (mathematisch 32768)".
    line = step.value.exact
               ? Fill(Translate("Prüfen", "%1 (mathematisch %2)"),
                      {line, DecimalTextWithMinusSign(*step.value.exact)})
               : Fill(Translate("Prüfen", "%1 (mathematisch mehr als 64 Bit)"), {line});
  }
  if (step.dividesByZeroHere) line = Fill(Translate("Prüfen", "%1 (Division durch 0)"), {line});
  return line;
}

void CheckValue(const Exercise& exercise, std::u32string_view answer, AnswerCheck& check) {
  const auto given = IntegerOf(answer);
  const std::int16_t value = Evaluate(exercise.tree.get());
  // An integer too large for 64 bits is an empty inner optional and equals no value.
  if (given && *given == value) {
    check.right = true;
    return;
  }
  auto& lines = check.explanation;
  // Goes on to the steps all the same, so the pupil sees the way to the result even if the answer
  // was no number.
  if (!given) lines.push_back(Translate("Prüfen", "Die Antwort ist keine ganze Zahl."));
  const std::vector<SubtermValue> values = ValuesInPreorder(exercise.tree.get());
  auto preorder = values.cbegin();
  Visit(exercise.tree.get(), preorder, check.valueSteps);
  const SubtermValue whole = values.empty() ? SubtermValue{} : values.front();
  bool overflow = false;
  bool division = false;
  for (const ValueStep& step : check.valueSteps) {
    overflow = overflow || step.overflowsHere;
    division = division || step.dividesByZeroHere;
  }
  // The test of `whole.exact` matters: if both the answer and the exact result exceeded 64 bits,
  // both would be empty and would compare equal.
  if (given && whole.overflowed && whole.exact && *given == whole.exact) {
    lines.push_back(
        Fill(Translate("Prüfen", "Mathematisch richtig: %1. Zelkor rechnet in 16 Bit: %2."),
             {DecimalTextWithMinusSign(*whole.exact), DecimalTextWithMinusSign(value)}));
  } else if (overflow) {
    lines.push_back(Translate("Prüfen",
                              "Zelkor rechnet in 16 Bit: ein Teilergebnis außerhalb von "
                              "−32768 bis 32767 läuft über und wird um ein Vielfaches "
                              "von 65536 verschoben."));
  }
  if (division)
    lines.push_back(Translate("Prüfen", "Eine Division durch 0 ergibt in Zelkor 32767."));
  lines.push_back(Translate("Prüfen", "Die Teilergebnisse in der Reihenfolge der Auswertung:"));
  for (const ValueStep& step : check.valueSteps) lines.push_back(StepLine(step));
}

}  // namespace

AnswerCheck CheckAnswer(const Exercise& exercise, std::string_view answer) {
  const std::u32string characters = AnswerCharacters(answer);
  AnswerCheck check;
  if (exercise.asked == Asked::Value) {
    CheckValue(exercise, characters, check);
  } else if (exercise.asked == Asked::Inorder && exercise.kind != ExerciseKind::Reihenfolge) {
    // Tested before the infix path, which puts the whole answer into a TermText. CheckOrder needs
    // no such limit for its comparison and tests the length only before it builds a tree.
    if (characters.size() > TermText::MaxLength) {
      check.explanation.push_back(Translate("Prüfen", "Die Antwort ist länger als 255 Zeichen."));
    } else {
      CheckInfix(exercise, characters, check);
    }
  } else {
    CheckOrder(exercise, characters, check);
  }
  // Value answers and overlong ones leave `mistake` unset and have written their explanation
  // directly, so nothing is overwritten here.
  if (check.mistake) check.explanation = check.mistake->sentences;
  return check;
}

// The verdict stands on the first line, then one line for each sentence, all ending in a line
// feed. A right answer has no explanation, so its text is the verdict alone.
std::string AnswerCheckText(const AnswerCheck& check) {
  std::string text = check.right ? Translate("Prüfen", "Richtig.") : Translate("Prüfen", "Falsch.");
  text += '\n';
  for (const std::string& line : check.explanation) text += line + "\n";
  return text;
}
