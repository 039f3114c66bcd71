#include "drawing/page_link.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include <random>

#include "testsupport/case_names.h"
#include "testsupport/random_text.h"

namespace {

PageLink Link(Notation notation, std::string_view term) {
  PageLink link;
  link.notation = notation;
  link.term = TermText(term);
  return link;
}

struct FragmentCase {
  PageLink link;
  std::string fragment;
};

void PrintTo(const FragmentCase& c, std::ostream* out) { *out << c.fragment; }

const FragmentCase kFragments[] = {
    {PageLink(), ""},
    {Link(Notation::Inorder, "(1+2)*3"), "inorder=(1%2B2)*3"},
    {Link(Notation::Preorder, "^2 3"), "preorder=%5E2%203"},
    {Link(Notation::Inorder, ""), "inorder="},
    // The code page's characters as UTF-8: ä is 0xE4, € is 0x80.
    {Link(Notation::Inorder, "\xE4+\x80"), "inorder=%C3%A4%2B%E2%82%AC"},
    // What would end the term or the fragment.
    {Link(Notation::Inorder, "a&b=c#%"), "inorder=a%26b%3Dc%23%25"},
    {[] {
       PageLink everything = Link(Notation::Postorder, "12+3*");
       everything.step = 4;
       everything.values = true;
       everything.zoomLevel = 1;
       everything.exercises = "A7-3x";
       return everything;
     }(),
     "postorder=12%2B3*&schritt=4&teilergebnisse=1&zoom=1.5&aufgaben=A7-3x"},
    {[] {
       PageLink valuesOnly;
       valuesOnly.values = true;
       valuesOnly.zoomLevel = 3;
       return valuesOnly;
     }(),
     "teilergebnisse=1&zoom=3"},
};

class ListsWhatDiffersFromThePageAsItOpensReadably : public ::testing::TestWithParam<FragmentCase> {
};

TEST_P(ListsWhatDiffersFromThePageAsItOpensReadably, AndReadsBack) {
  const auto& [link, fragment] = GetParam();
  EXPECT_EQ(PageLinkFragment(link), fragment);
  EXPECT_EQ(ReadPageLinkFragment(fragment), link) << fragment;
}

INSTANTIATE_TEST_SUITE_P(PageLinkFragment, ListsWhatDiffersFromThePageAsItOpensReadably,
                         ::testing::ValuesIn(kFragments), [](const auto& info) {
                           return ProseName(info.index, info.param.fragment);
                         });

TEST(ReadPageLinkFragment, TakesEscapesInEitherCaseAndTheNamesInAnyOrder) {
  PageLink expected = Link(Notation::Inorder, "1+2");
  expected.step = 0;
  expected.zoomLevel = 0;
  EXPECT_EQ(ReadPageLinkFragment("schritt=0&inorder=1%2b2&zoom=1"), expected);
}

TEST(ReadPageLinkFragment, RefusesWhatIsMalformed) {
  for (const char* fragment : {
           "inorder",     // no value
           "inorder=1&",  // an empty part
           "&inorder=1",
           "infix=1",  // unknown names
           "Inorder=1",
           "inorder=1&inorder=2",    // repeated
           "inorder=1&postorder=2",  // a second term
           "inorder=%2",             // bad escapes
           "inorder=%G0",
           "inorder=1%",
           "schritt=2",  // a step without a term
           "inorder=1&schritt=-1",
           "inorder=1&schritt=10000",
           "inorder=1&schritt=1.5",
           "inorder=1&schritt=",
           "teilergebnisse=0",
           "teilergebnisse=ja",
           "zoom=5",
           "zoom=1.50",
           "aufgaben=",
           "aufgaben=a b",
       }) {
    EXPECT_EQ(ReadPageLinkFragment(fragment), std::nullopt) << fragment;
  }
}

// Any term of up to 255 bytes goes there and back, whatever its bytes.
TEST(PageLinkFragment, CarriesEveryTermThereAndBack) {
  std::mt19937 random(20250101);
  for (int i = 0; i < 400; ++i) {
    const PageLink link = Link(Notation::Preorder, RandomText(random, random() % 256, ""));
    const std::string fragment = PageLinkFragment(link);
    EXPECT_EQ(fragment.find_first_of("&#+ ^\"", 10), std::string::npos) << fragment;
    EXPECT_EQ(ReadPageLinkFragment(fragment), link) << fragment;
  }
}

}  // namespace
