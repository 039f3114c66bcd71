#include "notation/tree_stack.h"

namespace zelkor_notation {

namespace {

TBinBaum* TopTree(const TStack& stack) {
  // Only TBaumElement is ever pushed here, so the conversion cannot fail.
  return stack.IsEmpty() ? nullptr : dynamic_cast<TBaumElement&>(*stack.Top()).Tree;
}

}  // namespace

TreeStack::~TreeStack() {
  while (!IsEmpty()) Pop();
}

void TreeStack::Push(std::unique_ptr<TBinBaum> tree) {
  stack_.Push(std::make_unique<TBaumElement>(tree.get()));
  tree.release();
}

std::unique_ptr<TBinBaum> TreeStack::Pop() {
  std::unique_ptr<TBinBaum> tree(TopTree(stack_));
  stack_.Pop();
  return tree;
}

const TBinBaum* TreeStack::Top() const { return TopTree(stack_); }

}  // namespace zelkor_notation
