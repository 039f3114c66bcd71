/*
 * Compares an answer character by character with the nodes of a term tree in one order and puts
 * the first difference into sentences. FindOrderMistake flattens the tree into a TNodeOrder, takes
 * the node expected at that place and looks for a later node with the character written instead.
 * If there is one, the lowest common ancestor of the two picks the rule to quote; if not, the
 * character itself is explained. SetNext and NextSentence then name what should have come. The
 * result points into the tree passed in, so that tree must outlive it.
 */
#include "practice/order_mistake.h"

#include "model/catalogue.h"
#include "notation/infix_text.h"
#include "notation/term_writers.h"
#include "practice/answer_text.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

// Both pointers are borrowed from the tree; `parent` is null for the root.
struct Placed {
  const TBinBaum* node;
  const TBinBaum* parent;
};

// The notation decides which of the three push_backs runs, so each node is added once. For
// (1+2)*3, postorder gives 1 2 + 3 *.
void Collect(const TBinBaum* tree, const TBinBaum* parent, Notation order,
             std::vector<Placed>& out) {
  if (IsEmpty(tree)) return;
  if (order == Notation::Preorder) out.push_back({tree, parent});
  Collect(GetLeft(*tree), tree, order, out);
  if (order == Notation::Inorder) out.push_back({tree, parent});
  Collect(GetRight(*tree), tree, order, out);
  if (order == Notation::Postorder) out.push_back({tree, parent});
}

// Index i is also the place in a right answer where that node's character stands.
class TNodeOrder {
 public:
  TNodeOrder(const TBinBaum* tree, Notation order) { Collect(tree, nullptr, order, nodes_); }

  std::size_t Size() const { return nodes_.size(); }
  const TBinBaum* At(std::size_t i) const { return nodes_[i].node; }
  char32_t CharacterAt(std::size_t i) const { return AsZelkor(*At(i)).Value; }

  // Scans by address, so nodes with equal characters stay distinct. The null for the root is what
  // ends the climbing loops below.
  const TBinBaum* Parent(const TBinBaum* node) const {
    for (const Placed& placed : nodes_)
      if (placed.node == node) return placed.parent;
    return nullptr;
  }

  // A node counts as its own ancestor, so CommonAncestor can return the expected or the named node
  // itself, which RuleSentence tests for.
  bool IsAncestor(const TBinBaum* ancestor, const TBinBaum* node) const {
    for (; node; node = Parent(node))
      if (node == ancestor) return true;
    return false;
  }

  // Climbs step by step, so the first hit is the lowest. Two nodes of one tree meet at the root at
  // the latest, hence no null for them.
  const TBinBaum* CommonAncestor(const TBinBaum* a, const TBinBaum* b) const {
    for (; a; a = Parent(a))
      if (IsAncestor(a, b)) return a;
    return nullptr;
  }

  // The child of `ancestor` on the way to `node`.
  const TBinBaum* ChildToward(const TBinBaum* ancestor, const TBinBaum* node) const {
    while (node && Parent(node) != ancestor) node = Parent(node);
    return node;
  }

 private:
  std::vector<Placed> nodes_;
};

std::string Character(const TBinBaum* node) { return Quoted(AsZelkor(*node).Value); }

bool IsLeaf(const TBinBaum* node) { return IsEmpty(GetLeft(*node)) && IsEmpty(GetRight(*node)); }

// The largest subtree whose nodes come next in `order` from `expected` on,
// inside `within` when given; null when `expected` is an operator whose
// subtrees came already (postorder, inorder): then the operator comes next.
const TBinBaum* NextSubtree(const TNodeOrder& nodes, Notation order, const TBinBaum* expected,
                            const TBinBaum* within) {
  // In preorder a root precedes its subtrees, so no larger subtree can begin with `expected`.
  if (order == Notation::Preorder) return expected;
  const bool startsHere =
      order == Notation::Postorder ? IsLeaf(expected) : IsEmpty(GetLeft(*expected));
  if (!startsHere) return nullptr;
  const TBinBaum* subtree = expected;
  // Climbs while the parent's text still begins at `expected`. In postorder 12+3*, from 1 it
  // reaches + and then *, the whole tree; from 3 it stays at 3, because + is the left child of *.
  for (;;) {
    const TBinBaum* parent = nodes.Parent(subtree);
    // Stopping below `within` keeps the result inside one branch of the operator whose rule was
    // broken.
    if (!parent || parent == within) break;
    // The parent's nodes start with this subtree's when it is the left one,
    // or in postorder the only one.
    const bool startsParent =
        GetLeft(*parent) == subtree || (order == Notation::Postorder && IsEmpty(GetLeft(*parent)));
    if (!startsParent) break;
    subtree = parent;
  }
  return subtree;
}

std::string NextSentence(const OrderMistake& mistake, Notation order) {
  const TBinBaum* next = mistake.expectedNext;
  // Tested before the leaf case and the subtree case, since otherwise an operator whose left part
  // is already written would be quoted with its whole subtree.
  if (mistake.nextIsOperatorAlone)
    return Fill(Translate("Reihenfolge", "Als Nächstes kommt der Operator %1."), {Character(next)});
  if (IsLeaf(next))
    return Fill(Translate("Reihenfolge", "Als Nächstes kommt der Operand %1."), {Character(next)});
  return Fill(Translate("Reihenfolge", "Als Nächstes kommt der Teilbaum %1."),
              {SubtreeText(next, order)});
}

// What comes next: the largest subtree from `expected` on, or the operator
// `expected` alone.
void SetNext(OrderMistake& mistake, const TNodeOrder& nodes, Notation order,
             const TBinBaum* expected, const TBinBaum* within) {
  const TBinBaum* subtree = NextSubtree(nodes, order, expected, within);
  mistake.expectedNext = subtree ? subtree : expected;
  mistake.nextIsOperatorAlone = !subtree;
}

// The rule at the operator `meeting`, where the expected node and the one
// the answer names instead (`named`) part.
std::string RuleSentence(const TBinBaum* meeting, const TBinBaum* expected, const TBinBaum* named,
                         Notation order) {
  const std::string left = SubtreeText(GetLeft(*meeting), order);
  const std::string right = SubtreeText(GetRight(*meeting), order);
  const std::string op = Character(meeting);
  const char* pattern = nullptr;
  // `named` comes later than `expected`. If it is also the meeting point, `expected` lies below
  // it: in inorder in its left subtree, in postorder in either one.
  if (meeting == named && order == Notation::Postorder) {
    pattern = Translate("Reihenfolge",
                        "In Postorder kommt der Operator %1 erst nach seinen beiden Teilbäumen %2 "
                        "und %3.");
  } else if (meeting == named && order == Notation::Inorder) {
    pattern = Translate("Reihenfolge",
                        "In Inorder kommt der Operator %1 erst nach seinem linken Teilbaum %2.");
  } else if (meeting == expected && order == Notation::Preorder) {
    pattern = Translate(
        "Reihenfolge", "In Preorder kommt der Operator %1 vor seinen beiden Teilbäumen %2 und %3.");
  } else if (meeting == expected && order == Notation::Inorder) {
    pattern = Translate("Reihenfolge",
                        "In Inorder steht der Operator %1 zwischen seinem linken Teilbaum %2 und "
                        "seinem rechten Teilbaum %3.");
  } else if (order == Notation::Preorder) {
    pattern = Translate("Reihenfolge",
                        "In Preorder kommt beim Operator %1 der linke Teilbaum %2 vor dem rechten "
                        "Teilbaum %3.");
  } else if (order == Notation::Inorder) {
    pattern = Translate("Reihenfolge",
                        "In Inorder kommt beim Operator %1 der linke Teilbaum %2 vor dem rechten "
                        "Teilbaum %3.");
  } else {
    // An expected operator can't be the meeting point here: in postorder everything below it has
    // already come. So the two nodes lie in different subtrees, `expected` in the left one.
    pattern = Translate("Reihenfolge",
                        "In Postorder kommt beim Operator %1 der linke Teilbaum %2 vor dem rechten "
                        "Teilbaum %3.");
  }
  return Fill(pattern, {op, left, right});
}

}  // namespace

std::string SubtreeText(const TBinBaum* tree, Notation order) {
  switch (order) {
    case Notation::Preorder:
      // The string copies the characters while the temporary text behind the view still exists.
      return std::string(PreorderText(tree).View());
    case Notation::Inorder:
      return InfixText(tree);
    case Notation::Postorder:
      return std::string(PostorderText(tree).View());
  }
  return {};
}

std::optional<OrderMistake> FindOrderMistake(const TBinBaum* tree, Notation order,
                                             std::u32string_view answer, std::u32string_view shown,
                                             const std::vector<std::size_t>& positions) {
  const TNodeOrder nodes(tree, order);
  std::size_t p = 0;
  while (p < answer.size() && p < nodes.Size() && answer[p] == nodes.CharacterAt(p)) ++p;
  // Both lengths must be used up: a right beginning that is too short or too long is still a
  // mistake.
  if (p == answer.size() && p == nodes.Size()) return std::nullopt;
  if (positions.empty()) shown = answer;
  // `positions` needs one entry more than `answer`, as p can equal its size. For the tree of
  // (1+2)*3 and "(1+3)*3" with positions 1 2 3 5 6 7, p is 2 and its place 3, so the right
  // beginning is "(1+" and the wrong position 4.
  const auto place = [&](std::size_t i) { return positions.empty() ? i : positions[i]; };

  OrderMistake mistake;
  mistake.rightBeginning = Utf8Of(shown.substr(0, place(p)));
  mistake.wrongPosition = place(p) + 1;
  auto& sentences = mistake.sentences;
  if (shown.empty()) {
    sentences.push_back(Translate("Reihenfolge", "Die Antwort ist leer."));
  } else if (place(p) == 0) {
    sentences.push_back(Translate("Reihenfolge", "Schon das erste Zeichen ist falsch."));
  } else {
    sentences.push_back(
        Fill(Translate("Reihenfolge", "Richtig ist der Anfang %1."), {mistake.rightBeginning}));
  }
  // Must come before At(p), which has no node for this index. Here `departure` and `expectedNext`
  // stay null.
  if (p == nodes.Size()) {
    sentences.push_back(Fill(Translate("Reihenfolge",
                                       "Der Term ist nach %1 Zeichen vollständig, "
                                       "danach steht noch %2."),
                             {std::to_string(place(p)), Utf8Of(shown.substr(place(p)))}));
    return mistake;
  }

  const TBinBaum* expected = nodes.At(p);
  // The answer is right so far but too short; an empty one already has its own sentence.
  if (p == answer.size()) {
    if (!shown.empty())
      sentences.push_back(
          Fill(Translate("Reihenfolge", "Die Antwort endet nach %1 Zeichen, zu früh."),
               {std::to_string(shown.size())}));
    SetNext(mistake, nodes, order, expected, nullptr);
    // Reads what SetNext has just stored. It is null when the next node is the root.
    mistake.departure = nodes.Parent(mistake.expectedNext);
    // Quoting the whole tree as the next subtree would write out the full solution, so that
    // sentence is left out.
    if (mistake.expectedNext != tree || mistake.nextIsOperatorAlone)
      sentences.push_back(NextSentence(mistake, order));
    return mistake;
  }

  const char32_t written = answer[p];
  sentences.push_back(
      Fill(Translate("Reihenfolge", "An Stelle %1 steht %2, richtig ist %3."),
           {std::to_string(place(p) + 1), Quoted(written), Quoted(nodes.CharacterAt(p))}));
  // The node the answer names instead: the next one of that character.
  const TBinBaum* named = nullptr;
  // Starts after p, where the character is known to differ. With repeated characters the nearest
  // later node wins.
  for (std::size_t i = p + 1; i < nodes.Size() && !named; ++i)
    if (nodes.CharacterAt(i) == written) named = nodes.At(i);
  if (named) {
    const TBinBaum* meeting = nodes.CommonAncestor(expected, named);
    mistake.departure = meeting;
    sentences.push_back(RuleSentence(meeting, expected, named, order));
    // `named` lies below the expected operator. For preorder *+123 and the answer *1+23 the whole
    // subtree +12 comes next; in inorder the left subtree is already written, so only the operator
    // does.
    if (meeting == expected) {
      mistake.expectedNext = expected;
      mistake.nextIsOperatorAlone = order != Notation::Preorder;
    } else {
      SetNext(mistake, nodes, order, expected, meeting);
    }
  } else {
    // The range test comes before the cast, which would cut U+0131 down to 0x31, the digit 1.
    const bool termCharacter =
        written < 0x80 && (OperandChars.Contains(static_cast<unsigned char>(written)) ||
                           OperatorChars.Contains(static_cast<unsigned char>(written)));
    bool usedBefore = false;
    // The nodes before p equal the answer's beginning. For postorder 12+3* and the answer 11, the
    // second 1 has no later node but was used before.
    for (std::size_t i = 0; i < p; ++i) usedBefore = usedBefore || nodes.CharacterAt(i) == written;
    if (written == U'(' || written == U')') {
      sentences.push_back(order == Notation::Inorder
                              ? Translate("Reihenfolge", "Klammern sind keine Knoten des Baums.")
                          : order == Notation::Preorder
                              ? Translate("Reihenfolge", "In Preorder gibt es keine Klammern.")
                              : Translate("Reihenfolge", "In Postorder gibt es keine Klammern."));
    } else if (!termCharacter) {
      sentences.push_back(
          Fill(Translate("Reihenfolge", "%1 ist kein Zeichen eines Terms."), {Quoted(written)}));
    } else if (usedBefore) {
      sentences.push_back(Fill(Translate("Reihenfolge", "%1 kommt im Baum nicht noch einmal vor."),
                               {Quoted(written)}));
    } else {
      sentences.push_back(
          Fill(Translate("Reihenfolge", "%1 kommt im Baum nicht vor."), {Quoted(written)}));
    }
    // Without a named node there is no meeting point, so the subtree may grow up to the root.
    SetNext(mistake, nodes, order, expected, nullptr);
    mistake.departure = nodes.Parent(mistake.expectedNext);
  }
  if (mistake.expectedNext != tree || mistake.nextIsOperatorAlone)
    sentences.push_back(NextSentence(mistake, order));
  return mistake;
}
