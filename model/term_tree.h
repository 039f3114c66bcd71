#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "model/term_text.h"

// A binary tree node. A tree is a pointer to its root; the null pointer is the
// empty tree. Every node owns its two subtrees.
class TBinBaum {
 public:
  TBinBaum() = default;
  TBinBaum(const TBinBaum&) = delete;
  TBinBaum& operator=(const TBinBaum&) = delete;
  virtual ~TBinBaum();

  virtual TermText NodeText() const = 0;

 private:
  friend const TBinBaum* GetLeft(const TBinBaum& node);
  friend const TBinBaum* GetRight(const TBinBaum& node);
  friend void SetLeft(TBinBaum& node, std::unique_ptr<TBinBaum> tree);
  friend void SetRight(TBinBaum& node, std::unique_ptr<TBinBaum> tree);

  std::unique_ptr<TBinBaum> Left;
  std::unique_ptr<TBinBaum> Right;
};

// The node of a term tree: one character of the term.
class TZelkor : public TBinBaum {
 public:
  explicit TZelkor(unsigned char value) : Value(value) {}

  // `Value` as a text of length 1.
  TermText NodeText() const override;

  unsigned char Value;
};

// True for the empty tree; safe to call on null.
bool IsEmpty(const TBinBaum* tree);

// The stored subtree, possibly the empty tree.
const TBinBaum* GetLeft(const TBinBaum& node);
const TBinBaum* GetRight(const TBinBaum& node);

// The node takes ownership of `tree`; a subtree it held before is released.
void SetLeft(TBinBaum& node, std::unique_ptr<TBinBaum> tree);
void SetRight(TBinBaum& node, std::unique_ptr<TBinBaum> tree);

// Every node the readers build is a TZelkor; throws std::bad_cast for any
// other kind of node instead of reading a Value that is not there.
const TZelkor& AsZelkor(const TBinBaum& node);

// A set of byte values.
class TCharClass {
 public:
  constexpr explicit TCharClass(std::string_view members) {
    for (const char member : members) contains_[static_cast<unsigned char>(member)] = true;
  }
  constexpr bool Contains(unsigned char character) const { return contains_[character]; }

 private:
  std::array<bool, 256> contains_{};
};

inline constexpr TCharClass OperatorChars{"*+-/^"};
inline constexpr TCharClass OperandChars{"0123456789abcdefghijklmnopqrstuvwxyz"};
inline constexpr TCharClass DigitChars{"0123456789"};
