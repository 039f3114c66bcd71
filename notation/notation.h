#pragma once

#include <memory>

#include "model/term_text.h"
#include "model/term_tree.h"

// The three ways a term can be written, each with its own reader.
enum class Notation { Preorder, Inorder, Postorder };

using TermReader = std::unique_ptr<TBinBaum> (*)(TermText&);

// ReadPreorder, ReadInorder or ReadPostorder.
TermReader ReaderOf(Notation notation);

using TermWriter = TermText (*)(const TBinBaum*);

// PreorderText, InorderText or PostorderText.
TermWriter WriterOf(Notation notation);
