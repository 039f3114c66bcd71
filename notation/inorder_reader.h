#pragma once

#include <memory>

#include "model/term_text.h"
#include "model/term_tree.h"

// Reads a term in inorder notation with round parentheses and the priorities
// + - below * / below ^; operators of equal priority group from the left, and
// every other character outside OperandChars is an operator below + and -.
// Consumes `text` up to and including the first ')' that closes the outermost
// level, or to its end; a missing ')' is accepted. An operand that is missing
// is the empty tree, and so is a level with nothing in it. Operand trees the
// result does not contain are released. The caller owns the result.
std::unique_ptr<TBinBaum> ReadInorder(TermText& text);
