#include "testsupport/step_properties.h"

#include "steps/step_texts.h"
#include "testsupport/tree_shape.h"

namespace {

std::string TopShape(const std::vector<StepTree>& trees) {
  return trees.empty() ? "_" : Shape(ToTree(trees.back()).get());
}

// The result as the reader's state shows it before the reader returns: the
// preorder tree, the top of the postorder stack, the top operand of the one
// inorder level left, whose operators are all reduced.
std::string StateBeforeTheEnd(const ReadingSteps& steps) {
  const std::size_t step = steps.Count() - 2;
  switch (steps.TextNotation()) {
    case Notation::Preorder:
      if (steps.Place(step)) return "a place left in the complete tree";
      return Shape(ToTree(steps.PreorderTree(step)).get());
    case Notation::Postorder:
      return TopShape(steps.Stack(step));
    case Notation::Inorder:
      break;
  }
  const std::vector<StepLevel> levels = steps.Levels(step);
  if (levels.size() != 1 || !levels[0].operators.empty()) return "operators left unreduced";
  return TopShape(levels[0].operands);
}

}  // namespace

std::string BrokenStepProperty(Notation notation, std::string_view bytes) {
  const TermText text(bytes);
  const ReadingSteps steps = ReadSteps(notation, text);
  const ReadResult plain = ReadWith(ReaderOf(notation), text.View());

  if (steps.Text() != text.View()) return "steps: text differs from the reader's";
  if (steps.Count() < 2) return "steps: fewer than two";
  if (steps.Taken(0) || steps.Taken(steps.Count() - 1)) return "steps: first or last takes one";
  std::size_t taken = 0;
  for (std::size_t step = 0; step < steps.Count(); ++step) {
    if (steps.Sentence(step).empty()) return "steps: a step says nothing";
    if (steps.ReadBefore(step) != taken) return "steps: read before a step miscounted";
    if (const auto position = steps.Taken(step)) {
      if (*position != taken) return "steps: characters taken out of order";
      ++taken;
    }
  }
  if (taken + plain.rest.size() != text.Length()) return "steps: not what the reader consumed";
  if (steps.Unread() != plain.rest) return "steps: unread rest differs";
  if (Shape(ToTree(steps.Result()).get()) != plain.shape) return "steps: result differs";
  for (const StepTree& tree : steps.Discarded())
    if (tree.IsEmpty()) return "steps: the empty tree among the discarded";
  if (StateBeforeTheEnd(steps) != plain.shape) return "steps: the last state lacks the result";
  // Both text forms of every step of every text would cost the square of the
  // length in writing alone; three steps go through every writer of them.
  for (const std::size_t step : {std::size_t{0}, steps.Count() / 2, steps.Count() - 1}) {
    const std::string json = StepJson(steps, step);
    if (json.front() != '{' || json.back() != '}') return "steps: no JSON object";
    if (json.find('\n') != std::string::npos) return "steps: a JSON line breaks";
    if (StepText(steps, step).back() != '\n') return "steps: text without its line end";
  }
  return "";
}
