#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/window_look.h"

// The sheets Zelkor prints, laid out once for every surface they go on: the
// desktop's printer and PDF writer, and the web page's print dialog. The
// layout measures texts through TSheetMeasures and returns what goes where on
// each page; the surface only draws the items. Lengths are in the surface's
// own units, derived from its resolution, so that a sheet looks the same on
// any printer; texts are 11 pt.

// What stands under each tree: the term in the three notations and its value
// (a solution sheet), or the same labels with empty lines to write on (a
// worksheet).
enum class TSheetAnswers { Filled, Blank };

// The sheet's three faces: 11 pt plain and bold, and the title's 14 pt bold.
enum class TSheetFont { Text, Bold, Title };

// The surface's text measures. Texts are UTF-8.
class TSheetMeasures {
 public:
  virtual ~TSheetMeasures() = default;
  // Units per inch.
  virtual double Dpi() const = 0;
  virtual double TextWidth(TSheetFont font, std::string_view text) const = 0;
  virtual double LineSpacing(TSheetFont font) const = 0;
  virtual double Ascent(TSheetFont font) const = 0;
  virtual double Descent(TSheetFont font) const = 0;
  // The height of a line of node text in a tree's font of `pixelSize`, in
  // the tree's own pixels.
  virtual int NodeTextHeight(int pixelSize) const = 0;
  // `text` cut to `width` at its end, with "…" in place of the rest. This
  // and Wrapped measure a character at a time; a surface with a text layout
  // of its own may give its own.
  virtual std::string Elided(TSheetFont font, std::string_view text, double width) const;
  // `text` in lines of at most `width`, broken anywhere between characters
  // (a term has no words to break between). The empty text is one line.
  virtual std::vector<std::string> Wrapped(TSheetFont font, std::string_view text,
                                           double width) const;
};

// One thing drawn on a page, in black, in the order drawn.
struct TSheetItem {
  enum class Kind { Text, Line, Tree };
  Kind kind = Kind::Text;
  // A text's baseline start, a line's start, a tree's top left.
  double x = 0;
  double y = 0;
  // A line's end and pen width.
  double toX = 0;
  double toY = 0;
  double penWidth = 0;
  TSheetFont font = TSheetFont::Text;
  std::string text;
  // A tree: the exercise's index, from 0, and how it is drawn: laid out on a
  // paint box of boxWidth × boxHeight pixels with node texts of
  // nodePixelSize, scaled by `scale` onto the page.
  int exercise = -1;
  double scale = 1;
  int boxWidth = 0;
  int boxHeight = 0;
  int nodePixelSize = 0;
};
using TSheetPage = std::vector<TSheetItem>;

// How a tree laid out on a paint box `layoutWidth` pixels wide is drawn
// across a page: the scale of its pixels onto the page, the node font's pixel
// size that comes out at the sheet's text size once scaled, the height of a
// level (three lines of node text: one for the text, two for the edges, so
// that a tree is never squashed flat) and the lowest box, 25 mm or `highest`.
struct TSheetTreeScale {
  double scale = 1;
  int nodePixelSize = 1;
  int levelHeight = 0;
  int lowestBox = 0;
};

// The parts every sheet shares, whatever its exercises are: the header
// ("Zelkor", an optional title, the date), the line for the pupil's name,
// class and date, a one-line instruction, and the page number at the foot.
// Each function adds its items to `page` from the top `y` across `width` and
// returns the `y` below them; its …Height function says that height
// beforehand, for laying out a page before drawing it.
class TSheetFrame {
 public:
  explicit TSheetFrame(const TSheetMeasures& measures);

  const TSheetMeasures& Measures() const { return measures_; }
  double Millimetre() const { return millimetre_; }
  double LineSpacing() const { return lineSpacing_; }
  // Where the text of a line starting at `top` stands.
  double Baseline(double top) const { return top + lineSpacing_ - descent_; }

  // "Zelkor" at the left, the date at the right, a rule under both, and the
  // title below the rule, larger and bold, on one line: its line breaks are
  // blanks, and what is too long for the line ends in "…". A title of
  // blanks only is none.
  double HeaderHeight(std::string_view title) const;
  double Header(TSheetPage& page, double width, std::string_view title,
                std::string_view date) const;

  // "Name: ____  Klasse: ____  Datum: ____", the blanks shared out across
  // the width.
  double NameLineHeight() const;
  double NameLine(TSheetPage& page, double y, double width) const;

  // What the pupil is to do, in one line.
  double InstructionHeight() const;
  double Instruction(TSheetPage& page, double y, double width, std::string_view text) const;

  // "Seite k von n", centred on the page between `left` and `left + width`,
  // its descent at `bottom`, in the room FooterHeight reserves there.
  double FooterHeight() const;
  void PageNumber(TSheetPage& page, double left, double width, double bottom, int number,
                  int count) const;

  TSheetTreeScale PaperTree(double pageWidth, int layoutWidth, int highest) const;

 private:
  const TSheetMeasures& measures_;
  double millimetre_;
  double lineSpacing_;
  double descent_;
};

// A title on one line: runs of blanks, tabs and line breaks are one blank,
// none at either end.
std::string SimplifiedTitle(std::string_view title);

void AddText(TSheetPage& page, double x, double baseline, TSheetFont font, std::string text);
void AddLine(TSheetPage& page, double x, double y, double toX, double toY, double penWidth);

// One exercise of a sheet of terms: its tree's number of levels and the
// answers in the order of the rows, "Präfix", "Infix" (with the
// parentheses the term needs), "Postfix" and "Wert".
struct TSheetExercise {
  int levels = 0;
  std::array<std::string, 4> answers;
};

struct TSheetLayoutOptions {
  TSheetAnswers answers = TSheetAnswers::Filled;
  // At most this many exercises share a page; fewer when their trees and
  // answer lines need the room.
  int exercisesPerPage = 1;
  // The largest paint box a tree is laid out on, as the window would at that
  // size, before it is scaled to the page width. Its height is cut to what
  // the tree's levels need (three lines of node text a level), never below
  // 25 mm on paper.
  int treeWidth = RestoredPaintBoxSize.width;
  int treeHeight = RestoredPaintBoxSize.height;
  // The page between its margins.
  double pageWidth = 0;
  double pageHeight = 0;
  // Under the header of every page; none when blank.
  std::string title;
  // The date in the page header, written out.
  std::string date;
};

// The one line above the exercises that says what to do, for a sheet of
// `count` exercises.
const char* SheetInstructionText(TSheetAnswers answers, int count);

// The pages of a sheet of terms. Every page has the header and "Seite k von
// n" at its foot (its last item, so that text taken from the page ends with
// it); the first page then the line for name, class and date (on a solution
// sheet "Lösungsblatt" in its place) and the instruction. Then one exercise
// after the other: the tree, and under it the four rows of answers. Each row
// has as many lines as its answer needs, on both kinds of sheet, so a
// worksheet and its solution sheet have the same pages with the same
// exercises at the same places. Exercises are numbered when there is more
// than one; an exercise never takes more than a page, its tree gives way
// first. No exercises give one page with the header only.
//
// A sheet of many exercises is laid out in two passes, so that no more than
// one exercise needs to be kept: Height of every exercise, Paginate, then
// for each page BeginPage, Exercise for each of its exercises and EndPage.
class TSheetLayout {
 public:
  TSheetLayout(const TSheetMeasures& measures, const TSheetLayoutOptions& options,
               int exerciseCount);

  // The exercise's height on the page.
  double Height(const TSheetExercise& exercise) const;
  // The page of each exercise, from 0, by their heights.
  std::vector<int> Paginate(const std::vector<double>& heights) const;

  void BeginPage(TSheetPage& page, int number);
  // The exercise of `index`, from 0, below the one before on its page.
  void Exercise(TSheetPage& page, int index, const TSheetExercise& exercise);
  void EndPage(TSheetPage& page, int number, int pageCount) const;

 private:
  struct TExerciseLayout;
  TExerciseLayout LayOut(const TSheetExercise& exercise) const;
  double TitleHeight() const;
  double TreeGap() const;
  double ExerciseGap() const;
  double AnswerWidth() const;
  double Top() const;
  double FirstTop() const;
  double Bottom() const;
  void Row(TSheetPage& page, const char* label, const std::vector<std::string>& lines);

  const TSheetMeasures& measures_;
  const TSheetLayoutOptions& options_;
  TSheetFrame frame_;
  int count_;
  bool numbered_;
  int layoutWidth_;
  int layoutHeight_;
  TSheetTreeScale tree_;
  double rowHeight_ = 0;
  double labelWidth_ = 0;
  double y_ = 0;
  int onPage_ = 0;
};

// All pages at once, for a sheet of a few exercises.
std::vector<TSheetPage> LayOutSheets(const TSheetMeasures& measures,
                                     std::span<const TSheetExercise> exercises,
                                     const TSheetLayoutOptions& options);
