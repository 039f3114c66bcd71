#pragma once

// What the three readers tell an observer while they read, in the order they
// do it. Each reading algorithm exists once, as a template over its observer
// (notation/*_reading.h); the plain readers pass NoReadingObserver, whose
// empty members inline to nothing, so they cost what they cost without one.
// An event that names a character, and InorderOpen and InorderClose, is also
// the moment a character was taken from the text; no other event takes one.
struct NoReadingObserver {
  // Preorder: a character outside OperatorChars became a leaf.
  void PreorderLeaf(unsigned char) {}
  // Preorder: an operator's node; its left operand is read next, then its right.
  void PreorderOperator(unsigned char) {}
  // Preorder: the text ended where a subterm should begin; it stays empty.
  void PreorderMissing() {}

  // Postorder: an operand's leaf was pushed.
  void PostorderOperand(unsigned char) {}
  // Postorder: the node of any other character took the top tree as its right
  // operand and the next as its left, each only where the stack still held
  // one (`hadRight`, `hadLeft`), and was pushed.
  void PostorderOperator(unsigned char, bool /*hadRight*/, bool /*hadLeft*/) {}

  // Inorder: '(' was taken; the level it opens is read by a call of its own.
  void InorderOpen() {}
  // Inorder: a level began at the end of the text; its operand is the empty tree.
  void InorderEmptyLevel() {}
  // Inorder: ')' was taken; it ends the level being read.
  void InorderClose() {}
  // Inorder: an operand's leaf went onto the operand stack.
  void InorderOperand(unsigned char) {}
  // Inorder: any other character was taken as an operator; what follows is
  // InorderOperatorWaits for each operator reduced before it, then
  // InorderOperatorPushed.
  void InorderOperator(unsigned char) {}
  // Inorder: the operator's priority is not above that of the one on top of
  // the operator stack, which is reduced first.
  void InorderOperatorWaits() {}
  // Inorder: the operator went onto the operator stack.
  void InorderOperatorPushed() {}
  // Inorder: Reduce combined the top operator with the top operand as its right
  // and the next as its left operand, where the stack held them.
  void InorderReduced(bool /*hadRight*/, bool /*hadLeft*/) {}
  // Inorder: the level's result is its top operand tree (the empty tree when it
  // has none); the trees below it are released.
  void InorderLevelEnd(bool /*hadResult*/) {}
  // Inorder: the result of the level just ended went onto the operand stack of
  // the level around it.
  void InorderSubtermPushed() {}
};
