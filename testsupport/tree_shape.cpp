/*
 * Converts trees to a one-line notation and back, and runs a reader so that its result can be
 * compared as plain strings. Shape and Parse mirror each other and must change together; TreeOf
 * adds the check that nothing follows the tree.
 */
#include "testsupport/tree_shape.h"

#include <cstdio>
#include <stdexcept>

namespace {

std::string Character(unsigned char value) {
  if (value >= 0x20 && value < 0x7F) return std::string(1, static_cast<char>(value));
  char escaped[8];
  std::snprintf(escaped, sizeof escaped, "\\x%02X", value);
  return escaped;
}

// Each call removes exactly its own subtree from the front of the shared view. For "a(b,_)", the
// inner calls take "b" and "_", and the outer one takes the brackets and the comma.
std::unique_ptr<TBinBaum> Parse(std::string_view& shape) {
  if (shape.empty()) throw std::invalid_argument("shape ends early");
  const char value = shape.front();
  shape.remove_prefix(1);
  if (value == '_') return nullptr;
  auto node = std::make_unique<TZelkor>(static_cast<unsigned char>(value));
  if (!shape.empty() && shape.front() == '(') {
    shape.remove_prefix(1);
    SetLeft(*node, Parse(shape));
    if (shape.empty() || shape.front() != ',') throw std::invalid_argument("',' expected");
    shape.remove_prefix(1);
    SetRight(*node, Parse(shape));
    if (shape.empty() || shape.front() != ')') throw std::invalid_argument("')' expected");
    shape.remove_prefix(1);
  }
  return node;
}

}  // namespace

std::string Shape(const TBinBaum* tree) {
  if (IsEmpty(tree)) return "_";
  std::string text = Character(AsZelkor(*tree).Value);
  const TBinBaum* left = GetLeft(*tree);
  const TBinBaum* right = GetRight(*tree);
  // With one child the empty side is still written, as in "a(b,_)", so left and right stay
  // distinguishable.
  if (IsEmpty(left) && IsEmpty(right)) return text;
  return text + "(" + Shape(left) + "," + Shape(right) + ")";
}

std::unique_ptr<TBinBaum> TreeOf(std::string_view shape) {
  auto tree = Parse(shape);
  if (!shape.empty()) throw std::invalid_argument("text behind the tree");
  return tree;
}

int NodeCount(const TBinBaum* tree) {
  if (IsEmpty(tree)) return 0;
  return 1 + NodeCount(GetLeft(*tree)) + NodeCount(GetRight(*tree));
}

ReadResult ReadWith(Reader reader, std::string_view text) {
  TermText term(text);
  const auto tree = reader(term);
  // The rest is read after the reader ran, as that is what shortens `term`.
  return {Shape(tree.get()), std::string(term.View())};
}
