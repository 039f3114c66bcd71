#include "platform/code_page.h"

#include "model/code_page_1252.h"

TermText ToTermText(const QString& text) {
  TermText result;
  for (qsizetype index = 0; index < text.size() && result.Length() < TermText::MaxLength; ++index) {
    const QChar character = text[index];
    // A surrogate pair is one character, and none of the code page's; a
    // surrogate on its own is no character at all.
    if (character.isSurrogate()) {
      if (character.isHighSurrogate() && index + 1 < text.size() &&
          text[index + 1].isLowSurrogate()) {
        ++index;
      }
      result.Append('?');
      continue;
    }
    result.Append(UnicodeToCodePage1252(character.unicode()).value_or('?'));
  }
  return result;
}

QString ToUnicode(const TermText& text) {
  const std::string_view bytes = text.View();
  QString unicode(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
  for (qsizetype i = 0; i < unicode.size(); ++i) {
    // Every character of the code page lies in the BMP: one QChar each.
    unicode[i] =
        QChar(static_cast<char16_t>(CodePage1252ToUnicode(static_cast<unsigned char>(bytes[i]))));
  }
  return unicode;
}
