#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the checker reads an answer and writes its explanations.

// The characters of the UTF-8 text without its whitespace (the ASCII
// spaces, tabs and line ends, the no-break and the thin spaces); a byte
// that starts no well-formed character becomes U+FFFD.
std::u32string AnswerCharacters(std::string_view utf8);

// The characters as UTF-8.
std::string Utf8Of(std::u32string_view characters);

// The character in single quotes: 'x'.
std::string Quoted(char32_t character);
