#include "notation/inorder_reader.h"

#include "notation/tree_stack.h"

namespace {

using zelkor_notation::TreeStack;

int Priority(unsigned char character) {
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

void Reduce(TreeStack& operators, TreeStack& operands) {
  auto node = operators.Pop();
  auto right = operands.Pop();
  auto left = operands.Pop();
  SetLeft(*node, std::move(left));
  SetRight(*node, std::move(right));
  operands.Push(std::move(node));
}

}  // namespace

std::unique_ptr<TBinBaum> ReadInorder(TermText& text) {
  TreeStack operands;
  TreeStack operators;
  bool done = text.IsEmpty();
  if (done) operands.Push(nullptr);
  while (!done) {
    const unsigned char character = TakeFirst(text);
    if (character == '(') {
      operands.Push(ReadInorder(text));
    } else if (character == ')') {
      done = true;
    } else if (OperandChars.Contains(character)) {
      operands.Push(std::make_unique<TZelkor>(character));
    } else {
      while (!operators.IsEmpty() &&
             Priority(character) <= Priority(AsZelkor(*operators.Top()).Value)) {
        Reduce(operators, operands);
      }
      operators.Push(std::make_unique<TZelkor>(character));
    }
    if (text.IsEmpty()) done = true;
  }
  while (!operators.IsEmpty()) Reduce(operators, operands);
  return operands.Pop();
}
