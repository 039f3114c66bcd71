#pragma once

#include "model/term_text.h"
#include "model/term_tree.h"

// The tree written in prefix, infix or postfix order, one character a node,
// without separators or parentheses. The empty tree gives the empty text; a
// text longer than 255 characters keeps its first 255. The tree is unchanged.
TermText PreorderText(const TBinBaum* tree);
TermText InorderText(const TBinBaum* tree);
TermText PostorderText(const TBinBaum* tree);
