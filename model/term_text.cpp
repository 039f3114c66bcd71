/*
 * Keeps the unread text as the window [begin_, end_) of a fixed buffer: TakeFirst advances its
 * front, Append its end, and a copy starts again at 0.
 */
#include "model/term_text.h"

#include <algorithm>
#include <cstring>

TermText::TermText(std::string_view text) {
  // The cut to 255 also keeps the length within what the unsigned char end_ can hold.
  const std::size_t length = std::min(text.size(), MaxLength);
  std::copy_n(text.data(), length, chars_.data());
  end_ = static_cast<unsigned char>(length);
}

TermText& TermText::operator=(const TermText& other) {
  if (this != &other) {
    const std::string_view text = other.View();
    std::copy(text.begin(), text.end(), chars_.data());
    begin_ = 0;
    end_ = static_cast<unsigned char>(text.size());
  }
  return *this;
}

std::string_view TermText::View() const {
  return {reinterpret_cast<const char*>(chars_.data()) + begin_, Length()};
}

void TermText::Append(unsigned char character) {
  if (Length() == MaxLength) return;
  if (end_ == MaxLength) {
    // Consumed characters still occupy the front; make room behind the text.
    std::memmove(chars_.data(), chars_.data() + begin_, Length());
    // Must come before begin_ is cleared, since Length() is end_ - begin_: 255 - 2 gives 253.
    end_ = static_cast<unsigned char>(Length());
    begin_ = 0;
  }
  chars_[end_++] = character;
}

unsigned char TakeFirst(TermText& text) {
  if (text.IsEmpty()) return 0;
  return text.chars_[text.begin_++];
}
