#include "platform/sheet_layout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "notation/preorder_reader.h"
#include "testsupport/case_names.h"
#include "testsupport/counted_node.h"
#include "testsupport/pdf_text.h"

namespace {

class Sheets : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  void Add(const std::string& preorder) {
    TermText text(preorder);
    owned.push_back(ReadPreorder(text));
    trees.push_back(owned.back().get());
  }

  // The sheets as pdftotext reads them, one entry a page.
  QStringList Pages(const TSheetOptions& options) {
    const QString file = folder.filePath("blatt.pdf");
    const TWriteResult result = WriteSheetsPdf(file, trees, options);
    EXPECT_TRUE(result.written) << result.reason.toStdString();
    QStringList pages = PdfText(file).split(u'\f');
    pages.removeLast();  // after the last form feed
    return pages;
  }

  // The words of `text`, each run of white space one blank.
  static QString Words(const QString& text) { return text.simplified(); }

  QTemporaryDir folder;
  std::vector<std::unique_ptr<TBinBaum>> owned;
  std::vector<const TBinBaum*> trees;
  TSheetOptions options{.date = QDate(2026, 12, 22), .title = QString()};
};

TEST_F(Sheets, ASolutionSheetShowsTheTreeTheThreeNotationsAndTheValue) {
  Add("*+12-34");
  const QStringList pages = Pages(options);
  ASSERT_EQ(pages.size(), 1);
  const QString page = Words(pages[0]);
  // Infix with the parentheses the value is computed by, not the inorder
  // text 1+2*3-4, which reads as 3.
  for (const QString expected :
       {"Zelkor", "22.12.2026", "Lösungsblatt",
        "Lösung: der Term in Präfix-, Infix- und Postfix-Notation und sein Wert.",
        "Präfix: *+12-34", "Infix: (1+2)*(3-4)", "Postfix: 12+34-*", "Wert: -3", "Seite 1 von 1"}) {
    EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << " missing in\n"
                                         << pages[0].toStdString();
  }
  EXPECT_FALSE(page.contains("Aufgabe")) << "one exercise needs no number";
  EXPECT_FALSE(page.contains("Name:")) << "the pupil's line is the worksheet's";
  // The tree's own nodes, drawn above the answers.
  const QString tree = Words(pages[0].section("Präfix:", 0, 0));
  for (const QString node : {"*", "+", "-", "1", "2", "3", "4"}) {
    EXPECT_TRUE(tree.contains(node)) << node.toStdString();
  }
}

TEST_F(Sheets, AWorksheetHasTheLabelsButNoAnswers) {
  Add("*+12-34");
  options.answers = TSheetAnswers::Blank;
  const QStringList pages = Pages(options);
  ASSERT_EQ(pages.size(), 1);
  const QString page = Words(pages[0]);
  EXPECT_TRUE(page.contains("Präfix: Infix: Postfix: Wert:")) << pages[0].toStdString();
  for (const QString answer : {"*+12-34", "1+2", "12+34-*", "-3", "Lösung"}) {
    EXPECT_FALSE(page.contains(answer)) << answer.toStdString();
  }
  // The header, the pupil's line, the instruction, then the exercise.
  EXPECT_TRUE(
      page.startsWith("Zelkor 22.12.2026 Name: Klasse: Datum: Schreibe den Term in "
                      "Präfix-, Infix- und Postfix-Notation und berechne seinen Wert. "))
      << page.toStdString();
  EXPECT_TRUE(page.endsWith("Seite 1 von 1")) << page.toStdString();
}

struct InstructionCase {
  TSheetAnswers answers;
  int count;
  const char* instruction;
};

const InstructionCase kInstructions[] = {
    {TSheetAnswers::Blank, 1,
     "Schreibe den Term in Präfix-, Infix- und Postfix-Notation und berechne seinen Wert."},
    {TSheetAnswers::Blank, 2,
     "Schreibe jeden Term in Präfix-, Infix- und Postfix-Notation und berechne seinen Wert."},
    {TSheetAnswers::Filled, 1,
     "Lösung: der Term in Präfix-, Infix- und Postfix-Notation und sein Wert."},
    {TSheetAnswers::Filled, 2,
     "Lösungen: jeder Term in Präfix-, Infix- und Postfix-Notation und sein Wert."},
};

void PrintTo(const InstructionCase& c, std::ostream* out) { *out << c.instruction; }

class EveryKindOfSheetSaysWhatToDoInOneLine
    : public Sheets,
      public ::testing::WithParamInterface<InstructionCase> {};

TEST_P(EveryKindOfSheetSaysWhatToDoInOneLine, OnItsPages) {
  const auto& [answers, count, instruction] = GetParam();
  owned.clear();
  trees.clear();
  for (int i = 0; i < count; ++i) Add("+12");
  options.answers = answers;
  EXPECT_EQ(SheetInstruction(answers, count), instruction);
  // On the paper whole, on one line of its own.
  const QStringList lines = Pages(options).join('\n').split('\n');
  const QString expected = instruction;
  EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                          [&expected](const QString& line) { return Words(line) == expected; }));
}

INSTANTIATE_TEST_SUITE_P(Sheets, EveryKindOfSheetSaysWhatToDoInOneLine,
                         ::testing::ValuesIn(kInstructions), [](const auto& info) {
                           return ProseName(info.index, info.param.instruction);
                         });

TEST_F(Sheets, ATitleStandsUnderTheHeaderOfEveryPage) {
  for (int i = 0; i < 5; ++i) Add("*+12-34");
  options.exercisesPerPage = 2;
  options.title = "Termbäume – Übung 3";
  const QStringList pages = Pages(options);
  ASSERT_EQ(pages.size(), 3);
  for (int k = 0; k < pages.size(); ++k) {
    SCOPED_TRACE(k);
    const QString page = Words(pages[k]);
    EXPECT_TRUE(page.startsWith("Zelkor 22.12.2026 Termbäume – Übung 3 ")) << page.toStdString();
    EXPECT_TRUE(page.endsWith(QString("Seite %1 von 3").arg(k + 1))) << page.toStdString();
    EXPECT_EQ(page.contains("Lösungen:"), k == 0) << "the instruction is the first page's";
  }
  // One line whatever it holds; blanks alone are no title.
  options.title = "Zwei\nZeilen";
  EXPECT_TRUE(Words(Pages(options)[1]).startsWith("Zelkor 22.12.2026 Zwei Zeilen Aufgabe 3"));
  options.title = QString(200, u'W');
  EXPECT_TRUE(Words(Pages(options)[0]).contains(u'…')) << "too long: cut";
  options.title = " \t ";
  EXPECT_TRUE(Words(Pages(options)[1]).startsWith("Zelkor 22.12.2026 Aufgabe 3"));
}

TEST_F(Sheets, ExercisesAreNumberedAndShareThePagesWithAHeaderOnEach) {
  // Appended, not "+" + std::to_string(i): a literal put before a temporary
  // string draws GCC 12's false -Wrestrict warning at -O3.
  for (int i = 0; i < 10; ++i) Add(std::string("+").append(std::to_string(i)).append("1"));
  const struct {
    int perPage;
    int pages;
  } cases[] = {{1, 10}, {2, 5}, {3, 4}, {10, 4}};
  for (const auto& [perPage, pageCount] : cases) {
    SCOPED_TRACE(perPage);
    options.exercisesPerPage = perPage;
    const QStringList pages = Pages(options);
    ASSERT_EQ(pages.size(), pageCount);
    int number = 0;
    for (const QString& page : pages) {
      EXPECT_EQ(page.count("Zelkor"), 1);
      EXPECT_EQ(page.count("Wert:"), std::min({perPage, 3, 10 - number}));
      for (const QString& line : page.split(u'\n')) {
        if (!line.contains("Aufgabe")) continue;
        EXPECT_EQ(Words(line), QString("Aufgabe %1").arg(++number));
      }
    }
    EXPECT_EQ(number, 10);
    EXPECT_TRUE(Words(pages.join(' ')).contains("Präfix: +91 Infix: 9+1 Postfix: 91+ Wert: 10"));
  }
}

TEST_F(Sheets, LongAnswersWrapAndTakeMorePagesButLoseNothing) {
  // 255 characters in every notation: the longest answer there is.
  const std::string pluses(127, '+');
  for (int i = 0; i < 4; ++i) Add(pluses + std::string(128, '1'));
  options.exercisesPerPage = 4;
  const QStringList pages = Pages(options);
  EXPECT_GT(pages.size(), 1);
  // Every character of every answer is on the paper, wherever the lines broke.
  QString expected = "Präfix:" + QString(pluses.c_str()) + QString(128, u'1') + "Infix:1";
  for (int i = 0; i < 127; ++i) expected += "+1";
  expected += "Postfix:11";
  for (int i = 0; i < 126; ++i) expected += "+1";
  expected += "+Wert:128";
  const QStringList exercises = pages.join(' ').split("Aufgabe");
  ASSERT_EQ(exercises.size(), 1 + 4);
  for (QString exercise : exercises.mid(1)) {
    exercise.remove(QRegularExpression("\\s"));
    EXPECT_TRUE(exercise.contains(expected)) << exercise.toStdString();
  }
}

TEST_F(Sheets, ASolutionSheetHasExactlyThePagesOfItsWorksheet) {
  // Answers of every length, the longest with the most parentheses infix
  // can need, between short ones: the rows of both sheets get the lines the
  // answers need, so the exercises fall on the same pages.
  std::string chain;
  for (int i = 0; i < 127; ++i) chain += "-1";
  for (const std::string& term :
       {std::string("+12"), std::string(127, '+') + std::string(128, '1'), std::string("1"),
        chain + "1", std::string("*+12-34"), std::string(""), std::string("^2^34"),
        std::string(127, '+') + std::string(128, '1'), std::string("/ab")}) {
    Add(term);
  }
  // Aufgabe k is on page p: a list of the exercises' pages.
  const auto exercisePages = [](const QStringList& pages) {
    std::vector<int> onPage;
    for (int p = 0; p < pages.size(); ++p)
      for (qsizetype at = pages[p].indexOf("Aufgabe"); at >= 0;
           at = pages[p].indexOf("Aufgabe", at + 1))
        onPage.push_back(p);
    return onPage;
  };
  for (const int perPage : {1, 3, 9}) {
    SCOPED_TRACE(perPage);
    options.exercisesPerPage = perPage;
    options.answers = TSheetAnswers::Blank;
    const QStringList worksheet = Pages(options);
    options.answers = TSheetAnswers::Filled;
    const QStringList solutions = Pages(options);
    EXPECT_EQ(solutions.size(), worksheet.size());
    EXPECT_EQ(exercisePages(solutions), exercisePages(worksheet));
    EXPECT_EQ(exercisePages(worksheet).size(), trees.size());
  }
  // The infix chain is on paper whole, in its parentheses.
  std::string infix = "1";
  for (int i = 0; i < 127; ++i) infix += i < 126 ? "-(1" : "-1";
  infix += std::string(126, ')');
  QString solution = Pages(options).join(' ');
  solution.remove(QRegularExpression("\\s"));
  EXPECT_TRUE(solution.contains("Infix:" + QString::fromStdString(infix) + "Postfix:"));
}

// The words of a sheet of one exercise that are node texts: the ones below
// the instruction (which ends in "Wert.") and above "Präfix:", from the top.
std::vector<TPdfWord> NodeWords(const std::vector<TPdfWord>& words) {
  const auto find = [&words](const char* text) {
    return *std::find_if(words.begin(), words.end(),
                         [text](const TPdfWord& word) { return word.text == text; });
  };
  const qreal top = find("Wert.").box.bottom();
  const qreal bottom = find("Präfix:").box.top();
  std::vector<TPdfWord> nodes;
  for (const TPdfWord& word : words)
    if (word.box.top() > top && word.box.bottom() < bottom) nodes.push_back(word);
  std::stable_sort(nodes.begin(), nodes.end(), [](const TPdfWord& a, const TPdfWord& b) {
    return a.box.top() < b.box.top() - 1;
  });
  return nodes;
}

TEST_F(Sheets, NodeTextsAreAtLeastTheSheetsElevenPointsAndLevelsStandApart) {
  // How many levels hold operands, one below the other.
  const struct {
    const char* term;
    int operandLevels;
  } cases[] = {{"*+12-34", 1}, {"+1+2+3+45", 4}, {"-9^a/bc", 3}};
  for (const auto& [term, operandLevels] : cases) {
    SCOPED_TRACE(term);
    owned.clear();
    trees.clear();
    Add(term);
    options.answers = TSheetAnswers::Blank;
    const QString file = folder.filePath("blatt.pdf");
    ASSERT_TRUE(WriteSheetsPdf(file, trees, options).written);
    const std::vector<TPdfWord> words = PdfWords(file);
    // pdftotext's boxes are as high as the font's ascent and descent: the
    // label "Name:" is set in the sheet's 11 pt.
    const auto name = std::find_if(words.begin(), words.end(),
                                   [](const TPdfWord& word) { return word.text == "Name:"; });
    ASSERT_NE(name, words.end());
    const qreal elevenPoints = name->box.height();
    EXPECT_NEAR(elevenPoints, 11 * 1.117, 0.2) << "Liberation Sans: ascent and descent";
    const std::vector<TPdfWord> nodes = NodeWords(words);
    ASSERT_EQ(nodes.size(), std::string(term).size());
    std::vector<qreal> middles;
    for (const TPdfWord& node : nodes) {
      EXPECT_GE(node.box.height(), elevenPoints - 0.01) << node.text.toStdString();
      // An operator's box is that of its enlarged glyph, placed by its ink.
      if (node.text.size() != 1 || !node.text[0].isLetterOrNumber()) continue;
      const qreal middle = node.box.center().y();
      if (middles.empty() || middle > middles.back() + 1) middles.push_back(middle);
    }
    // Not squashed: from one level to the next, three lines of node text.
    ASSERT_EQ(int(middles.size()), operandLevels);
    for (std::size_t i = 1; i < middles.size(); ++i)
      EXPECT_GE(middles[i] - middles[i - 1], 2.9 * elevenPoints) << i;
  }
}

TEST_F(Sheets, NoExercisesGiveOneHeaderPage) {
  const QStringList pages = Pages(options);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(Words(pages[0]), "Zelkor 22.12.2026 Seite 1 von 1");
}

TEST_F(Sheets, TheEmptyTreeIsAnExerciseLikeAnyOther) {
  Add("");
  Add("1");
  const QString page = Words(Pages(options).join(' '));
  EXPECT_TRUE(page.contains("Aufgabe 1 Präfix: Infix: Postfix: Wert: 0")) << page.toStdString();
}

// A node may hold any character of code page 1252; every row writes it as
// itself.
TEST_F(Sheets, AnswersKeepTheCharactersBeyondAscii) {
  Add("+\xE4\xF6");
  const QString page = Words(Pages(options).join(' '));
  EXPECT_TRUE(page.contains(QString::fromUtf8("Präfix: +äö Infix: ä+ö Postfix: äö+")))
      << page.toStdString();
}

TEST_F(Sheets, ASheetThatCannotBeWrittenLeavesNoFile) {
  Add("1");
  ASSERT_TRUE(QDir(folder.path()).mkdir("ordner.pdf"));
  for (const QString name : {"ordner.pdf", "ordner.pdf/../fehlt/blatt.pdf"}) {
    const TWriteResult result = WriteSheetsPdf(folder.filePath(name), trees, options);
    EXPECT_FALSE(result.written) << name.toStdString();
    EXPECT_FALSE(result.reason.isEmpty());
  }
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList({"ordner.pdf"}));
}

// Makes the tree of "+12" for every exercise anew, each time it is asked
// for, and counts how many of them are alive at once.
class TCountingExercises {
 public:
  explicit TCountingExercises(int count) : count_(count) {}

  TSheetExercises Exercises() {
    return [this](const std::function<void(const TBinBaum*)>& each) {
      for (int i = 0; i < count_; ++i) {
        auto plus = std::make_unique<TCountedNode>('+', released_);
        SetLeft(*plus, std::make_unique<TCountedNode>('1', released_));
        SetRight(*plus, std::make_unique<TCountedNode>('2', released_));
        made_ += NodesATree;
        mostAlive_ = std::max(mostAlive_, Alive());
        each(plus.get());
      }
    };
  }
  int MostAlive() const { return mostAlive_; }
  int Alive() const { return (made_ - released_) / NodesATree; }

 private:
  static constexpr int NodesATree = 3;
  int count_;
  int made_ = 0;
  int released_ = 0;
  int mostAlive_ = 0;
};

TEST_F(Sheets, ExercisesMadeOneAtATimeGiveTheSameSheets) {
  for (const int count : {0, 1, 2, 7}) {
    SCOPED_TRACE(count);
    owned.clear();
    trees.clear();
    for (int i = 0; i < count; ++i) Add("+12");
    options.exercisesPerPage = 3;
    const QString fromSpan = Pages(options).join(u'\f');
    TCountingExercises exercises(count);
    const QString file = folder.filePath("quelle.pdf");
    const TWriteResult result = WriteSheetsPdf(file, exercises.Exercises(), options);
    ASSERT_TRUE(result.written) << result.reason.toStdString();
    QStringList pages = PdfText(file).split(u'\f');
    pages.removeLast();
    EXPECT_EQ(pages.join(u'\f'), fromSpan);
    EXPECT_LE(exercises.MostAlive(), 1) << "a tree is needed only while it is measured or drawn";
    EXPECT_EQ(exercises.Alive(), 0);
  }
}

}  // namespace
