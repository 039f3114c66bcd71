/*
 * Runs the observed preorder reader with an observer whose events do nothing.
 */
#include "notation/preorder_reader.h"

#include "notation/preorder_reading.h"
#include "notation/reading_observer.h"

std::unique_ptr<TBinBaum> ReadPreorder(TermText& text) {
  NoReadingObserver none;
  return zelkor_notation::ReadPreorderObserved(text, none);
}
