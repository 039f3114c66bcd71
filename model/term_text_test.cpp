#include "model/term_text.h"

#include <gtest/gtest.h>

#include <string>

#include "testsupport/case_names.h"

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

// A text that a reader has partly consumed, copied or assigned: the copy holds
// just the unread characters, starts at its own front, has the room of any
// text of its length and shares nothing with the original.
struct PartlyConsumed {
  std::string text;
  int taken;
  const char* why;
};

const PartlyConsumed kPartlyConsumed[] = {
    {"+12", 0, "untouched"},
    {"+12", 1, "one taken"},
    {"+12", 3, "all taken: an empty copy"},
    {std::string(255, 'a'), 1, "full, one taken: the copy has room for one"},
    {std::string(200, 'x') + std::string(55, 'y'), 200, "the unread rest lies at the back"},
};

TermText Consumed(const PartlyConsumed& c) {
  TermText text(c.text);
  for (int i = 0; i < c.taken; ++i) TakeFirst(text);
  return text;
}

// What a correct copy of `c` must show, and that it is independent of `source`.
void ExpectCopyOf(const PartlyConsumed& c, TermText& copy, const TermText& source) {
  const std::string rest = c.text.substr(c.taken);
  EXPECT_EQ(copy.View(), rest);
  EXPECT_EQ(copy.Length(), rest.size());
  EXPECT_EQ(copy, source);
  // It takes from its own front, and the original keeps its characters.
  if (!rest.empty()) {
    EXPECT_EQ(TakeFirst(copy), static_cast<unsigned char>(rest[0]));
    EXPECT_EQ(source.View(), rest);
  }
  // It fills up to exactly 255 characters.
  const std::size_t before = copy.Length();
  for (std::size_t i = before; i < TermText::MaxLength + 2; ++i) copy.Append('z');
  EXPECT_EQ(copy.Length(), TermText::MaxLength);
  EXPECT_EQ(copy.View().substr(0, before), source.View().substr(source.Length() - before));
  EXPECT_EQ(copy.View().substr(before), std::string(TermText::MaxLength - before, 'z'));
  EXPECT_EQ(source.View(), rest);
}

void PrintTo(const PartlyConsumed& c, std::ostream* out) { *out << c.why; }

class APartlyConsumedText : public ::testing::TestWithParam<PartlyConsumed> {};

TEST_P(APartlyConsumedText, IsCopiedAsItsRest) {
  const TermText source = Consumed(GetParam());
  TermText copy(source);
  ExpectCopyOf(GetParam(), copy, source);
}

TEST_P(APartlyConsumedText, IsAssignedAsItsRest) {
  const TermText source = Consumed(GetParam());
  // The target itself is partly consumed and longer than the source, so
  // that neither its old front nor its old end may survive.
  TermText target(std::string(250, 'q'));
  for (int i = 0; i < 7; ++i) TakeFirst(target);
  target = source;
  ExpectCopyOf(GetParam(), target, source);
}

INSTANTIATE_TEST_SUITE_P(TermText, APartlyConsumedText, ::testing::ValuesIn(kPartlyConsumed),
                         CaseNameOfWhy());

TEST(TermText, SelfAssignmentKeepsAPartlyConsumedText) {
  TermText text("*+12-34");
  TakeFirst(text);
  TakeFirst(text);
  const TermText& same = text;
  text = same;
  EXPECT_EQ(text.View(), "12-34");
  EXPECT_EQ(TakeFirst(text), '1');
}

}  // namespace
