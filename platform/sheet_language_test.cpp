/*
 * Writes worksheets, exercise sheets and result sheets as PDF files in German and in English,
 * reads their words back and compares them with the phrases expected in that language. A second
 * check looks for texts in the other language, after taking out those the core writes alike in
 * both. The fixture sets the global language before each test and goes back to German after it.
 * The reasons given for files that are not written are compared in the same way.
 */
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "notation/preorder_reader.h"
#include "platform/atomic_file.h"
#include "platform/exercise_sheet.h"
#include "platform/practice_result_sheet.h"
#include "platform/sheet_layout.h"
#include "platform/tree_picture.h"
#include "practice/exercise.h"
#include "practice/exercise_code.h"
#include "testsupport/language_check.h"
#include "testsupport/pdf_text.h"

namespace {

using zelkor::Language;

// What the core writes on an Aufgaben sheet of `series`, in the current
// language: the tasks' sentences and the solutions.
QStringList CoreTexts(const std::vector<Exercise>& series) {
  // The result holds two entries for each exercise, the task and then the solution, so lists made
  // in two languages can be compared index by index.
  QStringList texts;
  for (const Exercise& exercise : series) {
    // The texts in `exercise` were written when it was made, so it is made anew in the current
    // language. Exercise 3 is got by making the first three of its series and taking the last. The
    // code has to parse and the number has to be at least 1.
    const std::vector<Exercise> again = MakeSeries(*ParseCode(exercise.code), exercise.number);
    texts << QString::fromStdString(again.back().task)
          << QString::fromStdString(again.back().solution);
  }
  return texts;
}

// Of those, the ones the core writes alike in both languages: the sheet only
// passes them on, and their English is the core's business.
QStringList TextsTheCoreKeeps(const std::vector<Exercise>& series) {
  // The language is global, so it is switched for the two lists and then put back; the rest of the
  // calling test still runs in its own.
  const Language current = zelkor::CurrentLanguage();
  zelkor::SetLanguage(Language::German);
  const QStringList german = CoreTexts(series);
  zelkor::SetLanguage(Language::English);
  const QStringList english = CoreTexts(series);
  zelkor::SetLanguage(current);
  QStringList same;
  // Both lists come from the same series in the same order, so equal indices mean the same text.
  // Empty ones are left out, as there is nothing to cut from the sheet for them.
  for (qsizetype i = 0; i < german.size(); ++i)
    if (german[i] == english[i] && !german[i].isEmpty()) same << german[i];
  // Longest first, for the replacing in ExpectOneLanguage: if "1+2" were cut out before "(1+2)*3",
  // the longer text would no longer be found.
  std::sort(same.begin(), same.end(),
            [](const QString& a, const QString& b) { return a.size() > b.size(); });
  return same;
}

// Runs each test once for each language. Expected phrases are chosen by the test's parameter
// through Say, not by the global language, so a sheet that ignored the setting would be noticed.
class SheetLanguage : public ::testing::TestWithParam<Language> {
 protected:
  // The language alone, without Qt's translators: the command line writes
  // sheets, pictures and files without them.
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    zelkor::SetLanguage(GetParam());
  }
  // Tests that run later in the same process and set no language expect German texts.
  void TearDown() override { zelkor::SetLanguage(Language::German); }

  bool English() const { return GetParam() == Language::English; }
  // `german` or `english`, in the language of the run.
  QString Say(const char* german, const char* english) const {
    return QString::fromUtf8(English() ? english : german);
  }

  // The words of a PDF, one space between each.
  static QString Words(const QString& file) { return PdfText(file).simplified(); }

  void ExpectOneLanguage(QString text, const QStringList& kept = {}) const {
    // `text` is a copy, so cutting it leaves the caller's words whole. The kept texts are
    // simplified because the words of the PDF are, and a blank takes their place so that the words
    // on either side do not run together.
    for (const QString& core : kept) text.replace(core.simplified(), QStringLiteral(" "));
    const QStringList wrong = TextsInOtherLanguage({text}, GetParam());
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
  }

  // Made anew for each test and deleted with the fixture, along with the files written into it.
  QTemporaryDir folder;
  // Fixed, so the header can be compared word for word; a day above 12 cannot be confused with the
  // month.
  const QDate date{2026, 12, 24};
};

TEST_P(SheetLanguage, AWorksheetOfTermsAndItsSolutionSheet) {
  // The term (1+2)*3 in prefix notation.
  TermText text("*+123");
  const std::unique_ptr<TBinBaum> tree = ReadPreorder(text);
  // The same tree twice, because exercises are numbered, and the instruction speaks of each term,
  // only when there is more than one. The pointers are borrowed from `tree`. With the default of
  // one exercise a page this makes two pages.
  const std::vector<const TBinBaum*> trees{tree.get(), tree.get()};
  for (const TSheetAnswers answers : {TSheetAnswers::Blank, TSheetAnswers::Filled}) {
    const QString file = folder.filePath("terme.pdf");
    TSheetOptions options;
    options.answers = answers;
    options.date = date;
    const TWriteResult result = WriteSheetsPdf(file, trees, options);
    ASSERT_TRUE(result.written) << result.reason.toStdString();
    const QString words = Words(file);
    // The trace prints the whole sheet when one of the checks below fails.
    SCOPED_TRACE(words.toStdString());
    EXPECT_TRUE(words.startsWith(Say("Zelkor 24.12.2026", "Zelkor 24 December 2026")));
    // One exercise a page.
    EXPECT_TRUE(words.contains(Say("Seite 2 von 2", "Page 2 of 2")));
    EXPECT_TRUE(words.contains(Say("Aufgabe 2", "Exercise 2")));
    for (const char* label :
         {English() ? "Prefix:" : "Präfix:", "Infix:", "Postfix:", English() ? "Value:" : "Wert:"})
      EXPECT_TRUE(words.contains(QString::fromUtf8(label))) << label;
    if (answers == TSheetAnswers::Blank) {
      EXPECT_TRUE(words.contains(Say("Name: Klasse: Datum:", "Name: Class: Date:")));
      EXPECT_TRUE(words.contains(Say(
          "Schreibe jeden Term in Präfix-, Infix- und Postfix-Notation und berechne seinen Wert.",
          "Write each term in prefix, infix and postfix notation and work out its value.")));
    } else {
      EXPECT_TRUE(words.contains(Say("Lösungsblatt", "Answer sheet")));
      EXPECT_TRUE(words.contains(
          Say("Lösungen: jeder Term in Präfix-, Infix- und Postfix-Notation und sein Wert.",
              "Solutions: each term in prefix, infix and postfix notation, with its value.")));
    }
    ExpectOneLanguage(words);
  }
}

TEST_P(SheetLanguage, AnAufgabenSheetAndItsSolutions) {
  // Level 2 without a fixed kind, which the sheet's heading calls mixed.
  const std::vector<Exercise> series = MakeSeries({2, std::nullopt, 5}, 6);
  for (const bool solutions : {false, true}) {
    const QString file = folder.filePath("aufgaben.pdf");
    const TWriteResult result = WriteExerciseSheetsPdf(
        file, series, TExerciseSheetOptions{.solutions = solutions, .date = date, .title = {}});
    ASSERT_TRUE(result.written) << result.reason.toStdString();
    const QString words = Words(file);
    SCOPED_TRACE(words.toStdString());
    EXPECT_TRUE(
        words.contains(Say("Aufgabencode: %1 Stufe 2, gemischt", "Exercise code: %1 Level 2, mixed")
                           .arg(QString::fromStdString(series[0].code))));
    // The task is simplified like the words of the PDF, so a line break on paper does not matter.
    EXPECT_TRUE(words.contains(Say("Aufgabe 1: ", "Exercise 1: ") +
                               QString::fromStdString(series[0].task).simplified()));
    // One answer line for each exercise on both kinds of sheet. The colon matters: the
    // instructions also contain the word "Antwort", but without one.
    EXPECT_EQ(words.count(Say("Antwort:", "Answer:")), int(series.size()));
    if (solutions) {
      EXPECT_TRUE(words.contains(Say("Lösungsblatt", "Answer sheet")));
      EXPECT_TRUE(words.contains(Say("Lösungen: jede Aufgabe mit ihrer Antwort.",
                                     "Solutions: every exercise with its answer.")));
    } else {
      EXPECT_TRUE(words.contains(Say("Name: Klasse: Datum:", "Name: Class: Date:")));
      EXPECT_TRUE(words.contains(Say("Löse jede Aufgabe und schreibe die Antwort auf ihre Linie.",
                                     "Solve each exercise and write your answer on its line.")));
    }
    // Tasks and solutions the core writes alike in both languages would otherwise be reported on
    // the English sheet.
    ExpectOneLanguage(words, TextsTheCoreKeeps(series));
  }
}

TEST_P(SheetLanguage, APractisedSeriesResultSheet) {
  const std::vector<Exercise> series = MakeSeries({1, ExerciseKind::Auswerten, 2}, 3);
  // One line for each of three outcomes. The lines point into `series`, which must not be changed
  // or destroyed before the sheet is painted.
  const std::vector<TResultLine> lines{
      {&series[0], QString::fromStdString(series[0].solution), TResultOutcome::Right},
      {&series[1], QStringLiteral("12345"), TResultOutcome::Wrong},
      {&series[2], QString(), TResultOutcome::Shown},
  };
  const QString file = folder.filePath("ergebnis.pdf");
  {
    // The block ends the writer's life before the file is read, so the PDF is complete by then.
    QPdfWriter pdf(file);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
    ASSERT_TRUE(PaintResultSheet(pdf, QString::fromStdString(series[0].code), lines, date));
  }
  const QString words = Words(file);
  SCOPED_TRACE(words.toStdString());
  EXPECT_TRUE(words.contains(Say("Ergebnis", "Results")));
  EXPECT_TRUE(words.contains(Say("Aufgabencode: ", "Exercise code: ") +
                             QString::fromStdString(series[0].code)));
  EXPECT_TRUE(words.contains(Say("Name: Klasse: Datum:", "Name: Class: Date:")));
  EXPECT_TRUE(words.contains(Say("— richtig", "— correct")));
  EXPECT_TRUE(words.contains(Say("Antwort: 12345 — falsch", "Answer: 12345 — wrong")));
  EXPECT_TRUE(
      words.contains(Say("Antwort: keine — Lösung gezeigt", "Answer: none — solution shown")));
  EXPECT_TRUE(
      words.contains(Say("Lösung: ", "Solution: ") + QString::fromStdString(series[2].solution)));
  EXPECT_TRUE(words.contains(Say("Seite 1 von 1", "Page 1 of 1")));
  ExpectOneLanguage(words, TextsTheCoreKeeps(series));
}

// The reasons a file or picture is not written, as the error box shows them.
TEST_P(SheetLanguage, TheReasonsAFileIsNotWritten) {
  // Succeeds without writing anything, so the failures below come from the file name alone.
  const auto nothing = [](QIODevice&) { return true; };
  // The folder "fehlt" is not created.
  const QString missing = folder.filePath("fehlt/blatt.pdf");
  // In order: no file name, a folder that does not exist, a name that is already a folder, and a
  // picture with a width of 0, whose reason has to repeat both measures. The results are made
  // here, after SetUp has set the language.
  const struct {
    TWriteResult result;
    QString expected;
  } cases[] = {
      {WriteFileAtomically(TFileName(), nothing),
       Say("Es ist kein Dateiname angegeben.", "No file name was given.")},
      {WriteFileAtomically(missing, nothing),
       Say("Den Ordner „%1“ gibt es nicht.", "The folder “%1” does not exist.")
           .arg(QFileInfo(missing).path())},
      {WriteFileAtomically(folder.path(), nothing),
       Say("Unter diesem Namen gibt es schon einen Ordner.",
           "There is already a folder with this name.")},
      {WriteTreePicture(folder.filePath("leer.png"), TPictureFormat::Png, nullptr, QSize(0, 10),
                        WindowPictureStyle()),
       Say("Ein Bild von 0 × 10 Pixeln ist leer.", "A picture of 0 × 10 pixels is empty.")},
  };
  for (const auto& [result, expected] : cases) {
    EXPECT_FALSE(result.written);
    EXPECT_EQ(result.reason.toStdString(), expected.toStdString());
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, SheetLanguage,
                         ::testing::Values(Language::German, Language::English),
                         [](const ::testing::TestParamInfo<Language>& info) {
                           // Without this function GoogleTest would number the two runs 0 and 1.
                           return info.param == Language::English ? "English" : "German";
                         });

}  // namespace
