#pragma once

#include <string>
#include <string_view>

// A term's characters for a reader's eyes, UTF-8, one glyph each so that
// columns line up: the code page's own character where it is visible, and a
// symbol no term can hold where it is not: '␣' for the space, the control
// pictures '␀'…'␟' and '␡' for the controls, '⍽' for the no-break space, '‐'
// for the soft hyphen, '�' for the five bytes the code page leaves undefined.
std::string ReadableCharacter(unsigned char character);
void AppendReadableCharacter(std::string& out, unsigned char character);
std::string ReadableText(std::string_view codePage1252);
