#pragma once

#include <memory>

#include "model/term_text.h"
#include "model/term_tree.h"

// Reads a term in preorder notation from the front of `text`, consuming the
// characters it uses and leaving the rest. An operator character takes the
// next two subterms as its operands; every other character is a leaf. Where
// the text ends before the tree is complete, the missing subtrees are empty,
// so the tree never has more nodes than characters were read. The caller owns
// the result.
std::unique_ptr<TBinBaum> ReadPreorder(TermText& text);
