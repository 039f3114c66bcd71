/*
 * Builds a tree from an infix term with two stacks per nesting level: one holds finished subtrees,
 * the other holds operator nodes still waiting for their children. An incoming operator first
 * reduces the waiting ones that bind at least as tightly, so equal priorities group to the left,
 * '^' included. Each '(' starts a recursive call with its own stacks on the same text, and a ')'
 * or the end of the text finishes the level.
 */
#pragma once

#include <memory>

#include "model/term_text.h"
#include "model/term_tree.h"
#include "notation/tree_stack.h"

namespace zelkor_notation {

inline int Priority(unsigned char character) {
  switch (character) {
    case '+':
    case '-':
      return 1;
    case '*':
    case '/':
      return 2;
    case '^':
      return 3;
    default:
      // Any other character on the operator path binds weakest of all.
      return 0;
  }
}

template <typename Observer>
void Reduce(TreeStack& operators, TreeStack& operands, Observer& observer) {
  // The operand pushed last is the right one. With a single operand on the stack, as after "1+",
  // that operand becomes the right child and the left stays empty.
  auto node = operators.Pop();
  // Asked before the Pop, which may remove the last tree and so change the answer.
  const bool hadRight = !operands.IsEmpty();
  auto right = operands.Pop();
  const bool hadLeft = !operands.IsEmpty();
  auto left = operands.Pop();
  SetLeft(*node, std::move(left));
  SetRight(*node, std::move(right));
  operands.Push(std::move(node));
  observer.InorderReduced(hadRight, hadLeft);
}

// The inorder reader, reporting to `observer` (see notation/reading_observer.h).
template <typename Observer>
std::unique_ptr<TBinBaum> ReadInorderObserved(TermText& text, Observer& observer) {
  TreeStack operands;
  TreeStack operators;
  bool done = text.IsEmpty();
  if (done) {
    operands.Push(nullptr);
    observer.InorderEmptyLevel();
  }
  while (!done) {
    const unsigned char character = TakeFirst(text);
    if (character == '(') {
      observer.InorderOpen();
      operands.Push(ReadInorderObserved(text, observer));
      observer.InorderSubtermPushed();
    } else if (character == ')') {
      observer.InorderClose();
      done = true;
    } else if (OperandChars.Contains(character)) {
      operands.Push(std::make_unique<TZelkor>(character));
      observer.InorderOperand(character);
    } else {
      observer.InorderOperator(character);
      // For "1-2-3" the second '-' meets priority 1 <= 1, so 1-2 is reduced first; for "1+2*3" the
      // '*' has 2 > 1 and the '+' waits.
      while (!operators.IsEmpty() &&
             Priority(character) <= Priority(AsZelkor(*operators.Top()).Value)) {
        observer.InorderOperatorWaits();
        Reduce(operators, operands, observer);
      }
      operators.Push(std::make_unique<TZelkor>(character));
      observer.InorderOperatorPushed();
    }
    if (text.IsEmpty()) done = true;
  }
  while (!operators.IsEmpty()) Reduce(operators, operands, observer);
  observer.InorderLevelEnd(!operands.IsEmpty());
  return operands.Pop();
}

}  // namespace zelkor_notation
