/*
 * Checks wrapping, eliding and paging against measures so simple that the expected results can be
 * worked out by hand. The first test calls the measures directly; the others run LayOutSheets and
 * inspect the items it returns. They rely on item order as well as content: the header's text
 * comes first on a page and the page number last.
 */
#include "drawing/sheet_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every character 10 units wide (a UTF-8 sequence counts once), lines 20
// high, at 254 units an inch: 10 units a millimetre.
class TFixedMeasures : public TSheetMeasures {
 public:
  double Dpi() const override { return 254; }
  // Continuation bytes add nothing, so "ä" is 10 wide although it has two bytes.
  double TextWidth(TSheetFont, std::string_view text) const override {
    double width = 0;
    for (const char c : text)
      if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) width += 10;
    return width;
  }
  double LineSpacing(TSheetFont) const override { return 20; }
  double Ascent(TSheetFont) const override { return 15; }
  double Descent(TSheetFont) const override { return 5; }
  // Differs from the pixel size, so a level is three times the size plus 6 pixels.
  int NodeTextHeight(int pixelSize) const override { return pixelSize + 2; }
};

// TFixedMeasures overrides neither Wrapped nor Elided, so the base class versions are tested.
TEST(SheetMeasures, TextsWrapAnywhereAndEndInAnEllipsisCharacterByCharacter) {
  const TFixedMeasures measures;
  const struct {
    std::string text;
    double width;
    std::vector<std::string> lines;
    std::string elided;
  } cases[] = {
      {"", 30, {""}, ""},
      {"abc", 30, {"abc"}, "abc"},
      {"abcdefg", 30, {"abc", "def", "g"}, "ab\xE2\x80\xA6"},
      // A character never splits, and every line has one however narrow.
      {"\xC3\xA4\xC3\xB6\xE2\x88\x92",
       20,
       {"\xC3\xA4\xC3\xB6", "\xE2\x88\x92"},
       "\xC3\xA4\xE2\x80\xA6"},
      {"ab", 5, {"a", "b"}, "\xE2\x80\xA6"},
  };
  for (const auto& [text, width, lines, elided] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(measures.Wrapped(TSheetFont::Text, text, width), lines);
    EXPECT_EQ(measures.Elided(TSheetFont::Text, text, width), elided);
  }
}

TEST(SheetLayout, LongAnswersTakeMoreRowsAndThePageNumberComesLast) {
  const TFixedMeasures measures;
  TSheetLayoutOptions options;
  options.answers = TSheetAnswers::Filled;
  options.pageWidth = 1700;
  options.pageHeight = 2570;
  // Blanks at both ends and a line break inside, to be reduced to single blanks.
  options.title = "  Bäume \n üben ";
  options.date = "24.12.2026";
  // At 158 characters a line this splits into 158 and 142.
  const std::string infix(300, '1');
  const TSheetExercise exercises[] = {{3, {"+12", infix, "12+", "3"}}};
  const std::vector<TSheetPage> pages = LayOutSheets(measures, exercises, options);
  ASSERT_EQ(pages.size(), 1u);
  // Texts are collected in drawing order. Index 2 is the title, after "Zelkor" and the date.
  std::vector<std::string> texts;
  int trees = 0;
  int rules = 0;
  for (const TSheetItem& item : pages[0]) {
    if (item.kind == TSheetItem::Kind::Text) texts.push_back(item.text);
    if (item.kind == TSheetItem::Kind::Tree) ++trees;
    if (item.kind == TSheetItem::Kind::Line) ++rules;
  }
  EXPECT_EQ(trees, 1);
  EXPECT_EQ(texts.front(), "Zelkor");
  EXPECT_EQ(texts[2], "Bäume üben");
  EXPECT_EQ(texts.back(), "Seite 1 von 1");
  // The answer column is 1700 less the widest label, "Postfix:", and 4 mm:
  // 158 characters a line, so the infix takes two rows. The header's rule
  // and one under each of the five rows.
  std::string infixShown;
  // Joins the texts made of '1' alone, which are the parts of the infix; the other answers contain
  // other characters. Equality with the whole shows that wrapping loses and repeats nothing.
  for (const std::string& text : texts)
    if (!text.empty() && text.find_first_not_of('1') == std::string::npos) infixShown += text;
  EXPECT_EQ(infixShown, infix);
  // A solution sheet has "Lösungsblatt" in place of the name line, so that line's three rules are
  // not counted.
  EXPECT_EQ(rules, 1 + 5);
}

TEST(SheetLayout, ExercisesBeyondThePageGoOnTheNextWithItsOwnHeader) {
  const TFixedMeasures measures;
  TSheetLayoutOptions options;
  options.answers = TSheetAnswers::Blank;
  options.exercisesPerPage = 3;
  options.pageWidth = 1700;
  // Between the first page's instruction and its footer lie 2260 units. Three exercises take 1290
  // of them without their trees: 390 each for title, gap and four rows, and two gaps of 60. That
  // leaves about 323 for each tree.
  options.pageHeight = 2570;
  options.date = "heute";
  const std::vector<TSheetExercise> exercises(4, TSheetExercise{2, {"+12", "1+2", "12+", "3"}});
  const std::vector<TSheetPage> pages = LayOutSheets(measures, exercises, options);
  ASSERT_EQ(pages.size(), 2u);
  std::vector<int> treesOnPage;
  for (const TSheetPage& page : pages) {
    EXPECT_EQ(page.front().text, "Zelkor");
    int trees = 0;
    // The comparison adds 1 for a tree and 0 for anything else.
    for (const TSheetItem& item : page) trees += item.kind == TSheetItem::Kind::Tree;
    treesOnPage.push_back(trees);
  }
  // The fourth exercise starts a second page, which also gets its own header and number.
  EXPECT_EQ(treesOnPage, (std::vector<int>{3, 1}));
  EXPECT_EQ(pages[1].back().text, "Seite 2 von 2");
}

}  // namespace
