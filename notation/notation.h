#pragma once

#include <memory>

#include "model/notation_kind.h"
#include "model/term_text.h"
#include "model/term_tree.h"

// Each of the three notations has its own reader and writer.

using TermReader = std::unique_ptr<TBinBaum> (*)(TermText&);

// ReadPreorder, ReadInorder or ReadPostorder.
TermReader ReaderOf(Notation notation);

using TermWriter = TermText (*)(const TBinBaum*);

// PreorderText, InorderText or PostorderText.
TermWriter WriterOf(Notation notation);
