/*
 * Maps a notation to its reader or writer as a plain function pointer, with one switch for each
 * direction.
 */
#include "notation/notation.h"

#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/term_writers.h"

TermReader ReaderOf(Notation notation) {
  switch (notation) {
    case Notation::Preorder:
      return ReadPreorder;
    case Notation::Inorder:
      return ReadInorder;
    case Notation::Postorder:
      return ReadPostorder;
  }
  // Reached only by a value outside the three enumerators, which then reads as preorder, matching
  // the fallback in WriterOf.
  return ReadPreorder;
}

TermWriter WriterOf(Notation notation) {
  switch (notation) {
    case Notation::Preorder:
      return PreorderText;
    case Notation::Inorder:
      return InorderText;
    case Notation::Postorder:
      return PostorderText;
  }
  return PreorderText;
}
