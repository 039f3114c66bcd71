/*
 * Checks the conversions between code page 1252 and UTF-8 with tables of cases and with loops over
 * the byte values. The tables cover malformed input, the length limit and control characters; the
 * loops show that every byte survives the way to Unicode and back. Each case carries a `why`,
 * which the PrintTo overloads give GoogleTest to print in place of the raw struct.
 */
#include "model/code_page_1252.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "testsupport/case_names.h"

namespace {

// std::string rather than a char pointer, so that a case can hold a NUL inside its text.
struct Utf8Case {
  std::string utf8;
  std::string bytes;
  const char* why;
};

// Literals such as "\xff" "1" are split because a hex escape takes in every hex digit that
// follows; unsplit, the '1' would belong to the escape. The number of '?' shows that a malformed
// sequence is given up byte by byte.
const Utf8Case kUtf8Cases[] = {
    {"", "", "empty"},
    {"(1+2)*3", "(1+2)*3", "ASCII passes through"},
    {"äöüß", "\xe4\xf6\xfc\xdf", "Latin-1"},
    {"€‚Ÿ", "\x80\x82\x9f", "the code page's own letters in 0x80-0x9F"},
    {"\xc2\x81\xc2\x9d", "\x81\x9d", "undefined bytes stand for their C1 controls"},
    {"\xc2\x80", "?", "the C1 control U+0080 is not in the code page"},
    {"中", "?", "not in the code page"},
    {"a😀b", "a?b", "a character beyond the BMP is one '?'"},
    {"\xff"
     "1",
     "?1", "a byte that starts no sequence"},
    {"\xe4"
     "1",
     "?1", "a sequence cut short"},
    {"\xc0\xaf", "??", "an overlong form"},
    {"\xed\xa0\x80", "???", "an encoded surrogate"},
    {"\xf4\x90\x80\x80", "????", "beyond U+10FFFF"},
    {std::string("\0+", 2), std::string("\0+", 2), "NUL is a character"},
};

void PrintTo(const Utf8Case& c, std::ostream* out) { *out << c.why; }

class ReadsUtf8OneByteACharacter : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ReadsUtf8OneByteACharacter, IntoTheCodePage) {
  EXPECT_EQ(TermTextFromUtf8(GetParam().utf8).View(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(CodePage1252, ReadsUtf8OneByteACharacter, ::testing::ValuesIn(kUtf8Cases),
                         CaseNameOfWhy());

// Each "ä" is two bytes in UTF-8, so 600 bytes go in; the limit must count characters, not bytes.
TEST(CodePage1252, KeepsTheFirst255Characters) {
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += "ä";
  EXPECT_EQ(TermTextFromUtf8(umlauts).View(), std::string(255, '\xe4'));
}

struct CutCase {
  std::string utf8;
  bool cut;
  const char* why;
};

// Has to stand before kCutCases, which copies it: dynamic initialization within one source file
// runs in order of definition.
const std::string Umlauts255 = [] {
  std::string umlauts;
  for (int i = 0; i < 255; ++i) umlauts += "ä";
  return umlauts;
}();

const CutCase kCutCases[] = {
    {"", false, "empty"},
    {Umlauts255, false, "255 characters of 510 bytes"},
    {Umlauts255 + "1", true, "a 256th character"},
    {Umlauts255 + "\xff", true, "a 256th that is a malformed byte"},
    {std::string(255, '\xff'), false, "255 malformed bytes are 255 characters"},
};

void PrintTo(const CutCase& c, std::ostream* out) { *out << c.why; }

class TellsWhetherCharactersWereLeftOut : public ::testing::TestWithParam<CutCase> {};

TEST_P(TellsWhetherCharactersWereLeftOut, AndKeepsTheSameText) {
  const CutCase& c = GetParam();
  // Starts as the opposite of the expected value, so the test fails if the function leaves `cut`
  // untouched.
  bool cut = !c.cut;
  EXPECT_EQ(TermTextFromUtf8(c.utf8, cut).View(), TermTextFromUtf8(c.utf8).View());
  EXPECT_EQ(cut, c.cut);
}

INSTANTIATE_TEST_SUITE_P(CodePage1252, TellsWhetherCharactersWereLeftOut,
                         ::testing::ValuesIn(kCutCases), CaseNameOfWhy());

struct LineCase {
  std::string text;
  std::string utf8;
  const char* why;
};

// The NUL case gives its length because a plain literal would end at the NUL and be empty.
const LineCase kLineCases[] = {
    {std::string("\0", 1), "␀", "NUL"},           {"1\n2\r3\t", "1␊2␍3␉", "line ends and tab"},
    {"\x1b[31m", "␛[31m", "an escape sequence"},  {"\x1f\x7f", "␟␡", "the last control and DEL"},
    {" ~\xe4\x80", " ~ä€", "the rest as ToUtf8"},
};

void PrintTo(const LineCase& c, std::ostream* out) { *out << c.why; }

class ALineShowsControlsAsTheirPictures : public ::testing::TestWithParam<LineCase> {};

TEST_P(ALineShowsControlsAsTheirPictures, InUtf8) {
  EXPECT_EQ(ToUtf8Line(GetParam().text), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(CodePage1252, ALineShowsControlsAsTheirPictures,
                         ::testing::ValuesIn(kLineCases), CaseNameOfWhy());

// Starts at 0x20 and skips 0x7F, the bytes that ToUtf8Line writes as pictures.
TEST(CodePage1252, ALineShowsEveryOtherByteAsToUtf8) {
  for (int byte = 0x20; byte < 0x100; ++byte) {
    if (byte == 0x7F) continue;
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(ToUtf8Line(one), ToUtf8(one)) << byte;
  }
}

// Includes the five undefined bytes: 0x81 becomes U+0081 and must return as 0x81. The second check
// takes the longer way through encoded UTF-8, where bytes from 0x80 up become two or three bytes.
TEST(CodePage1252, EveryByteComesBack) {
  for (int byte = 0; byte < 256; ++byte) {
    // Adds the byte's number to a failure of either check below.
    SCOPED_TRACE(byte);
    const std::string one(1, static_cast<char>(byte));
    const char32_t character = CodePage1252ToUnicode(static_cast<unsigned char>(byte));
    EXPECT_EQ(UnicodeToCodePage1252(character), static_cast<unsigned char>(byte));
    EXPECT_EQ(TermTextFromUtf8(ToUtf8(one)).View(), one);
  }
}

TEST(CodePage1252, WritesUtf8) {
  EXPECT_EQ(ToUtf8("+\xe4\x80\x9f"), "+ä€Ÿ");
  EXPECT_EQ(ToUtf8(""), "");
}

}  // namespace
