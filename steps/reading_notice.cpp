#include "steps/reading_notice.h"

#include <cstddef>

#include "model/catalogue.h"
#include "notation/infix_text.h"
#include "notation/readable_characters.h"
#include "notation/term_writers.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

// Beyond these, one line counts the rest, so that a notice over the drawing
// stays a few lines high.
constexpr std::size_t ListedTrees = 3;
constexpr std::size_t ListedOperators = 3;

// A tree as the pupil typed it: in the notation read, and in inorder with the
// parentheses that make it read back, since the pupil typed them.
std::string TreeText(Notation notation, StepTree tree) {
  const std::unique_ptr<TBinBaum> copy = ToTree(tree);
  switch (notation) {
    case Notation::Preorder:
      return ReadableText(PreorderText(copy.get()).View());
    case Notation::Postorder:
      return ReadableText(PostorderText(copy.get()).View());
    case Notation::Inorder:
      break;
  }
  return ReadableText(InfixText(copy.get()));
}

// A list of trees: "a", "a und b", "a, b und c", "a, b, c und 4 weitere".
// The readable characters hold no space, so ", " and " und " cannot be
// mistaken for part of a tree.
std::string TreeList(Notation notation, const std::vector<StepTree>& trees) {
  const std::size_t listed = trees.size() > ListedTrees + 1 ? ListedTrees : trees.size();
  std::string list = TreeText(notation, trees[0]);
  for (std::size_t i = 1; i < listed; ++i) {
    list = Fill(
        i + 1 == trees.size() ? Translate("Hinweis", "%1 und %2") : Translate("Hinweis", "%1, %2"),
        {list, TreeText(notation, trees[i])});
  }
  if (listed < trees.size()) {
    list = Fill(Translate("Hinweis", "%1 und %2 weitere"),
                {list, std::to_string(trees.size() - listed)});
  }
  return list;
}

// Whether the reader made the node as an operator: the preorder reader takes
// only the five operators as such, the other two every character that is no
// operand (the inorder reader makes no node of a parenthesis).
bool IsOperator(Notation notation, unsigned char character) {
  return notation == Notation::Preorder ? OperatorChars.Contains(character)
                                        : !OperandChars.Contains(character);
}

struct Lacking {
  unsigned char character;
  int missing;
};

void CollectLacking(Notation notation, StepTree tree, std::vector<Lacking>& lacking) {
  if (tree.IsEmpty()) return;
  const int missing = int{tree.Left().IsEmpty()} + int{tree.Right().IsEmpty()};
  if (missing > 0 && IsOperator(notation, tree.Character()))
    lacking.push_back({tree.Character(), missing});
  CollectLacking(notation, tree.Left(), lacking);
  CollectLacking(notation, tree.Right(), lacking);
}

}  // namespace

std::vector<std::string> ReadingNotice(const ReadingSteps& steps) {
  std::vector<std::string> lines;
  const Notation notation = steps.TextNotation();
  if (!steps.Unread().empty())
    lines.push_back(
        Fill(Translate("Hinweis", "Nicht gelesen: %1"), {ReadableText(steps.Unread())}));

  const std::vector<StepTree> discarded = steps.Discarded();
  if (!discarded.empty())
    lines.push_back(
        Fill(Translate("Hinweis", "Nicht im Baum: %1"), {TreeList(notation, discarded)}));

  std::vector<Lacking> lacking;
  CollectLacking(notation, steps.Result(), lacking);
  const std::size_t listed =
      lacking.size() > ListedOperators + 1 ? ListedOperators : lacking.size();
  for (std::size_t i = 0; i < listed; ++i) {
    lines.push_back(Fill(lacking[i].missing == 1
                             ? Translate("Hinweis", "Dem Operator '%1' fehlt ein Operand.")
                             : Translate("Hinweis", "Dem Operator '%1' fehlen beide Operanden."),
                         {ReadableCharacter(lacking[i].character)}));
  }
  // The rest is always more than one operator.
  if (listed < lacking.size()) {
    lines.push_back(Fill(Translate("Hinweis", "Noch %1 weiteren Operatoren fehlen Operanden."),
                         {std::to_string(lacking.size() - listed)}));
  }

  if (steps.Result().IsEmpty() && !steps.Text().empty())
    lines.push_back(Translate("Hinweis", "Der Baum ist leer."));
  return lines;
}
