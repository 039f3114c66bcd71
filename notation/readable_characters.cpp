/*
 * Turns code page 1252 bytes into UTF-8 with one visible glyph per byte. Glyph chooses the code
 * point, and the public functions encode it for a single character or a whole text.
 */
#include "notation/readable_characters.h"

#include "model/code_page_1252.h"

namespace {

char32_t Glyph(unsigned char character) {
  // The control pictures stand in the same order as the controls, so 0x0A becomes U+240A.
  if (character < 0x20) return 0x2400 + character;
  if (character == 0x20) return 0x2423;
  if (character == 0x7F) return 0x2421;
  if (character == 0xA0) return 0x237D;
  if (character == 0xAD) return 0x2010;
  const char32_t decoded = CodePage1252ToUnicode(character);
  // The undefined bytes decode to C1 controls, which have no pictures.
  if (decoded >= 0x80 && decoded < 0xA0) return 0xFFFD;
  return decoded;
}

}  // namespace

std::string ReadableCharacter(unsigned char character) {
  std::string out;
  AppendReadableCharacter(out, character);
  return out;
}

void AppendReadableCharacter(std::string& out, unsigned char character) {
  AppendUtf8(out, Glyph(character));
}

std::string ReadableText(std::string_view codePage1252) {
  std::string out;
  // One byte per character is only the minimum; a glyph such as '␣' takes three, so the string may
  // still grow.
  out.reserve(codePage1252.size());
  for (const char c : codePage1252) AppendUtf8(out, Glyph(static_cast<unsigned char>(c)));
  return out;
}
