#include "notation/preorder_reader.h"

std::unique_ptr<TBinBaum> ReadPreorder(TermText& text) {
  if (text.IsEmpty()) return nullptr;
  const unsigned char character = TakeFirst(text);
  auto node = std::make_unique<TZelkor>(character);
  if (OperatorChars.Contains(character)) {
    SetLeft(*node, ReadPreorder(text));
    SetRight(*node, ReadPreorder(text));
  }
  return node;
}
