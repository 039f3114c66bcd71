#pragma once

#include <string>

#include "model/term_tree.h"

// The tree in infix order with the fewest round parentheses that make the
// inorder reader read it back into the same tree: a child is put in
// parentheses when its operator binds weaker than its parent's, or as
// strongly and it is the right child, since every operator groups from the
// left, '^' included. A node without subtrees and the empty tree never get
// any. Priorities are the inorder reader's own, so a character of no class
// on an inner node binds weakest of all.
//
// The read-back holds for every tree whose inner nodes all have two operands
// and whose text fits the reader's 255 characters; for trees with a missing
// operand the same rule gives a text that is not promised to read back. The
// result is not cut: a tree of 255 nodes can need more than 255 characters.
// Bytes are the tree's own, code page 1252. The empty tree gives "".
std::string InfixText(const TBinBaum* tree);
