#include "platform/code_page.h"

#include <QByteArray>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QStringView>

namespace {

constexpr const char* CodePage = "windows-1252";
constexpr char Substitute = 0x1a;

// The byte for `character`, or '?' when the code page lacks it.
unsigned char ToByte(QStringEncoder& encoder, QChar character) {
  // No character beyond the BMP is in the code page, and a surrogate on its
  // own is no character at all.
  if (character.isSurrogate()) return '?';
  const QByteArray bytes = encoder.encode(QStringView(&character, 1));
  // ICU writes SUB for a character it cannot map, and only U+001A really is
  // that byte. The encoder's error flag cannot tell them apart: once set,
  // resetState() does not clear it for ICU's converters.
  if (bytes.size() != 1 || (bytes.front() == Substitute && character != QChar(Substitute))) {
    return '?';
  }
  return static_cast<unsigned char>(bytes.front());
}

}  // namespace

TermText ToTermText(const QString& text) {
  QStringEncoder encoder(CodePage, QStringConverter::Flag::Stateless);
  TermText result;
  for (qsizetype index = 0; index < text.size() && result.Length() < TermText::MaxLength; ++index) {
    const QChar character = text[index];
    // A surrogate pair is one character, and one '?'.
    if (character.isHighSurrogate() && index + 1 < text.size() &&
        text[index + 1].isLowSurrogate()) {
      ++index;
    }
    result.Append(ToByte(encoder, character));
  }
  return result;
}

QString ToUnicode(const TermText& text) {
  // ICU's table for this code page covers all 256 bytes, the undefined ones
  // as C1 controls, so the decoder has nothing to reject.
  QStringDecoder decoder(CodePage, QStringConverter::Flag::Stateless);
  const std::string_view bytes = text.View();
  return decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
}
