#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <QString>
#include <string>

namespace {

QString Chars(std::initializer_list<char32_t> codePoints) {
  QString text;
  for (const char32_t codePoint : codePoints) text += QString::fromUcs4(&codePoint, 1);
  return text;
}

struct EncodeCase {
  QString unicode;
  std::string bytes;
  const char* why;
};

TEST(ToTermText, WritesOneCodePageByteACharacter) {
  const EncodeCase cases[] = {
      {"", "", "empty"},
      {"(1+2)*3", "(1+2)*3", "ASCII passes through"},
      {QString::fromUtf8("äöüÄÖÜß"), "\xe4\xf6\xfc\xc4\xd6\xdc\xdf", "umlauts, one byte each"},
      {QString::fromUtf8("€‚Ÿ"), "\x80\x82\x9f", "the code page's own letters, not Latin-1"},
      {QString::fromUtf8("中"), "?", "not in the code page"},
      {QString::fromUtf8("a😀b"), "a?b", "a surrogate pair is one character"},
      {Chars({0xd800, 'x'}), "?x", "a lone surrogate"},
      {Chars({0x1a}), "\x1a", "the code page's own SUB is no substitute"},
      {Chars({0x81, 0x8d, 0x8f, 0x90, 0x9d}), "\x81\x8d\x8f\x90\x9d", "bytes without a letter"},
      {Chars({0}), std::string(1, '\0'), "a null character"},
  };
  for (const EncodeCase& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ToTermText(c.unicode).View(), c.bytes);
  }
}

TEST(ToTermText, KeepsTheFirst255Characters) {
  EXPECT_EQ(ToTermText(QString(300, 'x')).View(), std::string(255, 'x'));
  EXPECT_EQ(ToTermText(QString(300, QChar(0xe4))).View(), std::string(255, '\xe4'));
  EXPECT_EQ(ToTermText(QString(254, 'x') + QString::fromUtf8("😀😀")).View(),
            std::string(254, 'x') + "?");
}

struct DecodeCase {
  std::string bytes;
  QString unicode;
};

TEST(ToUnicode, ReadsTheCodePage) {
  const DecodeCase cases[] = {
      {"", ""},
      {"*+12-34", "*+12-34"},
      {"\xe4\xf6\xdf", QString::fromUtf8("äöß")},
      {"\x80\x8a\x9f", QString::fromUtf8("€ŠŸ")},
      {"\x81\x9d", Chars({0x81, 0x9d})},
  };
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(ToUnicode(TermText(c.bytes)), c.unicode);
  }
}

TEST(CodePage, EveryByteComesBack) {
  // A text holds 255 bytes, so the 256 byte values go in two halves.
  for (const int first : {0, 128}) {
    std::string bytes;
    for (int byte = first; byte < first + 128; ++byte) bytes += static_cast<char>(byte);
    const TermText text(bytes);
    SCOPED_TRACE(first);
    const QString unicode = ToUnicode(text);
    EXPECT_EQ(unicode.size(), 128);
    EXPECT_EQ(ToTermText(unicode), text);
  }
}

}  // namespace
