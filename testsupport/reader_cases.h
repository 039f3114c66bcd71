#pragma once

#include <ostream>
#include <string>

#include "testsupport/tree_shape.h"

// One row of a reader's table: the text, the tree it gives and what it leaves
// unread, and why the row is there when that is not plain.
struct ReaderCase {
  std::string text;
  std::string shape;
  std::string rest;
  const char* why = "";
};

// Reads the row's text with `reader` and expects its tree and rest.
void ExpectReads(Reader reader, const ReaderCase& row);

// A failing row shows its text and why it is there.
void PrintTo(const ReaderCase& row, std::ostream* out);
