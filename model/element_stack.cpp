#include "model/element_stack.h"

TElement::~TElement() = default;

TStack::~TStack() {
  // One element at a time: letting the Next chain unwind would recurse once
  // per element.
  while (!IsEmpty()) Pop();
}

void TStack::Push(std::unique_ptr<TElement> element) {
  element->Next = std::move(Head);
  Head = std::move(element);
}

void TStack::Pop() {
  if (IsEmpty()) return;
  Head = std::move(Head->Next);
}
