/*
 * Walks the tree in the order left child, node, right child and appends to one string. Write and
 * WriteChild call each other, and WriteChild decides on the parentheses.
 */
#include "notation/infix_text.h"

#include "notation/inorder_reading.h"

namespace {

bool IsInner(const TBinBaum& node) { return !IsEmpty(GetLeft(node)) || !IsEmpty(GetRight(node)); }

int PriorityOf(const TBinBaum& node) { return zelkor_notation::Priority(AsZelkor(node).Value); }

void Write(const TBinBaum* tree, std::string& out);

void WriteChild(const TBinBaum* child, int parentPriority, bool isRight, std::string& out) {
  // The empty child is ruled out first because IsInner dereferences it. In 1-(2-3) the right child
  // ties with its parent and is wrapped; in 1-2-3 the left one ties and stays bare.
  const bool parenthesised =
      !IsEmpty(child) && IsInner(*child) &&
      (PriorityOf(*child) < parentPriority || (isRight && PriorityOf(*child) == parentPriority));
  if (parenthesised) out += '(';
  Write(child, out);
  if (parenthesised) out += ')';
}

void Write(const TBinBaum* tree, std::string& out) {
  if (IsEmpty(tree)) return;
  const int priority = PriorityOf(*tree);
  WriteChild(GetLeft(*tree), priority, false, out);
  out += static_cast<char>(AsZelkor(*tree).Value);
  WriteChild(GetRight(*tree), priority, true, out);
}

}  // namespace

std::string InfixText(const TBinBaum* tree) {
  std::string out;
  Write(tree, out);
  return out;
}
