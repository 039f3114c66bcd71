/*
 * Builds a tree from a prefix term by recursion: each call takes at most one character, and an
 * operator's call reads its two subterms from what the text still holds.
 */
#pragma once

#include <memory>

#include "model/term_text.h"
#include "model/term_tree.h"

namespace zelkor_notation {

// The preorder reader, reporting to `observer` (see notation/reading_observer.h).
template <typename Observer>
std::unique_ptr<TBinBaum> ReadPreorderObserved(TermText& text, Observer& observer) {
  if (text.IsEmpty()) {
    observer.PreorderMissing();
    return nullptr;
  }
  const unsigned char character = TakeFirst(text);
  auto node = std::make_unique<TZelkor>(character);
  if (OperatorChars.Contains(character)) {
    observer.PreorderOperator(character);
    // The left subterm must be read before the right, since both calls consume the same text: in
    // "-12" the 1 goes left and the 2 right.
    SetLeft(*node, ReadPreorderObserved(text, observer));
    SetRight(*node, ReadPreorderObserved(text, observer));
  } else {
    observer.PreorderLeaf(character);
  }
  return node;
}

}  // namespace zelkor_notation
