#pragma once

#include <memory>

#include "model/term_text.h"
#include "model/term_tree.h"
#include "notation/tree_stack.h"

namespace zelkor_notation {

// The postorder reader, reporting to `observer` (see notation/reading_observer.h).
template <typename Observer>
std::unique_ptr<TBinBaum> ReadPostorderObserved(TermText& text, Observer& observer) {
  TreeStack trees;
  while (!text.IsEmpty()) {
    const unsigned char character = TakeFirst(text);
    auto node = std::make_unique<TZelkor>(character);
    const bool operand = OperandChars.Contains(character);
    bool hadRight = false;
    bool hadLeft = false;
    if (!operand) {
      hadRight = !trees.IsEmpty();
      auto right = trees.Pop();
      hadLeft = !trees.IsEmpty();
      auto left = trees.Pop();
      SetLeft(*node, std::move(left));
      SetRight(*node, std::move(right));
    }
    trees.Push(std::move(node));
    if (operand) {
      observer.PostorderOperand(character);
    } else {
      observer.PostorderOperator(character, hadRight, hadLeft);
    }
  }
  // Every character pushes its node, so the last one is on top.
  return trees.Pop();
}

}  // namespace zelkor_notation
