#include "model/term_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TermText, KeepsTheFirst255Bytes) {
  const std::string long_text = std::string(255, 'a') + "bcd";
  EXPECT_EQ(TermText(long_text).View(), std::string(255, 'a'));
  EXPECT_EQ(TermText("").View(), "");
  // Any byte, NUL included, is a character like any other.
  const std::string bytes("\0\xFF+", 3);
  EXPECT_EQ(TermText(bytes).View(), bytes);
}

TEST(TermText, TakeFirstConsumesFromTheFront) {
  TermText text("+1");
  EXPECT_EQ(TakeFirst(text), '+');
  EXPECT_EQ(text.View(), "1");
  EXPECT_EQ(TakeFirst(text), '1');
  EXPECT_TRUE(text.IsEmpty());
  // At the end there is nothing to take, and the text stays empty.
  EXPECT_EQ(TakeFirst(text), 0);
  EXPECT_TRUE(text.IsEmpty());
}

TEST(TermText, TakeFirstReturnsHighBytesUnsigned) {
  TermText text("\xE4");
  EXPECT_EQ(TakeFirst(text), 0xE4);
}

TEST(TermText, AppendStopsAt255) {
  TermText text;
  for (int i = 0; i < 300; ++i) text.Append(static_cast<unsigned char>('0' + i % 10));
  ASSERT_EQ(text.Length(), 255u);
  EXPECT_EQ(text.View().back(), '0' + 254 % 10);
}

TEST(TermText, AppendAfterTakeFirstUsesTheFreedRoom) {
  TermText text(std::string(255, 'a'));
  TakeFirst(text);
  TakeFirst(text);
  text.Append('b');
  text.Append('c');
  text.Append('d');  // the text is full again: dropped
  EXPECT_EQ(text.View(), std::string(253, 'a') + "bc");
}

}  // namespace
