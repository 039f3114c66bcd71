/*
 * Reads an answer's bytes as code points and writes code points back as UTF-8. AnswerCharacters
 * steps through the text by the lengths Decode returns and leaves out whitespace, so an index into
 * its result counts characters, not bytes. Utf8Of and Quoted go the other way for the
 * explanations.
 */
#include "practice/answer_text.h"

#include "model/code_page_1252.h"

namespace {

bool IsWhitespace(char32_t c) {
  return c == U' ' || (c >= U'\t' && c <= U'\r') || c == U'\u00A0' || c == U'\u2009' ||
         c == U'\u202F';
}

constexpr char32_t Replacement = U'\uFFFD';

// The character that starts at `at`, and how many bytes it takes.
std::pair<char32_t, std::size_t> Decode(std::string_view utf8, std::size_t at) {
  const auto lead = static_cast<unsigned char>(utf8[at]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t value = 0;
  char32_t least = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, value = lead & 0x1Fu, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, value = lead & 0x0Fu, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, value = lead & 0x07u, least = 0x10000;
  } else {
    return {Replacement, 1};
  }
  // Errors use up one byte only, so the loop moves on and the next byte gets its own chance to
  // start a character.
  if (at + length > utf8.size()) return {Replacement, 1};
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(utf8[at + i]);
    if ((next & 0xC0u) != 0x80u) return {Replacement, 1};
    value = value << 6 | (next & 0x3Fu);
  }
  // Refuses overlong forms, surrogates and values past Unicode's end: E0 80 80 yields 0, below the
  // 0x800 that three bytes must reach.
  if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return {Replacement, 1};
  return {value, length};
}

}  // namespace

std::u32string AnswerCharacters(std::string_view utf8) {
  std::u32string characters;
  for (std::size_t at = 0; at < utf8.size();) {
    const auto [character, length] = Decode(utf8, at);
    at += length;
    if (!IsWhitespace(character)) characters += character;
  }
  return characters;
}

std::string Utf8Of(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(text, character);
  return text;
}

std::string Quoted(char32_t character) {
  std::string text = "'";
  AppendUtf8(text, character);
  return text + "'";
}
