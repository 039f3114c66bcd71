/*
 * Checks the generated table against the look-up that depends on its order, then the filling of
 * patterns and the choice of a language from locale variables. The table tests walk the real
 * entries, so they also cover texts added later. The current language is shared by the whole
 * process, which is why the fixture resets it after each of its tests; the two parameterized
 * suites call functions that do not read it.
 */
#include "model/catalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "model/catalogue_table.h"

namespace {

using zelkor::Language;

// Leaves the program in German whatever a test switched to.
class Catalogue : public testing::Test {
 protected:
  void TearDown() override { zelkor::SetLanguage(Language::German); }
};

// Neighbours must be strictly ascending, so a duplicate pair of context and source fails as well
// as a wrong order. Starting at 1 leaves a table of no or one entry without a comparison.
TEST_F(Catalogue, TableIsSortedAsTheLookUpSearchesIt) {
  for (std::size_t i = 1; i < zelkor::catalogue::kEnglishCount; ++i) {
    const auto& before = zelkor::catalogue::kEnglish[i - 1];
    const auto& entry = zelkor::catalogue::kEnglish[i];
    const int byContext = std::strcmp(before.context, entry.context);
    EXPECT_TRUE(byContext < 0 || (byContext == 0 && std::strcmp(before.source, entry.source) < 0))
        << entry.context << " / " << entry.source;
  }
}

TEST_F(Catalogue, EveryEntryIsFoundAndGermanIsTheTextItself) {
  for (std::size_t i = 0; i < zelkor::catalogue::kEnglishCount; ++i) {
    const auto& entry = zelkor::catalogue::kEnglish[i];
    zelkor::SetLanguage(Language::German);
    // EXPECT_EQ on two char pointers compares addresses: German must hand back the very pointer it
    // was given. The English check below compares characters instead.
    EXPECT_EQ(zelkor::Translate(entry.context, entry.source), entry.source);
    zelkor::SetLanguage(Language::English);
    EXPECT_STREQ(zelkor::Translate(entry.context, entry.source), entry.english);
  }
}

TEST_F(Catalogue, TextWithoutEnglishStaysGerman) {
  zelkor::SetLanguage(Language::English);
  const char* const text = "Kein Eintrag, den es gibt";
  // The English look-up fails here, so the fallback must return the same pointer, not an equal
  // copy.
  EXPECT_EQ(zelkor::Translate("Nirgends", text), text);
  EXPECT_EQ(zelkor::EnglishOf("Nirgends", text), nullptr);
}

// `expected` is the pattern filled with the two arguments A and B.
struct TFillCase {
  const char* pattern;
  const char* expected;
};

class FillCases : public testing::TestWithParam<TFillCase> {};

TEST_P(FillCases, ReplacesNumberedPlaces) {
  EXPECT_EQ(zelkor::Fill(GetParam().pattern, {"A", "B"}), GetParam().expected);
}

// "%3" has no third argument and stays as it is. In "%%1" the first '%' is followed by no digit
// and is kept, then "%1" becomes A, which gives "%A".
INSTANTIATE_TEST_SUITE_P(Catalogue, FillCases,
                         testing::Values(TFillCase{"%1 und %2", "A und B"},
                                         TFillCase{"%2 before %1", "B before A"},
                                         TFillCase{"%1%1", "AA"}, TFillCase{"100 %", "100 %"},
                                         TFillCase{"%3 bleibt", "%3 bleibt"},
                                         TFillCase{"%%1", "%A"}, TFillCase{"%", "%"},
                                         TFillCase{"", ""}));

// The first four fields stand in the parameter order of LanguageOfEnvironment; nullptr is a
// variable that is not set.
struct TEnvironmentCase {
  const char* language;
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  Language expected;
};

class EnvironmentCases : public testing::TestWithParam<TEnvironmentCase> {};

TEST_P(EnvironmentCases, NameTheLanguage) {
  const TEnvironmentCase& c = GetParam();
  EXPECT_EQ(zelkor::LanguageOfEnvironment(c.language, c.lcAll, c.lcMessages, c.lang), c.expected);
}

// An empty LC_ALL counts as unset, so "en_GB" in LC_MESSAGES wins over LANG. "fr" alone in
// LANGUAGE names no known language, so "en_US.UTF-8" decides. "english" is compared as a whole
// with "en", does not match and ends in the German default.
INSTANTIATE_TEST_SUITE_P(
    Catalogue, EnvironmentCases,
    testing::Values(TEnvironmentCase{nullptr, nullptr, nullptr, nullptr, Language::German},
                    TEnvironmentCase{nullptr, nullptr, nullptr, "en_US.UTF-8", Language::English},
                    TEnvironmentCase{nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::German},
                    TEnvironmentCase{nullptr, nullptr, nullptr, "fr_FR.UTF-8", Language::German},
                    TEnvironmentCase{nullptr, "", "en_GB", "de_DE", Language::English},
                    TEnvironmentCase{nullptr, "de_AT", "en_GB", "en_US", Language::German},
                    TEnvironmentCase{"fr:en", nullptr, nullptr, "de_DE.UTF-8", Language::English},
                    TEnvironmentCase{"de:en", nullptr, nullptr, "en_US.UTF-8", Language::German},
                    TEnvironmentCase{"fr", nullptr, nullptr, "en_US.UTF-8", Language::English},
                    // The C library ignores LANGUAGE in the C locale.
                    TEnvironmentCase{"en", nullptr, nullptr, "C", Language::German},
                    TEnvironmentCase{"en", "POSIX", nullptr, nullptr, Language::German},
                    TEnvironmentCase{nullptr, nullptr, nullptr, "en", Language::English},
                    TEnvironmentCase{nullptr, nullptr, nullptr, "en@euro", Language::English},
                    TEnvironmentCase{nullptr, nullptr, nullptr, "english", Language::German}));

}  // namespace
