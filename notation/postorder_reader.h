#pragma once

#include <memory>

#include "model/term_text.h"
#include "model/term_tree.h"

// Reads a term in postorder notation, consuming all of `text`. Every character
// outside OperandChars is a binary operator over the two trees built last; an
// operand that is missing is the empty tree. The result is the node of the
// last character; trees it does not contain are released. The empty text gives
// the empty tree. The caller owns the result.
std::unique_ptr<TBinBaum> ReadPostorder(TermText& text);
