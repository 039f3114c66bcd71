#pragma once

#include <memory>

#include "model/element_stack.h"
#include "model/term_tree.h"

namespace zelkor_notation {

// A TStack of TBaumElement for the readers. The elements only point at their
// trees, so this wrapper owns them: a tree pushed and never popped again is
// released with the wrapper, which is how a reader frees the operands its
// result does not use.
class TreeStack {
 public:
  TreeStack() = default;
  TreeStack(const TreeStack&) = delete;
  TreeStack& operator=(const TreeStack&) = delete;
  ~TreeStack();

  void Push(std::unique_ptr<TBinBaum> tree);
  // The tree of the top element, handed back to the caller; the empty tree
  // when the stack holds no element.
  std::unique_ptr<TBinBaum> Pop();
  // The tree of the top element without removing it; null when empty.
  const TBinBaum* Top() const;
  bool IsEmpty() const { return stack_.IsEmpty(); }

 private:
  TStack stack_;
};

}  // namespace zelkor_notation
