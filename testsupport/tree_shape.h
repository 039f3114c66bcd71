#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/term_tree.h"

// A tree as a one-line text: a leaf is its character, an inner node
// "v(left,right)", the empty tree "_". A byte outside printable ASCII is
// written as "\xHH" so that failures stay readable.
std::string Shape(const TBinBaum* tree);

// Builds a tree from the same notation (printable characters only), for tests
// that need a tree no reader makes.
std::unique_ptr<TBinBaum> TreeOf(std::string_view shape);

// Counts the nodes.
int NodeCount(const TBinBaum* tree);

// What a reader made of a text: the tree's shape and the text it left unread.
struct ReadResult {
  std::string shape;
  std::string rest;
};

using Reader = std::unique_ptr<TBinBaum> (*)(TermText&);

ReadResult ReadWith(Reader reader, std::string_view text);
