/*
 * Hands the text to ReadInorderObserved with a NoReadingObserver and returns the resulting tree.
 */
#include "notation/inorder_reader.h"

#include "notation/inorder_reading.h"
#include "notation/reading_observer.h"

std::unique_ptr<TBinBaum> ReadInorder(TermText& text) {
  NoReadingObserver none;
  return zelkor_notation::ReadInorderObserved(text, none);
}
