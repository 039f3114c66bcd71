#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "model/catalogue.h"

// What the core's tests of the English texts share: no Qt, only the
// catalogue.

// The words of `text` that only German has, and the words with an umlaut or
// ß: what a text left untranslated shows of itself in an English run. Empty
// when there are none. Words are runs of letters; the words both languages
// share (Operator, Operand, Infix, Text, Term, in, so, …) never count.
std::vector<std::string> GermanWordsIn(std::string_view text);

// A test that runs in English and leaves the program in German, the language
// every other test expects.
template <typename Base = ::testing::Test>
class InEnglish : public Base {
 protected:
  void SetUp() override { zelkor::SetLanguage(zelkor::Language::English); }
  void TearDown() override { zelkor::SetLanguage(zelkor::Language::German); }
};
