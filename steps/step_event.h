#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "notation/notation.h"

// What the reader did in one step, as the recorder noted it: the facts that
// a sentence about the step needs, and none of its words. The sentences are
// written from these alone (steps/step_sentences.h), in either language.

enum class StepKind : std::uint8_t {
  Start,                  // the reader before it takes anything
  PreorderLeaf,           // `character` became a leaf at the place
  PreorderOperator,       // `character` became an operator's node at the place
  PreorderMissing,        // the text ended where the place wants a subterm
  PostorderOperand,       // `character`'s leaf was pushed
  PostorderOperator,      // `character` took `operands` trees off the stack
  InorderOpen,            // '(' opened a parenthesis level
  InorderEmptyLevel,      // the level `level` began at the end of the text
  InorderClose,           // ')' ended the level `level`
  InorderOperand,         // `character`'s leaf went onto the operand stack
  InorderOperatorWaits,   // `character` waits while `neighbour` is reduced
  InorderOperatorPushed,  // `character` went onto the operator stack
  InorderReduced,         // the operator `character` took `operands` operands
  InorderSubtermPushed,   // a level's `result` went onto the level around it
  Finished,               // the reader returned `result`
};

// A tree as a sentence names it: by its root, or as the empty tree.
struct TreeMention {
  enum class Shape : std::uint8_t { Empty, Leaf, Tree };
  Shape shape = Shape::Empty;
  unsigned char root = 0;

  bool operator==(const TreeMention&) const = default;
};

struct StepEvent {
  StepKind kind = StepKind::Start;
  Notation notation = Notation::Inorder;
  // The character the step took, or the operator it compared or reduced.
  unsigned char character = 0;
  // Preorder: the operator whose operand is read at the place; none for the
  // root. Inorder: the operator on top of the operator stack that
  // `character` is compared with; none while the stack is empty.
  std::optional<unsigned char> neighbour;
  // Preorder: the place is the right operand of `neighbour`, not the left.
  bool right = false;
  // Inorder: `character` is compared once more, after a reduction.
  bool again = false;
  // Inorder: ')' closed the level whose result is pushed; otherwise the
  // text ended inside it.
  bool closed = false;
  // Inorder: the depth of the level, 0 for the outermost.
  std::uint8_t level = 0;
  // The operands the operator found: 0, 1 (the right one only) or 2.
  std::uint8_t operands = 0;
  TreeMention rightOperand;
  TreeMention leftOperand;
  // The level's or the reading's result.
  TreeMention result;
  // The trees that are not part of that result: how many, the first three.
  std::uint16_t released = 0;
  std::array<TreeMention, 3> releasedTrees{};
  // Finished: how many characters at the end of the text were left unread.
  std::uint16_t unread = 0;

  bool operator==(const StepEvent&) const = default;
};
