/*
 * Turns a practice task and its check into one-line JSON and supplies the order rules. Nodes are
 * written as their index in preorder, which PreorderPlace finds by walking the tree again for each
 * lookup. AskedNotation maps what a task asks for to a traversal, which AskedNodeOrder and
 * PracticeTaskJson use. Both JSON writers build one string from front to back, so the order of
 * their statements is the order of the members.
 */
#include "practice/practice_feedback.h"

#include <string_view>

#include "model/catalogue.h"
#include "model/code_page_1252.h"
#include "notation/json_text.h"
#include "notation/subterm_values.h"
#include "notation/term_writers.h"

namespace {

void Walk(const TBinBaum* node, Notation order, std::vector<const TBinBaum*>& nodes) {
  if (!node) return;
  if (order == Notation::Preorder) nodes.push_back(node);
  Walk(GetLeft(*node), order, nodes);
  if (order == Notation::Inorder) nodes.push_back(node);
  Walk(GetRight(*node), order, nodes);
  if (order == Notation::Postorder) nodes.push_back(node);
}

// The size test finds the first member: `out` then holds just the opening brace, and later names
// need a comma. This works for the outer object alone, and `name` is not escaped.
void AppendName(std::string& out, std::string_view name) {
  out += out.size() == 1 ? "\"" : ",\"";
  out += name;
  out += "\":";
}

}  // namespace

// Compares addresses, so two nodes with the same digit get different places. Walk stores no null,
// so a null `node` gives -1.
int PreorderPlace(const TBinBaum* tree, const TBinBaum* node) {
  std::vector<const TBinBaum*> nodes;
  Walk(tree, Notation::Preorder, nodes);
  for (std::size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i] == node) return static_cast<int>(i);
  return -1;
}

Notation AskedNotation(Asked asked) {
  switch (asked) {
    case Asked::Preorder:
      return Notation::Preorder;
    case Asked::Postorder:
      return Notation::Postorder;
    case Asked::Inorder:
    case Asked::Value:
      // A value has no order of its own and shares the Inorder return, so callers that must tell
      // them apart have to test `asked` themselves.
      break;
  }
  return Notation::Inorder;
}

// For (1+2)*3 in postorder the nodes are 1 2 + 3 *, which gives 2 3 1 4 0.
std::vector<int> AskedNodeOrder(const Exercise& exercise) {
  std::vector<const TBinBaum*> asked;
  Walk(exercise.tree.get(), AskedNotation(exercise.asked), asked);
  std::vector<int> places;
  for (const TBinBaum* node : asked) places.push_back(PreorderPlace(exercise.tree.get(), node));
  return places;
}

std::string OrderRule(Notation order) {
  switch (order) {
    case Notation::Preorder:
      return zelkor::Translate(
          "Regeln",
          "Preorder: erst die Wurzel, dann ihr linker Teilbaum, dann ihr rechter Teilbaum.");
    case Notation::Inorder:
      return zelkor::Translate(
          "Regeln",
          "Inorder: erst der linke Teilbaum, dann die Wurzel, dann ihr rechter Teilbaum.");
    case Notation::Postorder:
      return zelkor::Translate(
          "Regeln",
          "Postorder: erst der linke Teilbaum, dann der rechte Teilbaum, dann ihre Wurzel.");
  }
  return {};
}

// Writes each member even when the check has nothing for it, with 0, -1, an empty string or an
// empty array instead.
std::string AnswerCheckJson(const Exercise& exercise, const AnswerCheck& check) {
  std::string out = "{";
  AppendName(out, "right");
  out += check.right ? "true" : "false";
  AppendName(out, "explanation");
  out += '[';
  for (std::size_t i = 0; i < check.explanation.size(); ++i) {
    if (i > 0) out += ',';
    AppendJsonString(out, check.explanation[i]);
  }
  out += ']';
  AppendName(out, "wrongPosition");
  out += std::to_string(check.mistake ? check.mistake->wrongPosition : 0);
  AppendName(out, "rightBeginning");
  AppendJsonString(out, check.mistake ? check.mistake->rightBeginning : std::string());
  AppendName(out, "expectedNext");
  // A mistake alone is not enough: `expectedNext` is null when the answer goes on after a complete
  // term.
  out += std::to_string(check.mistake && check.mistake->expectedNext
                            ? PreorderPlace(exercise.tree.get(), check.mistake->expectedNext)
                            : -1);
  AppendName(out, "answerTree");
  AppendJsonString(out, check.answerTree ? ToUtf8(PreorderText(check.answerTree->tree.get()).View())
                                         : std::string());
  AppendName(out, "differingNodes");
  out += '[';
  if (check.answerTree) {
    for (std::size_t i = 0; i < check.answerTree->differingNodes.size(); ++i) {
      if (i > 0) out += ',';
      // These are already places, counted in the answer's tree and not in the task's, so they need
      // no lookup.
      out += std::to_string(check.answerTree->differingNodes[i]);
    }
  }
  out += ']';
  AppendName(out, "valueSteps");
  out += '[';
  for (std::size_t i = 0; i < check.valueSteps.size(); ++i) {
    const ValueStep& step = check.valueSteps[i];
    if (i > 0) out += ',';
    // The names are written by hand because AppendName would put a comma after this inner brace.
    out += "{\"node\":" + std::to_string(PreorderPlace(exercise.tree.get(), step.node));
    out += ",\"term\":";
    AppendJsonString(out, step.term);
    out += ",\"label\":";
    AppendJsonString(out, ValueLabel(step.value));
    out += '}';
  }
  out += "]}";
  return out;
}

std::string PracticeTaskJson(const Exercise& exercise) {
  std::string out = "{";
  AppendName(out, "order");
  out += '[';
  if (exercise.kind == ExerciseKind::Reihenfolge) {
    const std::vector<int> order = AskedNodeOrder(exercise);
    for (std::size_t i = 0; i < order.size(); ++i) {
      if (i > 0) out += ',';
      out += std::to_string(order[i]);
    }
  }
  out += ']';
  AppendName(out, "rule");
  // Needs its own test, since AskedNotation would turn a value into Inorder and give a rule that
  // doesn't apply.
  AppendJsonString(out, exercise.asked == Asked::Value ? std::string()
                                                       : OrderRule(AskedNotation(exercise.asked)));
  out += '}';
  return out;
}
