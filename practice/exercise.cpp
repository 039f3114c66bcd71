#include "practice/exercise.h"

#include "notation/infix_text.h"
#include "notation/json_text.h"
#include "notation/term_evaluator.h"
#include "practice/practice_random.h"
#include "practice/term_generator.h"

namespace {

constexpr Notation Notations[] = {Notation::Preorder, Notation::Inorder, Notation::Postorder};

Asked AskedOf(Notation notation) { return static_cast<Asked>(static_cast<int>(notation)); }
Notation NotationOf(Asked asked) { return static_cast<Notation>(static_cast<int>(asked)); }

// Every pair of code and number starts its own sequence: seeds are below
// 2^31, levels and kinds below 8, numbers below 4096.
std::uint64_t TaskSeed(const ExerciseCode& code, int number) {
  const std::uint64_t kind = code.kind ? static_cast<std::uint64_t>(*code.kind) : 4;
  return ((std::uint64_t{code.seed} * 8 + static_cast<std::uint64_t>(code.level)) * 8 + kind) *
             4096 +
         static_cast<std::uint64_t>(number);
}

std::string_view TermNoun(Notation notation) {
  switch (notation) {
    case Notation::Preorder:
      return "Präfixterm";
    case Notation::Inorder:
      return "Infixterm";
    case Notation::Postorder:
      return "Postfixterm";
  }
  return {};
}

std::string_view OrderWord(Notation notation) {
  switch (notation) {
    case Notation::Preorder:
      return "Preorder";
    case Notation::Inorder:
      return "Inorder";
    case Notation::Postorder:
      return "Postorder";
  }
  return {};
}

std::string InNotation(Notation notation) {
  std::string text = "in " + std::string(OrderWord(notation)) + "-Notation";
  if (notation == Notation::Inorder) text += ", mit den nötigen Klammern";
  return text + ".";
}

std::string TaskSentence(ExerciseKind kind, Notation given, Asked asked) {
  switch (kind) {
    case ExerciseKind::Umschreiben:
      return "Schreibe den " + std::string(TermNoun(given)) + " " + InNotation(NotationOf(asked));
    case ExerciseKind::Ablesen:
      return "Schreibe den gezeichneten Baum " + InNotation(NotationOf(asked));
    case ExerciseKind::Auswerten:
      return "Berechne den Wert des " + std::string(TermNoun(given)) +
             "s, wie Zelkor in 16 Bit rechnet.";
    case ExerciseKind::Reihenfolge:
      return "Nenne die Knoten des gezeichneten Baums in " +
             std::string(OrderWord(NotationOf(asked))) + "-Reihenfolge.";
  }
  return {};
}

std::string NodeSequence(const TBinBaum* tree, Notation order) {
  return std::string(WriterOf(order)(tree).View());
}

void AppendMember(std::string& out, std::string_view name, std::string_view value) {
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
  if (notation == Notation::Inorder) return InfixText(tree);
  return NodeSequence(tree, notation);
}

Exercise MakeExercise(const ExerciseCode& code, int number) {
  TPracticeRandom random(TaskSeed(code, number));
  Exercise exercise;
  exercise.code = CodeText(code);
  exercise.number = number;
  exercise.level = code.level;
  exercise.kind = code.kind ? *code.kind : static_cast<ExerciseKind>(random.Below(4));
  const Notation first = Notations[random.Below(3)];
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
  exercise.tree = GenerateTerm(code.level, exercise.kind == ExerciseKind::Auswerten, random);
  exercise.term = NotationText(exercise.tree.get(), exercise.notation);
  exercise.task = TaskSentence(exercise.kind, exercise.notation, exercise.asked);
  if (exercise.asked == Asked::Value) {
    exercise.solution = std::to_string(Evaluate(exercise.tree.get()));
  } else if (exercise.kind == ExerciseKind::Reihenfolge) {
    exercise.solution = NodeSequence(exercise.tree.get(), NotationOf(exercise.asked));
  } else {
    exercise.solution = NotationText(exercise.tree.get(), NotationOf(exercise.asked));
  }
  return exercise;
}

std::vector<Exercise> MakeSeries(const ExerciseCode& code, int count) {
  std::vector<Exercise> series;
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
