/*
 * Turns a series code and a task number into one finished exercise with its term, tree, task
 * sentence and solution. MakeExercise seeds a generator from code and number, draws the kind and
 * the notations, has a tree generated and derives both term and solution from that one tree.
 * MakeSeries repeats this for the numbers from 1 on, and ExerciseJson writes a finished task out.
 * No state is kept between tasks, but within a task the order of the random draws decides what
 * comes out.
 */
#include "practice/exercise.h"

#include "model/catalogue.h"
#include "model/decimal_text.h"
#include "notation/infix_text.h"
#include "notation/json_text.h"
#include "notation/term_evaluator.h"
#include "practice/practice_random.h"
#include "practice/term_generator.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

// MakeExercise indexes this by a draw and also computes indices from the enumerators, so each
// notation has to stand at the place of its own numeric value.
constexpr Notation Notations[] = {Notation::Preorder, Notation::Inorder, Notation::Postorder};

// The casts need the three notations to have the same numbers in both enums. The way back is only
// for those three: Asked::Value is 3 and stands for no notation.
Asked AskedOf(Notation notation) { return static_cast<Asked>(static_cast<int>(notation)); }
Notation NotationOf(Asked asked) { return static_cast<Notation>(static_cast<int>(asked)); }

// Every pair of code and number starts its own sequence: seeds are below
// 2^31, levels and kinds below 8, numbers below 4096.
std::uint64_t TaskSeed(const ExerciseCode& code, int number) {
  // A mixed series counts as kind 4, after the kinds 0 to 3, so it shares no seed with a series of
  // a fixed kind. The result stays below 2^49 (31 + 3 + 3 + 12 bits) and cannot wrap.
  const std::uint64_t kind = code.kind ? static_cast<std::uint64_t>(*code.kind) : 4;
  return ((std::uint64_t{code.seed} * 8 + static_cast<std::uint64_t>(code.level)) * 8 + kind) *
             4096 +
         static_cast<std::uint64_t>(number);
}

// A sentence for each notation: the notations' names and the words around
// them change their form from language to language.
struct ForEachNotation {
  const char* preorder;
  const char* inorder;
  const char* postorder;

  const char* operator[](Notation notation) const {
    switch (notation) {
      case Notation::Preorder:
        return preorder;
      case Notation::Inorder:
        return inorder;
      case Notation::Postorder:
        break;
    }
    return postorder;
  }
};

constexpr ForEachNotation TermNouns{ZELKOR_TEXT("Aufgaben", "Präfixterm"),
                                    ZELKOR_TEXT("Aufgaben", "Infixterm"),
                                    ZELKOR_TEXT("Aufgaben", "Postfixterm")};
constexpr ForEachNotation Rewrite{
    ZELKOR_TEXT("Aufgaben", "Schreibe den %1 in Preorder-Notation."),
    ZELKOR_TEXT("Aufgaben", "Schreibe den %1 in Inorder-Notation, mit den nötigen Klammern."),
    ZELKOR_TEXT("Aufgaben", "Schreibe den %1 in Postorder-Notation.")};
constexpr ForEachNotation ReadOff{
    ZELKOR_TEXT("Aufgaben", "Schreibe den gezeichneten Baum in Preorder-Notation."),
    ZELKOR_TEXT("Aufgaben",
                "Schreibe den gezeichneten Baum in Inorder-Notation, mit den nötigen Klammern."),
    ZELKOR_TEXT("Aufgaben", "Schreibe den gezeichneten Baum in Postorder-Notation.")};
constexpr ForEachNotation Evaluation{
    ZELKOR_TEXT("Aufgaben", "Berechne den Wert des Präfixterms, wie Zelkor in 16 Bit rechnet."),
    ZELKOR_TEXT("Aufgaben", "Berechne den Wert des Infixterms, wie Zelkor in 16 Bit rechnet."),
    ZELKOR_TEXT("Aufgaben", "Berechne den Wert des Postfixterms, wie Zelkor in 16 Bit rechnet.")};
constexpr ForEachNotation NodeOrder{
    ZELKOR_TEXT("Aufgaben", "Nenne die Knoten des gezeichneten Baums in Preorder-Reihenfolge."),
    ZELKOR_TEXT("Aufgaben", "Nenne die Knoten des gezeichneten Baums in Inorder-Reihenfolge."),
    ZELKOR_TEXT("Aufgaben", "Nenne die Knoten des gezeichneten Baums in Postorder-Reihenfolge.")};

std::string TaskSentence(ExerciseKind kind, Notation given, Asked asked) {
  // The tables hold the untranslated texts; the lookup happens here on each call, so the language
  // may change between two tasks.
  const auto text = [](const ForEachNotation& texts, Notation notation) {
    return Translate("Aufgaben", texts[notation]);
  };
  switch (kind) {
    case ExerciseKind::Umschreiben:
      // The one sentence with a gap: %1 takes the noun for the given term, so postorder to inorder
      // begins "Schreibe den Postfixterm in Inorder-Notation".
      return Fill(text(Rewrite, NotationOf(asked)), {text(TermNouns, given)});
    case ExerciseKind::Ablesen:
      return text(ReadOff, NotationOf(asked));
    case ExerciseKind::Auswerten:
      return text(Evaluation, given);
    case ExerciseKind::Reihenfolge:
      return text(NodeOrder, NotationOf(asked));
  }
  return {};
}

std::string NodeSequence(const TBinBaum* tree, Notation order) {
  // Copies the characters within the same expression, so that no view into the writer's result
  // outlives it.
  return std::string(WriterOf(order)(tree).View());
}

void AppendMember(std::string& out, std::string_view name, std::string_view value) {
  // A length of 1 means that only the opening brace is there, so the first member gets no comma.
  // `out` has to start as "{" for this to hold. Names are written without escaping.
  out += out.size() == 1 ? "\"" : ",\"";
  out += name;
  out += "\":";
  AppendJsonString(out, value);
}

void AppendMember(std::string& out, std::string_view name, int value) {
  out += out.size() == 1 ? "\"" : ",\"";
  out += name;
  out += "\":";
  out += std::to_string(value);
}

}  // namespace

std::string_view NotationName(Notation notation) { return AskedName(AskedOf(notation)); }

std::string_view AskedName(Asked asked) {
  switch (asked) {
    case Asked::Preorder:
      return "preorder";
    case Asked::Inorder:
      return "inorder";
    case Asked::Postorder:
      return "postorder";
    case Asked::Value:
      return "value";
  }
  return {};
}

std::string NotationText(const TBinBaum* tree, Notation notation) {
  // Only inorder needs parentheses to keep the tree's structure; the other two orders are
  // unambiguous as plain node sequences.
  if (notation == Notation::Inorder) return InfixText(tree);
  return NodeSequence(tree, notation);
}

Exercise MakeExercise(const ExerciseCode& code, int number) {
  PracticeRandom random(TaskSeed(code, number));
  Exercise exercise;
  exercise.code = CodeText(code);
  exercise.number = number;
  exercise.level = code.level;
  // Drawn only for a mixed series, where the later draws therefore come one step further on in the
  // sequence. Adding, dropping or moving a draw changes the tasks that existing codes give.
  exercise.kind = code.kind ? *code.kind : static_cast<ExerciseKind>(random.Below(4));
  const Notation first = Notations[random.Below(3)];
  // Goes one or two places on from `first`, modulo 3, and so never lands on it: from Postorder (2)
  // the sums 3 and 4 give Preorder (0) and Inorder (1). Drawn for every kind, though only
  // Umschreiben uses it.
  const Notation other = Notations[(static_cast<int>(first) + 1 + random.Below(2)) % 3];
  switch (exercise.kind) {
    case ExerciseKind::Umschreiben:
      exercise.notation = first;
      exercise.asked = AskedOf(other);
      break;
    case ExerciseKind::Auswerten:
      exercise.notation = first;
      exercise.asked = Asked::Value;
      break;
    case ExerciseKind::Ablesen:
    case ExerciseKind::Reihenfolge:
      // The term beside a drawn tree is never the answer itself.
      exercise.asked = AskedOf(first);
      exercise.notation = first == Notation::Inorder ? Notation::Preorder : Notation::Inorder;
      break;
  }
  // Has to follow the choice of kind, which the generator is told about for value tasks, and goes
  // on drawing from the same `random`.
  exercise.tree = GenerateTerm(code.level, exercise.kind == ExerciseKind::Auswerten, random);
  exercise.term = NotationText(exercise.tree.get(), exercise.notation);
  exercise.task = TaskSentence(exercise.kind, exercise.notation, exercise.asked);
  if (exercise.asked == Asked::Value) {
    exercise.solution = DecimalText(Evaluate(exercise.tree.get()));
  } else if (exercise.kind == ExerciseKind::Reihenfolge) {
    // Plain node order, without parentheses even for inorder: the tree of -1-9**782 gives
    // 1-9-7*8*2, which as a term would mean another tree.
    exercise.solution = NodeSequence(exercise.tree.get(), NotationOf(exercise.asked));
  } else {
    exercise.solution = NotationText(exercise.tree.get(), NotationOf(exercise.asked));
  }
  return exercise;
}

std::vector<Exercise> MakeSeries(const ExerciseCode& code, int count) {
  std::vector<Exercise> series;
  // `count` must not be negative, as the cast would turn it into a huge capacity; 0 gives an empty
  // series. Task n ends up at index n - 1.
  series.reserve(static_cast<std::size_t>(count));
  for (int number = 1; number <= count; ++number) series.push_back(MakeExercise(code, number));
  return series;
}

std::string ExerciseJson(const Exercise& exercise) {
  std::string out = "{";
  AppendMember(out, "code", exercise.code);
  AppendMember(out, "number", exercise.number);
  AppendMember(out, "level", exercise.level);
  AppendMember(out, "kind", KindName(exercise.kind));
  AppendMember(out, "notation", NotationName(exercise.notation));
  AppendMember(out, "term", exercise.term);
  AppendMember(out, "asked", AskedName(exercise.asked));
  AppendMember(out, "task", exercise.task);
  AppendMember(out, "solution", exercise.solution);
  out += '}';
  return out;
}
