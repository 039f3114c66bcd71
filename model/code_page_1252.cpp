/*
 * Converts between code page 1252 and Unicode, with UTF-8 as the outer form. Reading takes one
 * character at a time off the front of a view, maps it to a byte and appends that to a TermText
 * until the input or the room runs out. Writing maps each byte to its character and encodes it.
 * Both directions share one table for 0x80-0x9F, so they cannot drift apart.
 */
#include "model/code_page_1252.h"

#include <array>
#include <cstdint>

namespace {

// The characters of the bytes 0x80-0x9F, where code page 1252 departs from
// Latin-1 (whose C1 controls these are); the five undefined bytes map to
// themselves.
constexpr std::array<char16_t, 32> CharactersOf80To9F = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The replacement character is not in the code page, so malformed input ends up as '?' by the same
// path as a character the page lacks.
constexpr char32_t Malformed = 0xFFFD;

// Decodes the character at the front of `utf8` and removes it; a malformed
// sequence loses one byte and gives Malformed.
char32_t TakeCharacter(std::string_view& utf8) {
  // The view must not be empty, since the lead byte is read without a check.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(utf8[i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  char32_t c = 0;
  // `least` is the smallest value that needs this length; a smaller result is an overlong form.
  // 0xC0 0xAF decodes to 0x2F, below 0x80, and is refused.
  char32_t least = 0;
  if (lead < 0x80) {
    utf8.remove_prefix(1);
    return lead;
  }
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
    least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
    least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
    least = 0x10000;
  }
  // The length is still 0 for a stray continuation byte or a lead from 0xF8 up. The size is
  // checked first so that the loop cannot read past the end.
  bool wellFormed = length > 0 && utf8.size() >= length;
  for (std::size_t i = 1; wellFormed && i < length; ++i) {
    wellFormed = (byte(i) & 0xC0) == 0x80;
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are no characters.
  if (!wellFormed || c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    // Dropping one byte, not the whole sequence, lets the next call start at the following byte:
    // 0xE4 before "1" loses only itself and the '1' survives.
    utf8.remove_prefix(1);
    return Malformed;
  }
  utf8.remove_prefix(length);
  return c;
}

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // U+20AC becomes 0xE2 0x82 0xAC: the top 4 bits, then twice 6 bits.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t CodePage1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return CharactersOf80To9F[byte - 0x80];
  return byte;
}

std::optional<unsigned char> UnicodeToCodePage1252(char32_t character) {
  if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
    return static_cast<unsigned char>(character);
  // U+20AC is at index 0 and gives 0x80. U+0080 is not in the table and gives nothing, while
  // U+0081 maps to itself.
  for (std::size_t i = 0; i < CharactersOf80To9F.size(); ++i)
    if (CharactersOf80To9F[i] == character) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string ToUtf8(std::string_view codePage1252) {
  std::string out;
  out.reserve(codePage1252.size());
  for (const char byte : codePage1252)
    AppendUtf8(out, CodePage1252ToUnicode(static_cast<unsigned char>(byte)));
  return out;
}

std::string ToUtf8Line(std::string_view codePage1252) {
  std::string out;
  out.reserve(codePage1252.size());
  for (const char byte : codePage1252) {
    const auto character = static_cast<unsigned char>(byte);
    if (character < 0x20) {
      // The pictures follow the order of the controls: 0x1B becomes U+241B. DEL lies outside that
      // run and needs its own case.
      AppendUtf8(out, 0x2400 + character);
    } else if (character == 0x7F) {
      AppendUtf8(out, 0x2421);
    } else {
      AppendUtf8(out, CodePage1252ToUnicode(character));
    }
  }
  return out;
}

TermText TermTextFromUtf8(std::string_view utf8) {
  bool cut = false;
  return TermTextFromUtf8(utf8, cut);
}

TermText TermTextFromUtf8(std::string_view utf8, bool& cut) {
  TermText text;
  while (!utf8.empty() && text.Length() < TermText::MaxLength)
    text.Append(UnicodeToCodePage1252(TakeCharacter(utf8)).value_or('?'));
  // Input is left over only when the loop stopped at MaxLength, so a text of exactly that length
  // is not cut.
  cut = !utf8.empty();
  return text;
}
