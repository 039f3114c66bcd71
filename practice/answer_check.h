#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/term_tree.h"
#include "notation/subterm_values.h"
#include "practice/exercise.h"
#include "practice/order_mistake.h"

// The answer read as a term of the asked notation, when it is one.
struct AnswerTree {
  std::unique_ptr<TBinBaum> tree;
  // The nodes of `tree` that differ from the task's tree, by their place in
  // preorder (the order of the layout's nodes): a node differs when the
  // task's tree has no node at its place or one with another character.
  std::vector<std::size_t> differingNodes;
};

// One operator node's value, in the order of evaluation.
struct ValueStep {
  // A node of the task's tree.
  const TBinBaum* node = nullptr;
  // Its subterm in infix, with InfixText's parentheses.
  std::string term;
  SubtermValue value;
  // The exact value leaves the 16 bits at this node, not already below it.
  bool overflowsHere = false;
  // This node divides by 0.
  bool dividesByZeroHere = false;
};

struct AnswerCheck {
  bool right = false;
  // The explanation, one sentence or item a line, UTF-8, in the current
  // language; empty when the answer is right.
  std::vector<std::string> explanation;
  // For a wrong notation or order answer: where and why.
  std::optional<OrderMistake> mistake;
  // For a wrong notation answer that is itself a readable term.
  std::optional<AnswerTree> answerTree;
  // For a wrong value answer: every operator of the task's tree, left
  // subtree, right subtree, then the operator.
  std::vector<ValueStep> valueSteps;
};

// Checks `answer` (UTF-8) to `exercise`; whitespace in it is ignored. The
// result's node pointers point into the exercise's tree and live as long
// as the exercise.
//   preorder, postorder, reihenfolge: the characters equal the solution;
//   inorder: a well-formed infix term (operands and operators alternate,
//     parentheses balance) that the inorder reader reads into the task's
//     tree; superfluous parentheses are fine;
//   value: an integer, signed with -, U+2212 or + or not at all, equal to
//     the 16-bit value.
AnswerCheck CheckAnswer(const Exercise& exercise, std::string_view answer);

// The lines of the command line's answer: "Richtig." or "Falsch.", then the
// explanation, each ending in "\n".
std::string AnswerCheckText(const AnswerCheck& check);
