#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The text of a term: at most 255 one-byte characters, every byte value allowed.
// Readers consume it from the front with TakeFirst; writers build it with Append.
class TermText {
 public:
  static constexpr std::size_t MaxLength = 255;

  TermText() = default;
  // Keeps the first 255 bytes of `text`.
  explicit TermText(std::string_view text);
  // Copies only the characters of the text, not the whole buffer.
  TermText(const TermText& other) : TermText(other.View()) {}
  TermText& operator=(const TermText& other);

  std::string_view View() const;
  std::size_t Length() const { return end_ - begin_; }
  bool IsEmpty() const { return begin_ == end_; }

  // Appends while the text is shorter than 255 characters; beyond that the
  // characters are dropped, so a too long result keeps its first 255.
  void Append(unsigned char character);

  friend bool operator==(const TermText& a, const TermText& b) { return a.View() == b.View(); }

 private:
  friend unsigned char TakeFirst(TermText& text);

  // Taking from the front only moves begin_, so a reader's consumption costs
  // O(1) a character. The buffer is left uninitialised: only [begin_, end_)
  // is ever read, and a node's text is made for every node drawn.
  std::array<unsigned char, MaxLength> chars_;
  unsigned char begin_ = 0;
  unsigned char end_ = 0;
};

// Removes the first character of `text` and returns it. On the empty text it
// returns 0 and leaves the text empty; the readers test for the end first.
unsigned char TakeFirst(TermText& text);
