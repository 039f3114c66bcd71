#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/term_text.h"

// Terms are one byte a character in code page 1252 (Windows Latin-1): Latin-1
// with 27 printable characters in 0x80-0x9F. The rest of the program speaks
// Unicode; these convert at the border, the same way on every platform.

// The character of `byte`. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the C1 controls of the same value,
// so that every byte decodes and comes back.
char32_t CodePage1252ToUnicode(unsigned char byte);

// The byte of `character`, or nothing when the code page lacks it.
std::optional<unsigned char> UnicodeToCodePage1252(char32_t character);

// Appends `character` to `out` in UTF-8.
void AppendUtf8(std::string& out, char32_t character);

// The text's characters as UTF-8.
std::string ToUtf8(std::string_view codePage1252);
// The same for one line of output: the C0 controls and DEL are written as
// their control pictures U+2400-U+2421 ('␀'…'␟', '␡'), so that a text is
// always one line and no control sequence reaches a terminal.
std::string ToUtf8Line(std::string_view codePage1252);

// Each character of the UTF-8 text becomes one byte; a character the code
// page lacks, and each byte of a malformed sequence, becomes '?'. Keeps the
// first 255 characters.
TermText TermTextFromUtf8(std::string_view utf8);
// The same; `cut` tells whether characters after the 255th were left out.
TermText TermTextFromUtf8(std::string_view utf8, bool& cut);
