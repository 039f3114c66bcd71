#include "notation/postorder_reader.h"

#include "notation/tree_stack.h"

std::unique_ptr<TBinBaum> ReadPostorder(TermText& text) {
  zelkor_notation::TreeStack trees;
  while (!text.IsEmpty()) {
    const unsigned char character = TakeFirst(text);
    auto node = std::make_unique<TZelkor>(character);
    if (!OperandChars.Contains(character)) {
      auto right = trees.Pop();
      auto left = trees.Pop();
      SetLeft(*node, std::move(left));
      SetRight(*node, std::move(right));
    }
    trees.Push(std::move(node));
  }
  // Every character pushes its node, so the last one is on top.
  return trees.Pop();
}
