/*
 * Turns exercises into lists of text, line and tree items with page coordinates, using the
 * caller's font measures for lengths. An exercise is first measured by LayOut, Paginate spreads
 * the measured heights over pages, and then LayOut runs again while Exercise places the items. The
 * height functions used for paging must therefore agree with how far the drawing functions move
 * down. The drawing position `y_` and the count `onPage_` carry over from one Exercise call to the
 * next, so BeginPage has to come before a page's first exercise, and EndPage after its last one.
 */
#include "drawing/sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>

#include "model/catalogue.h"

namespace {

using zelkor::Fill;
using zelkor::Translate;

constexpr double MillimetresPerInch = 25.4;
constexpr double TextPoints = 11;
constexpr double PointsPerInch = 72;
// A tree's node texts on paper are as large as the sheet's text; a level
// is three of their lines high, and a tree never lower than this.
constexpr int LinesPerLevel = 3;
constexpr double LowestTreeMillimetres = 25;
constexpr const char* Ellipsis = "\xE2\x80\xA6";

// The length of the UTF-8 sequence that starts at `text[at]`; a stray byte
// is a character of its own.
std::size_t CharacterLength(std::string_view text, std::size_t at) {
  // `at` must be below text.size(), since the lead byte is read unchecked. The result is at least
  // 1, which is what lets the loops in Elided and Wrapped reach the end of malformed text.
  const auto lead = static_cast<unsigned char>(text[at]);
  std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // A sequence cut off by the end of the text counts just the bytes that are there.
  length = std::min(length, text.size() - at);
  for (std::size_t i = 1; i < length; ++i) {
    // A byte that doesn't continue the sequence ends it early and starts the next character: E2 88
    // followed by "a" gives length 2, and "a" is kept.
    if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80) return i;
  }
  return length;
}

// The order is that of TSheetExercise::answers: Exercise pairs label and answer by index, so
// reordering one side alone would put answers under the wrong label.
std::array<const char*, 4> AnswerLabels() {
  return {Translate("SheetLayout", "Präfix"), Translate("SheetLayout", "Infix"),
          Translate("SheetLayout", "Postfix"), Translate("SheetLayout", "Wert")};
}

}  // namespace

// Grows the start of the text one character at a time and measures it together with the ellipsis,
// so the result fits as a whole. With characters 10 wide and a width of 30, "abcdefg" stops at
// "ab…", because "abc…" would take 40. When not even one character fits beside it, the ellipsis
// stands alone, whatever its own width.
std::string TSheetMeasures::Elided(TSheetFont font, std::string_view text, double width) const {
  if (TextWidth(font, text) <= width) return std::string(text);
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    const std::string longer = shown + std::string(text.substr(at, length));
    if (TextWidth(font, longer + Ellipsis) > width) break;
    shown = longer;
    at += length;
  }
  return shown + Ellipsis;
}

std::vector<std::string> TSheetMeasures::Wrapped(TSheetFont font, std::string_view text,
                                                 double width) const {
  std::vector<std::string> lines;
  std::string line;
  // The whole candidate line is measured again at each step rather than adding up character
  // widths, so a font whose widths depend on neighbouring characters is measured as it is drawn.
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharacterLength(text, at);
    std::string longer = line + std::string(text.substr(at, length));
    // Every line takes at least one character, however narrow the column.
    if (!line.empty() && TextWidth(font, longer) > width) {
      // `line` is moved from here and assigned again below before it is next read.
      lines.push_back(std::move(line));
      longer = std::string(text.substr(at, length));
    }
    line = std::move(longer);
    at += length;
  }
  // The last line is still open when the loop ends. For the empty text this push gives the single
  // empty line that callers count as a row.
  lines.push_back(std::move(line));
  return lines;
}

// Keeps a reference to `measures`, which must outlive the frame. The resolution and the text
// font's spacing are read once here, so a later change in them would not reach the frame.
TSheetFrame::TSheetFrame(const TSheetMeasures& measures)
    : measures_(measures),
      millimetre_(measures.Dpi() / MillimetresPerInch),
      lineSpacing_(measures.LineSpacing(TSheetFont::Text)),
      descent_(measures.Descent(TSheetFont::Text)) {}

double TSheetFrame::HeaderHeight(std::string_view title) const {
  double height = lineSpacing_ + 8 * millimetre_;
  if (!SimplifiedTitle(title).empty())
    height += measures_.LineSpacing(TSheetFont::Title) + 3 * millimetre_;
  return height;
}

double TSheetFrame::Header(TSheetPage& page, double width, std::string_view title,
                           std::string_view date) const {
  AddText(page, 0, Baseline(0), TSheetFont::Bold, "Zelkor");
  const double dateWidth = measures_.TextWidth(TSheetFont::Text, date);
  AddText(page, width - dateWidth, Baseline(0), TSheetFont::Text, std::string(date));
  const double rule = lineSpacing_ + 2 * millimetre_;
  AddLine(page, 0, rule, width, rule, 0.3 * millimetre_);
  // One line: line breaks and tabs are blanks.
  const std::string line = SimplifiedTitle(title);
  if (!line.empty()) {
    // A title too long for the line keeps its start and ends in "…".
    AddText(page, 0, rule + 5 * millimetre_ + measures_.Ascent(TSheetFont::Title),
            TSheetFont::Title, measures_.Elided(TSheetFont::Title, line, width));
  }
  // Returns the height that paging used rather than the last position drawn, so the body starts
  // where Top() says it does.
  return HeaderHeight(title);
}

double TSheetFrame::NameLineHeight() const { return lineSpacing_ + 6 * millimetre_; }

double TSheetFrame::NameLine(TSheetPage& page, double y, double width) const {
  // The name takes half the line's blanks, class and date a quarter each.
  const struct {
    const char* label;
    double share;
  } fields[] = {{Translate("SheetParts", "Name:"), 0.5},
                {Translate("SheetParts", "Klasse:"), 0.2},
                {Translate("SheetParts", "Datum:"), 0.3}};
  // The shares add up to 1 and there are two gaps between three fields, so the last blank ends
  // exactly at `width`. A changed share has to be made up for in another.
  const double gap = 4 * millimetre_;
  double labels = 0;
  for (const auto& field : fields)
    labels += measures_.TextWidth(TSheetFont::Text, field.label) + millimetre_;
  const double blanks = width - labels - 2 * gap;
  const double baseline = Baseline(y + 2 * millimetre_);
  double x = 0;
  for (const auto& field : fields) {
    AddText(page, x, baseline, TSheetFont::Text, field.label);
    x += measures_.TextWidth(TSheetFont::Text, field.label) + millimetre_;
    const double end = x + blanks * field.share;
    // The rule lies one descent below the labels' baseline, clear of letters that hang below it.
    AddLine(page, x, baseline + descent_, end, baseline + descent_, 0.2 * millimetre_);
    x = end + gap;
  }
  return y + NameLineHeight();
}

double TSheetFrame::InstructionHeight() const { return lineSpacing_ + 5 * millimetre_; }

double TSheetFrame::Instruction(TSheetPage& page, double y, double width,
                                std::string_view text) const {
  AddText(page, 0, Baseline(y + 2 * millimetre_), TSheetFont::Text,
          measures_.Elided(TSheetFont::Text, text, width));
  return y + InstructionHeight();
}

double TSheetFrame::FooterHeight() const { return lineSpacing_ + 4 * millimetre_; }

void TSheetFrame::PageNumber(TSheetPage& page, double left, double width, double bottom, int number,
                             int count) const {
  std::string text = Fill(Translate("SheetParts", "Seite %1 von %2"),
                          {std::to_string(number), std::to_string(count)});
  const double textWidth = measures_.TextWidth(TSheetFont::Text, text);
  AddText(page, left + (width - textWidth) / 2, bottom - descent_, TSheetFont::Text,
          std::move(text));
}

TSheetTreeScale TSheetFrame::PaperTree(double pageWidth, int layoutWidth, int highest) const {
  TSheetTreeScale tree;
  tree.scale = pageWidth / layoutWidth;
  const double nodeHeight = TextPoints / PointsPerInch * measures_.Dpi();
  tree.nodePixelSize = std::max(1, int(std::ceil(nodeHeight / tree.scale)));
  tree.levelHeight = LinesPerLevel * measures_.NodeTextHeight(tree.nodePixelSize);
  // Capping at `highest` keeps the lower bound from passing the upper one, which std::clamp in
  // LayOut requires.
  tree.lowestBox =
      std::min(int(std::ceil(LowestTreeMillimetres * millimetre_ / tree.scale)), highest);
  return tree;
}

std::string SimplifiedTitle(std::string_view title) {
  std::string simplified;
  bool blank = false;
  for (const char c : title) {
    // The range from '\t' to '\r' also takes in line feed, vertical tab and form feed. Bytes of
    // multi-byte characters match neither test and are copied unchanged.
    if (c == ' ' || (c >= '\t' && c <= '\r')) {
      blank = true;
      continue;
    }
    // A run of blanks is written only once a further character follows, and not before the first
    // one. That leaves no blank at either end.
    if (blank && !simplified.empty()) simplified += ' ';
    blank = false;
    simplified += c;
  }
  return simplified;
}

// Items are appended, and their order in the page is the order of drawing. Fields of other kinds
// keep their defaults, here and in AddLine.
void AddText(TSheetPage& page, double x, double baseline, TSheetFont font, std::string text) {
  TSheetItem item;
  item.kind = TSheetItem::Kind::Text;
  item.x = x;
  item.y = baseline;
  item.font = font;
  item.text = std::move(text);
  page.push_back(std::move(item));
}

void AddLine(TSheetPage& page, double x, double y, double toX, double toY, double penWidth) {
  TSheetItem item;
  item.kind = TSheetItem::Kind::Line;
  item.x = x;
  item.y = y;
  item.toX = toX;
  item.toY = toY;
  item.penWidth = penWidth;
  page.push_back(std::move(item));
}

// A count of 0 or 1 gets the singular wording.
const char* SheetInstructionText(TSheetAnswers answers, int count) {
  if (answers == TSheetAnswers::Blank) {
    return count > 1 ? Translate("SheetLayout",
                                 "Schreibe jeden Term in Präfix-, Infix- und Postfix-Notation und "
                                 "berechne seinen Wert.")
                     : Translate("SheetLayout",
                                 "Schreibe den Term in Präfix-, Infix- und Postfix-Notation und "
                                 "berechne seinen Wert.");
  }
  return count > 1 ? Translate("SheetLayout",
                               "Lösungen: jeder Term in Präfix-, Infix- und Postfix-Notation und "
                               "sein Wert.")
                   : Translate("SheetLayout",
                               "Lösung: der Term in Präfix-, Infix- und Postfix-Notation und sein "
                               "Wert.");
}

// One exercise as it goes on the page: the height of its tree's paint box,
// its answers broken into lines, and its height on the page.
struct TSheetLayout::TExerciseLayout {
  // In paint box pixels, whereas `height` below is in page units; `scale` converts between them.
  int boxHeight = 0;
  std::array<std::vector<std::string>, 4> lines;
  double height = 0;
};

// Keeps references to `measures` and `options`, so both must outlive the layout. The tree size
// falls back to the restored size as a pair: if either side is not positive, neither is used.
// `tree_` is computed from `frame_` and the two layout sizes, so it must stay declared after them.
TSheetLayout::TSheetLayout(const TSheetMeasures& measures, const TSheetLayoutOptions& options,
                           int exerciseCount)
    : measures_(measures),
      options_(options),
      frame_(measures),
      count_(exerciseCount),
      numbered_(exerciseCount > 1),
      layoutWidth_(options.treeWidth > 0 && options.treeHeight > 0 ? options.treeWidth
                                                                   : RestoredPaintBoxSize.width),
      layoutHeight_(options.treeWidth > 0 && options.treeHeight > 0 ? options.treeHeight
                                                                    : RestoredPaintBoxSize.height),
      tree_(frame_.PaperTree(options.pageWidth, layoutWidth_, layoutHeight_)) {
  const double mm = frame_.Millimetre();
  // Rows are at least 8 mm high to leave room for handwriting, even where the font's lines are
  // low: with lines of 20 and 10 units a millimetre, 80 wins over 34.
  rowHeight_ = std::max(frame_.LineSpacing() * 1.7, 8 * mm);
  // As wide as the widest label; in German that is "Postfix:".
  labelWidth_ = measures_.TextWidth(TSheetFont::Bold, "Postfix:");
  for (const char* label : AnswerLabels())
    labelWidth_ =
        std::max(labelWidth_, measures_.TextWidth(TSheetFont::Bold, std::string(label) + ':'));
  labelWidth_ += 4 * mm;
}

// Depends on the exercise and the fixed options alone, not on `y_` or the page, so Height and
// Exercise get the same result for the same exercise.
TSheetLayout::TExerciseLayout TSheetLayout::LayOut(const TSheetExercise& exercise) const {
  TExerciseLayout layout;
  double rest = TitleHeight() + TreeGap();
  for (std::size_t i = 0; i < exercise.answers.size(); ++i) {
    layout.lines[i] = measures_.Wrapped(TSheetFont::Text, exercise.answers[i], AnswerWidth());
    // A surface's own Wrapped may return no lines; the row still needs one for its rule.
    if (layout.lines[i].empty()) layout.lines[i].emplace_back();
    rest += double(layout.lines[i].size()) * rowHeight_;
  }
  // Zero levels count as one.
  int boxHeight =
      std::clamp(std::max(exercise.levels, 1) * tree_.levelHeight, tree_.lowestBox, layoutHeight_);
  // An exercise never needs more than a page: its tree gives way first.
  const double room = Bottom() - FirstTop();
  // `room` is that of the first page, which has the least, so the box is the same whichever page
  // the exercise lands on. With room 2000, rest 400 and scale 2, a box of 900 pixels would need
  // 2200 and is cut to 800. Rounding down keeps the sum within the room, and the lowest box is the
  // floor.
  if (boxHeight * tree_.scale + rest > room)
    boxHeight = std::max(tree_.lowestBox, int((room - rest) / tree_.scale));
  layout.boxHeight = boxHeight;
  layout.height = rest + boxHeight * tree_.scale;
  return layout;
}

double TSheetLayout::Height(const TSheetExercise& exercise) const {
  return LayOut(exercise).height;
}

// Page numbers start at 0 and rise by at most one from one exercise to the next, which
// LayOutSheets relies on. A limit below 1 is taken as 1.
std::vector<int> TSheetLayout::Paginate(const std::vector<double>& heights) const {
  std::vector<int> pages;
  const int perPage = std::max(options_.exercisesPerPage, 1);
  int page = 0;
  int onPage = 0;
  double y = FirstTop();
  for (const double height : heights) {
    // The test for `onPage` puts an exercise on an empty page whatever its height, so no page is
    // left without one.
    if (onPage > 0 && (onPage == perPage || y + ExerciseGap() + height > Bottom())) {
      ++page;
      onPage = 0;
      // Later pages have no name line or instruction and start higher than the first.
      y = Top();
    }
    if (onPage > 0) y += ExerciseGap();
    y += height;
    ++onPage;
    pages.push_back(page);
  }
  return pages;
}

// Resets the position and count for a new page. Without exercises the first page gets no name line
// or instruction.
void TSheetLayout::BeginPage(TSheetPage& page, int number) {
  y_ = frame_.Header(page, options_.pageWidth, options_.title, options_.date);
  if (number == 0 && count_ > 0) {
    if (options_.answers == TSheetAnswers::Blank) {
      y_ = frame_.NameLine(page, y_, options_.pageWidth);
    } else {
      // The solution sheet keeps the worksheet's places.
      AddText(page, 0, frame_.Baseline(y_ + 2 * frame_.Millimetre()), TSheetFont::Bold,
              Translate("SheetLayout", "Lösungsblatt"));
      y_ += frame_.NameLineHeight();
    }
    y_ = frame_.Instruction(page, y_, options_.pageWidth,
                            SheetInstructionText(options_.answers, count_));
  }
  onPage_ = 0;
}

void TSheetLayout::EndPage(TSheetPage& page, int number, int pageCount) const {
  frame_.PageNumber(page, 0, options_.pageWidth, options_.pageHeight, number + 1, pageCount);
}

// Moves `y_` down by exactly the height LayOut reported, plus the gap when another exercise stands
// above. Any spacing added here must go into LayOut or Paginate too, or exercises would run past
// the place reserved for them.
void TSheetLayout::Exercise(TSheetPage& page, int index, const TSheetExercise& exercise) {
  const TExerciseLayout layout = LayOut(exercise);
  if (onPage_ > 0) y_ += ExerciseGap();
  if (numbered_) {
    AddText(page, 0, frame_.Baseline(y_), TSheetFont::Bold,
            Fill(Translate("SheetLayout", "Aufgabe %1"), {std::to_string(index + 1)}));
    y_ += TitleHeight();
  }
  // The item just describes the tree; the surface finds the exercise by its index and draws it.
  TSheetItem tree;
  tree.kind = TSheetItem::Kind::Tree;
  tree.y = y_;
  tree.exercise = index;
  tree.scale = tree_.scale;
  tree.boxWidth = layoutWidth_;
  tree.boxHeight = layout.boxHeight;
  tree.nodePixelSize = tree_.nodePixelSize;
  page.push_back(std::move(tree));
  y_ += layout.boxHeight * tree_.scale + TreeGap();
  const std::array<const char*, 4> labels = AnswerLabels();
  for (std::size_t i = 0; i < labels.size(); ++i) Row(page, labels[i], layout.lines[i]);
  ++onPage_;
}

double TSheetLayout::TitleHeight() const {
  return numbered_ ? frame_.LineSpacing() + 2 * frame_.Millimetre() : 0;
}
double TSheetLayout::TreeGap() const { return 3 * frame_.Millimetre(); }
double TSheetLayout::ExerciseGap() const { return 6 * frame_.Millimetre(); }
double TSheetLayout::AnswerWidth() const { return options_.pageWidth - labelWidth_; }
double TSheetLayout::Top() const { return frame_.HeaderHeight(options_.title); }
double TSheetLayout::FirstTop() const {
  return Top() + frame_.NameLineHeight() + frame_.InstructionHeight();
}
double TSheetLayout::Bottom() const { return options_.pageHeight - frame_.FooterHeight(); }

// The label, then on each line of the row the answer's part (or nothing
// to write it on) over a rule.
void TSheetLayout::Row(TSheetPage& page, const char* label, const std::vector<std::string>& lines) {
  const double mm = frame_.Millimetre();
  // The baseline within a row: the descent ends 1.5 mm above the rule. In a row of 80 with a
  // descent of 5 and 10 units a millimetre, it is 60 below the row's top.
  const double textBottom = rowHeight_ - 1.5 * mm - measures_.Descent(TSheetFont::Text);
  AddText(page, 0, y_ + textBottom, TSheetFont::Bold, std::string(label) + ':');
  for (const std::string& line : lines) {
    if (options_.answers == TSheetAnswers::Filled)
      AddText(page, labelWidth_, y_ + textBottom, TSheetFont::Text, line);
    // Moving down first puts the rule at the row's bottom edge. The label was placed before the
    // loop, so it stands beside the first line only.
    y_ += rowHeight_;
    AddLine(page, labelWidth_, y_, options_.pageWidth, y_, 0.2 * mm);
  }
}

std::vector<TSheetPage> LayOutSheets(const TSheetMeasures& measures,
                                     std::span<const TSheetExercise> exercises,
                                     const TSheetLayoutOptions& options) {
  TSheetLayout sheets(measures, options, int(exercises.size()));
  std::vector<double> heights;
  heights.reserve(exercises.size());
  for (const TSheetExercise& exercise : exercises) heights.push_back(sheets.Height(exercise));
  const std::vector<int> numbers = sheets.Paginate(heights);
  // No exercises give no page numbers, yet one page is still made.
  const int pageCount = numbers.empty() ? 1 : numbers.back() + 1;
  // All pages exist before drawing starts, so the vector doesn't grow while items are added.
  std::vector<TSheetPage> pages(static_cast<std::size_t>(pageCount));
  sheets.BeginPage(pages[0], 0);
  int page = 0;
  for (std::size_t i = 0; i < exercises.size(); ++i) {
    if (numbers[i] != page) {
      sheets.EndPage(pages[std::size_t(page)], page, pageCount);
      ++page;
      sheets.BeginPage(pages[std::size_t(page)], page);
    }
    sheets.Exercise(pages[std::size_t(page)], int(i), exercises[i]);
  }
  // The loop closes a page when the next begins, so the last one is closed here.
  sheets.EndPage(pages[std::size_t(page)], page, pageCount);
  return pages;
}
