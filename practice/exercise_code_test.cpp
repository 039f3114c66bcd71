/*
 * Checks the series codes from both sides: codes built from known levels, kinds and seeds must
 * read back unchanged, and damaged or foreign texts must be refused. SomeCodes supplies the
 * samples for the round trip and for the typing mistakes, while a table lists single texts that
 * are no code. A few codes are pinned literally, so a change to alphabet, packing or check digit
 * shows up here even if writing and reading still agree.
 */
#include "practice/exercise_code.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>
#include "testsupport/case_names.h"

namespace {

std::vector<ExerciseCode> SomeCodes() {
  std::vector<ExerciseCode> codes;
  for (int level = LowestLevel; level <= HighestLevel; ++level) {
    for (const auto kind :
         {std::optional<ExerciseKind>{}, std::optional{ExerciseKind::Umschreiben},
          std::optional{ExerciseKind::Ablesen}, std::optional{ExerciseKind::Auswerten},
          std::optional{ExerciseKind::Reihenfolge}}) {
      // Both ends of the seed range and some between: with 5 levels and 5 kinds, counting the
      // mixed one, this makes 125 codes.
      for (const std::uint32_t seed : {0u, 1u, 31u, 123456789u, SeedCount - 1})
        codes.push_back({level, kind, seed});
    }
  }
  return codes;
}

TEST(ExerciseCode, SpellsLevelKindAndSeedInEightCharactersOfTheAlphabet) {
  for (const ExerciseCode& code : SomeCodes()) {
    const std::string text = CodeText(code);
    SCOPED_TRACE(text);
    ASSERT_EQ(text.size(), CodeLength);
    EXPECT_EQ(text.find_first_not_of(CodeAlphabet), std::string::npos);
    EXPECT_EQ(ParseCode(text), code);
  }
}

TEST(ExerciseCode, IsPinnedSoThatPrintedSheetsStayValid) {
  // The round trip alone would not notice a changed encoding. The last code has the largest seed,
  // at the highest level, and so nearly exhausts the seven places.
  EXPECT_EQ(CodeText({2, ExerciseKind::Umschreiben, 7}), "222227UK");
  EXPECT_EQ(CodeText({1, std::nullopt, 12345}), "222CD6TZ");
  EXPECT_EQ(CodeText({5, ExerciseKind::Reihenfolge, SeedCount - 1}), "ZZZZZZMG");
}

TEST(ExerciseCode, IsReadInLowerCaseToo) {
  EXPECT_EQ(ParseCode("222227uk"), (ExerciseCode{2, ExerciseKind::Umschreiben, 7}));
  EXPECT_EQ(ParseCode("222cd6tz"), (ExerciseCode{1, std::nullopt, 12345}));
}

TEST(ExerciseCode, NoAlphabetCharacterIsOneThatCanBeMistaken) {
  for (const char confusable : std::string("0O1Il"))
    EXPECT_EQ(CodeAlphabet.find(confusable), std::string::npos) << confusable;
}

// A pupil's typing mistakes: one wrong character, two neighbours swapped.
TEST(ExerciseCode, AMistypedCodeIsNoCode) {
  for (const ExerciseCode& code : SomeCodes()) {
    const std::string text = CodeText(code);
    for (std::size_t i = 0; i < text.size(); ++i) {
      for (const char other : CodeAlphabet) {
        // The same character again would be the valid code itself, which leaves 30 wrong ones for
        // each place.
        if (other == text[i]) continue;
        std::string typed = text;
        typed[i] = other;
        EXPECT_FALSE(ParseCode(typed)) << text << " typed as " << typed;
      }
      // Swapping two equal neighbours changes nothing, so such pairs are left out.
      if (i + 1 < text.size() && text[i] != text[i + 1]) {
        std::string swapped = text;
        std::swap(swapped[i], swapped[i + 1]);
        EXPECT_FALSE(ParseCode(swapped)) << text << " typed as " << swapped;
      }
    }
  }
}

struct NoCodeCase {
  const char* text;
  const char* why;
};

// Texts of the wrong length are refused before any character is looked at; O, 1 and the hyphen
// have no digit value.
const NoCodeCase kNoCodes[] = {
    {"", "empty"},
    {"222227U", "a character short"},
    {"222227UKK", "a character too many"},
    {"222227UK ", "a space is not ignored in a code"},
    {"2222O7UK", "O is not in the alphabet"},
    {"222217UK", "1 is not in the alphabet"},
    {"ZZZZZZZZ", "its number lies beyond the last seed"},
    {"22222-7U", "no separators"},
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct.
void PrintTo(const NoCodeCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text) << " " << c.why;
}

class TextsThatAreNoCode : public ::testing::TestWithParam<NoCodeCase> {};

TEST_P(TextsThatAreNoCode, AreRefused) {
  const NoCodeCase& c = GetParam();
  EXPECT_FALSE(ParseCode(c.text)) << ::testing::PrintToString(c.text) << ": " << c.why;
}

INSTANTIATE_TEST_SUITE_P(ExerciseCode, TextsThatAreNoCode, ::testing::ValuesIn(kNoCodes),
                         CaseNameOfWhy());

TEST(ExerciseCode, KindNamesGoBothWays) {
  for (const auto kind :
       {std::optional<ExerciseKind>{}, std::optional{ExerciseKind::Umschreiben},
        std::optional{ExerciseKind::Ablesen}, std::optional{ExerciseKind::Auswerten},
        std::optional{ExerciseKind::Reihenfolge}}) {
    // Wrapped explicitly: for the mixed kind the expected value is a present optional holding an
    // empty one, not the nullopt of an unknown name.
    EXPECT_EQ(KindOfName(KindName(kind)), std::optional<std::optional<ExerciseKind>>(kind));
  }
  EXPECT_EQ(KindName(std::nullopt), "gemischt");
  EXPECT_EQ(KindName(ExerciseKind::Reihenfolge), "reihenfolge");
  // Unlike codes, kind names are matched with their case.
  EXPECT_FALSE(KindOfName("Umschreiben"));
  EXPECT_FALSE(KindOfName(""));
}

TEST(ExerciseCode, NewCodesTakeTheirSeedFromTheEntropy) {
  EXPECT_EQ(NewCode(3, ExerciseKind::Ablesen, 5), (ExerciseCode{3, ExerciseKind::Ablesen, 5}));
  // Entropy beyond the seed range is reduced modulo SeedCount, so SeedCount + 9 gives 9.
  EXPECT_EQ(NewCode(3, std::nullopt, std::uint64_t{SeedCount} + 9).seed, 9u);
}

}  // namespace
