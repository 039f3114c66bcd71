#pragma once

#include <QString>

#include "model/term_text.h"

// Terms are one byte a character in code page 1252 (Windows Latin-1); Qt's
// widgets speak Unicode. These two convert at the border between them.

// Each character of `text` becomes one byte. A character the code page lacks
// (a surrogate pair counts as one character) becomes '?'. Keeps the first 255
// bytes.
TermText ToTermText(const QString& text);

// Every byte decodes to one character and never fails. The five bytes the code
// page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the C1 control
// characters of the same value, so that ToTermText(ToUnicode(t)) == t for
// every text.
QString ToUnicode(const TermText& text);
