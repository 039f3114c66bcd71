#include "platform/sheet_layout.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "notation/preorder_reader.h"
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
  TSheetOptions options{.date = QDate(2026, 12, 22)};
};

TEST_F(Sheets, ASolutionSheetShowsTheTreeTheThreeNotationsAndTheValue) {
  Add("*+12-34");
  const QStringList pages = Pages(options);
  ASSERT_EQ(pages.size(), 1);
  const QString page = Words(pages[0]);
  for (const QString expected : {"Zelkor", "22.12.2026", "Präfix: *+12-34", "Infix: 1+2*3-4",
                                 "Postfix: 12+34-*", "Wert: -3"}) {
    EXPECT_TRUE(page.contains(expected)) << expected.toStdString() << " missing in\n"
                                         << pages[0].toStdString();
  }
  EXPECT_FALSE(page.contains("Aufgabe")) << "one exercise needs no number";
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
  for (const QString answer : {"*+12-34", "1+2*3-4", "12+34-*", "-3"}) {
    EXPECT_FALSE(page.contains(answer)) << answer.toStdString();
  }
  EXPECT_TRUE(page.contains("22.12.2026"));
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

TEST_F(Sheets, NoExercisesGiveOneHeaderPage) {
  const QStringList pages = Pages(options);
  ASSERT_EQ(pages.size(), 1);
  EXPECT_EQ(Words(pages[0]), "Zelkor 22.12.2026");
}

TEST_F(Sheets, TheEmptyTreeIsAnExerciseLikeAnyOther) {
  Add("");
  Add("1");
  const QString page = Words(Pages(options).join(' '));
  EXPECT_TRUE(page.contains("Aufgabe 1 Präfix: Infix: Postfix: Wert: 0")) << page.toStdString();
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

// Makes the tree of "+12" again and again, one at a time, and counts how
// many of them are alive at once.
class TCountingSource : public TExerciseSource {
 public:
  explicit TCountingSource(int count, bool complete = true) : left_(count), complete_(complete) {}

  bool Next(std::unique_ptr<TBinBaum>& tree) override {
    if (left_ == 0) return false;
    --left_;
    auto plus = std::make_unique<TCountedNode>('+', released_);
    SetLeft(*plus, std::make_unique<TCountedNode>('1', released_));
    SetRight(*plus, std::make_unique<TCountedNode>('2', released_));
    tree = std::move(plus);
    made_ += NodesATree;
    mostAlive_ = std::max(mostAlive_, Alive());
    return true;
  }
  bool Complete() const override { return complete_; }
  int MostAlive() const { return mostAlive_; }
  int Alive() const { return (made_ - released_) / NodesATree; }

 private:
  static constexpr int NodesATree = 3;
  int left_;
  bool complete_;
  int made_ = 0;
  int released_ = 0;
  int mostAlive_ = 0;
};

TEST_F(Sheets, ASourceGivesTheSameSheetsWithTwoTreesAliveAtMost) {
  for (const int count : {0, 1, 2, 7}) {
    SCOPED_TRACE(count);
    owned.clear();
    trees.clear();
    for (int i = 0; i < count; ++i) Add("+12");
    options.exercisesPerPage = 3;
    const QString fromSpan = Pages(options).join(u'\f');
    TCountingSource source(count);
    const QString file = folder.filePath("quelle.pdf");
    const TWriteResult result = WriteSheetsPdf(file, source, options);
    ASSERT_TRUE(result.written) << result.reason.toStdString();
    QStringList pages = PdfText(file).split(u'\f');
    pages.removeLast();
    EXPECT_EQ(pages.join(u'\f'), fromSpan) << "numbered only from two exercises on";
    EXPECT_LE(source.MostAlive(), 2);
    EXPECT_EQ(source.Alive(), 0);
  }
}

TEST_F(Sheets, ASourceThatIsNotCompleteWritesNoSheet) {
  TCountingSource source(4, false);
  const TWriteResult result = WriteSheetsPdf(folder.filePath("blatt.pdf"), source, options);
  EXPECT_FALSE(result.written);
  EXPECT_FALSE(QFile::exists(folder.filePath("blatt.pdf")));
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
