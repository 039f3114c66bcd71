#include "model/code_page_1252.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct Utf8Case {
  std::string utf8;
  std::string bytes;
  const char* why;
};

TEST(CodePage1252, ReadsUtf8OneByteACharacter) {
  const Utf8Case cases[] = {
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
  for (const Utf8Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(TermTextFromUtf8(c.utf8).View(), c.bytes);
  }
}

TEST(CodePage1252, KeepsTheFirst255Characters) {
  std::string umlauts;
  for (int i = 0; i < 300; ++i) umlauts += "ä";
  EXPECT_EQ(TermTextFromUtf8(umlauts).View(), std::string(255, '\xe4'));
}

TEST(CodePage1252, TellsWhetherCharactersWereLeftOut) {
  std::string umlauts;
  for (int i = 0; i < 255; ++i) umlauts += "ä";
  const struct {
    std::string utf8;
    bool cut;
    const char* why;
  } cases[] = {
      {"", false, "empty"},
      {umlauts, false, "255 characters of 510 bytes"},
      {umlauts + "1", true, "a 256th character"},
      {umlauts + "\xff", true, "a 256th that is a malformed byte"},
      {std::string(255, '\xff'), false, "255 malformed bytes are 255 characters"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    bool cut = !c.cut;
    EXPECT_EQ(TermTextFromUtf8(c.utf8, cut).View(), TermTextFromUtf8(c.utf8).View());
    EXPECT_EQ(cut, c.cut);
  }
}

TEST(CodePage1252, ALineShowsControlsAsTheirPictures) {
  const struct {
    std::string text;
    std::string utf8;
    const char* why;
  } cases[] = {
      {std::string("\0", 1), "␀", "NUL"},           {"1\n2\r3\t", "1␊2␍3␉", "line ends and tab"},
      {"\x1b[31m", "␛[31m", "an escape sequence"},  {"\x1f\x7f", "␟␡", "the last control and DEL"},
      {" ~\xe4\x80", " ~ä€", "the rest as ToUtf8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(ToUtf8Line(c.text), c.utf8);
  }
  for (int byte = 0x20; byte < 0x100; ++byte) {
    if (byte == 0x7F) continue;
    const std::string one(1, static_cast<char>(byte));
    EXPECT_EQ(ToUtf8Line(one), ToUtf8(one)) << byte;
  }
}

TEST(CodePage1252, EveryByteComesBack) {
  for (int byte = 0; byte < 256; ++byte) {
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
