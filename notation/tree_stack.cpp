#include "notation/tree_stack.h"

#include <typeinfo>

namespace zelkor_notation {

namespace {

TBinBaum* TopTree(const TStack& stack) {
  if (stack.IsEmpty()) return nullptr;
  // Only TBaumElement is ever pushed here; the type check is the cheap form
  // of a dynamic_cast for exactly that class.
  TElement& top = *stack.Top();
  if (typeid(top) != typeid(TBaumElement)) throw std::bad_cast();
  return static_cast<TBaumElement&>(top).Tree;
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
