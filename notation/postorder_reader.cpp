/*
 * Runs the observed postorder reader with an observer whose events do nothing.
 */
#include "notation/postorder_reader.h"

#include "notation/postorder_reading.h"
#include "notation/reading_observer.h"

std::unique_ptr<TBinBaum> ReadPostorder(TermText& text) {
  NoReadingObserver none;
  return zelkor_notation::ReadPostorderObserved(text, none);
}
