/*
 * Checks the conversion between Qt's Unicode text and one-byte code page text, in each direction
 * by a table and then as a round trip over all 256 byte values. Each table row becomes a test of
 * its own through gtest's parameters. The length limit is tested separately, as it counts bytes
 * after conversion.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>

#include <QString>
#include <ostream>
#include <string>
#include "testsupport/case_names.h"

namespace {

// Takes each code point by its count of one, so a null character becomes part of the text instead
// of ending it.
QString Chars(std::initializer_list<char32_t> codePoints) {
  QString text;
  for (const char32_t codePoint : codePoints) text += QString::fromUcs4(&codePoint, 1);
  return text;
}

// `bytes` is a std::string because the expected result may itself contain a null byte.
struct EncodeCase {
  QString unicode;
  std::string bytes;
  const char* why;
};

// "a😀b" is four QChars but three bytes: the pair's two halves share one '?'. The euro sign,
// U+20AC, becomes 0x80.
const EncodeCase kEncodings[] = {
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

// gtest finds this by the argument's type, so it has to stay in that type's namespace.
void PrintTo(const EncodeCase& c, std::ostream* out) { *out << c.why; }

class WritesOneCodePageByteACharacter : public ::testing::TestWithParam<EncodeCase> {};

TEST_P(WritesOneCodePageByteACharacter, OfTheText) {
  const EncodeCase& c = GetParam();
  EXPECT_EQ(ToTermText(c.unicode).View(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(ToTermText, WritesOneCodePageByteACharacter,
                         ::testing::ValuesIn(kEncodings), CaseNameOfWhy());

TEST(ToTermText, KeepsTheFirst255Characters) {
  EXPECT_EQ(ToTermText(QString(300, 'x')).View(), std::string(255, 'x'));
  // Two bytes each in UTF-8, but one in the code page: the limit still lets 255 of them through.
  EXPECT_EQ(ToTermText(QString(300, QChar(0xe4))).View(), std::string(255, '\xe4'));
  // The text has 258 QChars. The first pair becomes byte 255 as '?', and the second finds no room.
  EXPECT_EQ(ToTermText(QString(254, 'x') + QString::fromUtf8("😀😀")).View(),
            std::string(254, 'x') + "?");
}

struct DecodeCase {
  std::string bytes;
  QString unicode;
};

const DecodeCase kDecodings[] = {
    {"", ""},
    {"*+12-34", "*+12-34"},
    {"\xe4\xf6\xdf", QString::fromUtf8("äöß")},
    {"\x80\x8a\x9f", QString::fromUtf8("€ŠŸ")},
    {"\x81\x9d", Chars({0x81, 0x9d})},
};

// PrintToString escapes bytes that are not printable, which keeps the test output readable.
void PrintTo(const DecodeCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.bytes); }

class ReadsTheCodePage : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(ReadsTheCodePage, OfTheBytes) {
  const DecodeCase& c = GetParam();
  EXPECT_EQ(ToUnicode(TermText(c.bytes)), c.unicode);
}

// These rows have no `why`, so a name is made from the position and the bytes.
INSTANTIATE_TEST_SUITE_P(ToUnicode, ReadsTheCodePage, ::testing::ValuesIn(kDecodings),
                         [](const auto& info) { return CaseName(info.index, info.param.bytes); });

TEST(CodePage, EveryByteComesBack) {
  // A text holds 255 bytes, so the 256 byte values go in two halves.
  for (const int first : {0, 128}) {
    std::string bytes;
    // Counts in int, since a char could not hold 128 to 255 on platforms where it is signed.
    for (int byte = first; byte < first + 128; ++byte) bytes += static_cast<char>(byte);
    const TermText text(bytes);
    SCOPED_TRACE(first);
    const QString unicode = ToUnicode(text);
    EXPECT_EQ(unicode.size(), 128);
    // Covers the undefined bytes too: 0x81 becomes U+0081 and then 0x81 again.
    EXPECT_EQ(ToTermText(unicode), text);
  }
}

}  // namespace
