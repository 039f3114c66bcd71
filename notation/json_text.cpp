/*
 * Writes a JSON string literal byte by byte, passing bytes from 0x20 up through unescaped, so
 * multi-byte UTF-8 sequences stay whole.
 */
#include "notation/json_text.h"

#include <cstdio>

void AppendJsonString(std::string& out, std::string_view utf8) {
  out += '"';
  for (const char c : utf8) {
    // Where char is signed, a UTF-8 lead byte would be negative and wrongly count as a control
    // character.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  out += '"';
}
