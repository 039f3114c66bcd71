/*
 * Writes recorded reading steps as plain text for people, as a one-line description of the state,
 * and as JSON. StepText and StepJson each handle one step, and StepsText and StepsJsonLines string
 * them together. The notation selects what the state is: a preorder tree with its open place, a
 * postorder stack, or the inorder levels with two stacks each. Trees are written by recursion,
 * once for text and once for JSON. The last step adds the result, the unread rest and the
 * discarded trees; in the text forms these replace the state.
 */
#include "steps/step_texts.h"

#include <array>

#include "model/catalogue.h"
#include "model/code_page_1252.h"
#include "notation/json_text.h"
#include "notation/readable_characters.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

// Preorder trees under construction mark the place of the next character;
// the holes before it in reading order are operands found missing, the ones
// after it are still to be read.
struct PlaceMark {
  // Empty when the step has no open place; no □ is written then and the holes stay ∅.
  std::optional<StepPlace> place;
  // Set when □ is written. It works only because the tree is written in reading order, node before
  // left before right.
  bool passed = false;
};

void AppendHole(std::string& out, PlaceMark* mark) {
  out += mark != nullptr && mark->passed ? "…" : "∅";
}

void AppendChild(std::string& out, StepTree parent, StepTree child, bool right, PlaceMark* mark);

void AppendTree(std::string& out, StepTree tree, PlaceMark* mark) {
  if (tree.IsEmpty()) {
    AppendHole(out, mark);
    return;
  }
  AppendReadableCharacter(out, tree.Character());
  const StepTree left = tree.Left();
  const StepTree right = tree.Right();
  // In the preorder reading an operator has its two places from the start;
  // elsewhere a node without subtrees is written as a leaf.
  const bool withOperands = mark != nullptr ? OperatorChars.Contains(tree.Character())
                                            : !left.IsEmpty() || !right.IsEmpty();
  if (!withOperands) return;
  out += '(';
  AppendChild(out, tree, left, false, mark);
  out += ',';
  AppendChild(out, tree, right, true, mark);
  out += ')';
}

void AppendChild(std::string& out, StepTree parent, StepTree child, bool right, PlaceMark* mark) {
  // The place is known by parent and side, since an empty child has no node to compare. For "++1"
  // at step 2 it is the left of the inner '+': □ is written there, and both right places after it
  // become '…', giving +(+(□,…),…).
  if (mark != nullptr && mark->place && mark->place->parent == parent.Root() &&
      mark->place->right == right) {
    out += "□";
    mark->passed = true;
    return;
  }
  AppendTree(out, child, mark);
}

std::string TreeText(StepTree tree) {
  // Without a mark every hole is ∅: "12+*" gives *(∅,+(1,2)), while an operator with no operands
  // is written as its character alone.
  std::string out;
  AppendTree(out, tree, nullptr);
  return out;
}

std::string PreorderTreeText(const ReadingSteps& steps, std::size_t step) {
  PlaceMark mark{steps.Place(step)};
  // The place of the root has no parent that AppendChild could match, so it is answered here.
  if (mark.place && mark.place->parent == NoStepNode) return "□";
  std::string out;
  AppendTree(out, steps.PreorderTree(step), &mark);
  return out;
}

std::string TreesText(const std::vector<StepTree>& trees) {
  if (trees.empty()) return Translate("Schritte", "leer");
  std::string out;
  for (const StepTree& tree : trees) {
    if (!out.empty()) out += ' ';
    out += TreeText(tree);
  }
  return out;
}

void AppendStateText(std::string& out, const ReadingSteps& steps, std::size_t step) {
  switch (steps.TextNotation()) {
    case Notation::Preorder:
      out += Fill(Translate("Schritte", "Baum: %1"), {PreorderTreeText(steps, step)}) + "\n";
      break;
    case Notation::Postorder:
      out += Fill(Translate("Schritte", "Stapel: %1"), {TreesText(steps.Stack(step))}) + "\n";
      break;
    case Notation::Inorder: {
      // The outermost level comes first, and the index is the level's number for LevelCaption.
      const std::vector<StepLevel> levels = steps.Levels(step);
      for (std::size_t i = 0; i < levels.size(); ++i) {
        out += Fill(Translate("Schritte", "%1: Operanden: %2 | Operatoren: %3"),
                    {LevelCaption(i, levels.size()), TreesText(levels[i].operands),
                     TreesText(levels[i].operators)});
        out += '\n';
      }
      break;
    }
  }
}

// The table is filled at the first call and indexed by the code page 1252 byte, so an unsigned
// char always falls inside it. Each byte goes through ToUtf8 first, because one above 0x7F is not
// valid UTF-8 by itself.
void AppendJsonCharacter(std::string& out, unsigned char character) {
  // Trees repeat their characters over every step: each is written once.
  static const std::array<std::string, 256> json = [] {
    std::array<std::string, 256> all;
    for (int byte = 0; byte < 256; ++byte) {
      const char text[1] = {static_cast<char>(byte)};
      AppendJsonString(all[byte], ToUtf8(std::string_view(text, 1)));
    }
    return all;
  }();
  out += json[character];
}

// A node is always a triple, a leaf too: +(1,2) becomes ["+",["1",null,null],["2",null,null]].
void AppendTreeJson(std::string& out, StepTree tree) {
  if (tree.IsEmpty()) {
    out += "null";
    return;
  }
  out += '[';
  AppendJsonCharacter(out, tree.Character());
  out += ',';
  AppendTreeJson(out, tree.Left());
  out += ',';
  AppendTreeJson(out, tree.Right());
  out += ']';
}

void AppendTreesJson(std::string& out, const std::vector<StepTree>& trees) {
  out += '[';
  for (std::size_t i = 0; i < trees.size(); ++i) {
    if (i > 0) out += ',';
    AppendTreeJson(out, trees[i]);
  }
  out += ']';
}

// The way from the root to `node`: 'l' and 'r' for each edge.
bool FindPath(StepTree tree, StepNodeIndex node, std::string& path) {
  if (tree.IsEmpty()) return false;
  if (tree.Root() == node) return true;
  for (const auto& [side, child] : {std::pair{'l', tree.Left()}, std::pair{'r', tree.Right()}}) {
    // The side is added before the descent and taken back after a failed one, so on success the
    // path holds just the edges to the node, and on failure it is as it was.
    path += side;
    if (FindPath(child, node, path)) return true;
    path.pop_back();
  }
  return false;
}

void AppendStateJson(std::string& out, const ReadingSteps& steps, std::size_t step) {
  switch (steps.TextNotation()) {
    case Notation::Preorder: {
      const StepTree tree = steps.PreorderTree(step);
      out += ",\"tree\":";
      AppendTreeJson(out, tree);
      out += ",\"place\":";
      const std::optional<StepPlace> place = steps.Place(step);
      if (!place) {
        out += "null";
        break;
      }
      // An empty path means the root itself, unlike null for no place. For "++1" at step 2
      // FindPath gives "l" for the inner '+', and the side of the place makes it "ll". The parent
      // must be in this step's tree.
      std::string path;
      if (place->parent != NoStepNode) {
        FindPath(tree, place->parent, path);
        path += place->right ? 'r' : 'l';
      }
      AppendJsonString(out, path);
      break;
    }
    case Notation::Postorder:
      out += ",\"stack\":";
      AppendTreesJson(out, steps.Stack(step));
      break;
    case Notation::Inorder: {
      out += ",\"levels\":[";
      const std::vector<StepLevel> levels = steps.Levels(step);
      for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) out += ',';
        out += "{\"operands\":";
        AppendTreesJson(out, levels[i].operands);
        // Operators are written as bare characters, not as the triples used for operands.
        out += ",\"operators\":[";
        for (std::size_t k = 0; k < levels[i].operators.size(); ++k) {
          if (k > 0) out += ',';
          AppendJsonCharacter(out, levels[i].operators[k].Character());
        }
        out += "]}";
      }
      out += ']';
      break;
    }
  }
}

}  // namespace

std::string StepText(const ReadingSteps& steps, std::size_t step) {
  // Counted as the step window counts: step 0 is the reader before it takes
  // anything.
  std::string out = Fill(Translate("Schritte", "Schritt %1 von %2"),
                         {std::to_string(step), std::to_string(steps.Count() - 1)});
  out += '\n';
  // No line ends in a space, the empty text's included.
  out += steps.Text().empty()
             ? std::string(Translate("Schritte", "Text:"))
             : Fill(Translate("Schritte", "Text: %1"), {ReadableText(steps.Text())});
  out += '\n';
  // Under each character taken before this step '-', under this step's '^'.
  const std::size_t before = steps.ReadBefore(step);
  // The six spaces are the width of "Text: ", so the marks stand under the characters: when "12+"
  // takes its '2', the line is "-^" after the indent. It is left out while nothing has been read.
  if (before > 0 || steps.Taken(step)) {
    out += "      " + std::string(before, '-');
    if (steps.Taken(step)) out += '^';
    out += '\n';
  }
  out += steps.Sentence(step);
  out += '\n';
  if (step + 1 < steps.Count()) {
    AppendStateText(out, steps, step);
    return out;
  }
  out += Fill(Translate("Schritte", "Ergebnis: %1"), {TreeText(steps.Result())}) + "\n";
  if (!steps.Unread().empty())
    out += Fill(Translate("Schritte", "Ungelesen: %1"), {ReadableText(steps.Unread())}) + "\n";
  if (!steps.Discarded().empty())
    out +=
        Fill(Translate("Schritte", "Nicht im Ergebnis: %1"), {TreesText(steps.Discarded())}) + "\n";
  return out;
}

std::string StepsText(const ReadingSteps& steps) {
  std::string out;
  for (std::size_t step = 0; step < steps.Count(); ++step) {
    // Each step's text already ends its last line, so this adds an empty line between steps.
    if (step > 0) out += '\n';
    out += StepText(steps, step);
  }
  return out;
}

namespace {

// A stack, bottom first, with its top said as such.
std::string SpokenStack(const char* name, const std::vector<StepTree>& trees) {
  // The name comes in translated. "oben" follows the whole list and so belongs to its last tree,
  // as in "1, 2 oben".
  if (trees.empty()) return Fill(Translate("Schritte", "%1: leer"), {name});
  std::string list;
  for (std::size_t i = 0; i < trees.size(); ++i) {
    if (i > 0) list += ", ";
    list += TreeText(trees[i]);
  }
  return Fill(Translate("Schritte", "%1: %2 oben"), {name, list});
}

}  // namespace

std::string StepStateName(const ReadingSteps& steps, std::size_t step) {
  // The result needs no step, so an index past the end gets it too.
  if (step + 1 >= steps.Count()) {
    std::string out = Fill(Translate("Schritte", "Ergebnis: %1"), {TreeText(steps.Result())});
    // Each addition puts the text so far into a new pattern as %1, which leaves its position to
    // the translation.
    if (!steps.Unread().empty())
      out = Fill(Translate("Schritte", "%1; ungelesen: %2"), {out, ReadableText(steps.Unread())});
    if (!steps.Discarded().empty()) {
      out = Fill(Translate("Schritte", "%1; nicht im Ergebnis: %2"),
                 {out, TreesText(steps.Discarded())});
    }
    return out;
  }
  switch (steps.TextNotation()) {
    case Notation::Preorder:
      return Fill(Translate("Schritte", "Baum im Aufbau: %1"), {PreorderTreeText(steps, step)});
    case Notation::Postorder:
      return SpokenStack(Translate("Schritte", "Operandenstapel"), steps.Stack(step));
    case Notation::Inorder: {
      const std::vector<StepLevel> levels = steps.Levels(step);
      std::string out;
      for (std::size_t i = 0; i < levels.size(); ++i) {
        if (i > 0) out += ". ";
        out += LevelCaption(i, levels.size());
        out += ": " + SpokenStack(Translate("Schritte", "Operandenstapel"), levels[i].operands);
        out += "; " + SpokenStack(Translate("Schritte", "Operatorstapel"), levels[i].operators);
      }
      return out;
    }
  }
  return {};
}

std::string StepJson(const ReadingSteps& steps, std::size_t step) {
  std::string out = "{\"taken\":";
  const std::optional<std::size_t> taken = steps.Taken(step);
  if (taken) {
    AppendJsonCharacter(out, static_cast<unsigned char>(steps.Text()[*taken]));
    // A byte index into the code page 1252 text; in the UTF-8 form the same character may stand
    // further on.
    out += ",\"position\":" + std::to_string(*taken);
  } else {
    out += "null,\"position\":null";
  }
  out += ",\"sentence\":";
  AppendJsonString(out, steps.Sentence(step));
  // Written at the last step too, before the result, so every object has the state keys of its
  // notation.
  AppendStateJson(out, steps, step);
  if (step + 1 == steps.Count()) {
    out += ",\"result\":";
    AppendTreeJson(out, steps.Result());
    out += ",\"unread\":";
    // The characters themselves, only converted to UTF-8; StepText passes them through
    // ReadableText instead.
    AppendJsonString(out, ToUtf8(steps.Unread()));
    out += ",\"discarded\":";
    AppendTreesJson(out, steps.Discarded());
  }
  out += '}';
  return out;
}

std::string LevelName(std::size_t level) {
  if (level == 0) return Translate("Schritte", "Äußerste Ebene");
  return Fill(Translate("Schritte", "Klammerebene %1"), {std::to_string(level)});
}

std::string LevelCaption(std::size_t level, std::size_t levels) {
  std::string caption = LevelName(level);
  // Only the innermost level is being read. Of two levels, number 1 becomes "Klammerebene 1, wird
  // gelesen"; a single level needs no such note.
  if (levels > 1 && level + 1 == levels)
    caption = Fill(Translate("Schritte", "%1, wird gelesen"), {caption});
  return caption;
}

// One object to a line, with a line end after the last one as well, so that a consumer can parse
// line by line.
std::string StepsJsonLines(const ReadingSteps& steps) {
  std::string out;
  for (std::size_t step = 0; step < steps.Count(); ++step) {
    out += StepJson(steps, step);
    out += '\n';
  }
  return out;
}
