#include "platform/exercise_sheet.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "testsupport/pdf_text.h"

namespace {

class ExerciseSheets : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  // The sheets as pdftotext reads them, one entry a page.
  QStringList Pages(const std::vector<Exercise>& series) {
    const QString file = folder.filePath("blatt.pdf");
    const TWriteResult result = WriteExerciseSheetsPdf(file, series, options);
    EXPECT_TRUE(result.written) << result.reason.toStdString();
    QStringList pages = PdfText(file).split(u'\f');
    pages.removeLast();  // after the last form feed
    return pages;
  }

  static QString Words(const QString& text) { return text.simplified(); }
  static QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

  QTemporaryDir folder;
  TExerciseSheetOptions options{.solutions = false, .date = QDate(2026, 12, 24), .title = {}};
};

TEST_F(ExerciseSheets, AWorksheetHasEveryTaskWithItsSentenceTermAndAnswerLine) {
  const std::vector<Exercise> series = MakeSeries({2, std::nullopt, 5}, 8);
  const QStringList pages = Pages(series);
  ASSERT_FALSE(pages.isEmpty());
  const QString all = Words(pages.join(QLatin1Char(' ')));
  EXPECT_TRUE(all.startsWith("Zelkor 24.12.2026")) << all.toStdString();
  EXPECT_TRUE(all.contains("Name:"));
  EXPECT_TRUE(all.contains("Löse jede Aufgabe und schreibe die Antwort auf ihre Linie."));
  EXPECT_TRUE(all.contains("Aufgabencode: " + Text(series[0].code))) << all.toStdString();
  EXPECT_EQ(all.count("Antwort:"), 8);
  for (const Exercise& task : series) {
    SCOPED_TRACE(ExerciseJson(task));
    const QString heading = QStringLiteral("Aufgabe %1: ").arg(task.number) + Text(task.task);
    ASSERT_TRUE(all.contains(heading)) << all.toStdString();
    // What stands between the sentence and the answer line: the term, or the
    // operands of the drawn tree (its operators are drawn as figures).
    const QString shown = all.section(heading, 1).section("Antwort:", 0, 0);
    if (task.kind == ExerciseKind::Ablesen || task.kind == ExerciseKind::Reihenfolge) {
      for (const char node : std::string(task.solution)) {
        if (OperandChars.Contains(static_cast<unsigned char>(node))) {
          EXPECT_TRUE(shown.contains(QLatin1Char(node))) << node;
        }
      }
    } else {
      EXPECT_TRUE(shown.contains(Text(task.term))) << shown.toStdString();
    }
    if (task.asked != Asked::Value) {
      EXPECT_FALSE(all.contains("Antwort: " + Text(task.solution))) << "no answers";
    }
  }
}

TEST_F(ExerciseSheets, TheSolutionSheetFillsInEveryAnswer) {
  const std::vector<Exercise> series = MakeSeries({3, std::nullopt, 77}, 6);
  options.solutions = true;
  const QString all = Words(Pages(series).join(QLatin1Char(' ')));
  EXPECT_TRUE(all.contains("Lösungsblatt"));
  EXPECT_FALSE(all.contains("Name:")) << "the teacher's sheet";
  EXPECT_TRUE(all.contains("Aufgabencode: " + Text(series[0].code)));
  for (const Exercise& task : series)
    EXPECT_TRUE(all.contains("Antwort: " + Text(task.solution))) << ExerciseJson(task);
}

TEST_F(ExerciseSheets, EveryPageHasTheHeaderAndItsNumberAndNoTaskIsSplit) {
  const std::vector<Exercise> series = MakeSeries({4, ExerciseKind::Ablesen, 3}, 12);
  const QStringList pages = Pages(series);
  ASSERT_GT(pages.size(), 2) << "twelve drawn trees need several pages";
  int tasks = 0;
  for (int i = 0; i < pages.size(); ++i) {
    const QString page = Words(pages[i]);
    EXPECT_TRUE(page.contains("Aufgabencode: " + Text(series[0].code) + " Stufe 4, ablesen"))
        << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("Seite %1 von %2").arg(i + 1).arg(pages.size())));
    const auto started = page.count(QRegularExpression(QStringLiteral("Aufgabe \\d+:")));
    EXPECT_GT(started, 0);
    EXPECT_EQ(page.count("Antwort:"), started) << "every task ends on its own page";
    tasks += int(started);
  }
  EXPECT_EQ(tasks, 12);
}

TEST_F(ExerciseSheets, TheSolutionsStandWhereTheTasksStandOnTheWorksheet) {
  const std::vector<Exercise> series = MakeSeries({5, std::nullopt, 8}, 10);
  options.title = QStringLiteral("Klassenarbeit Nr. 2");
  const QStringList blank = Pages(series);
  options.solutions = true;
  const QStringList solved = Pages(series);
  ASSERT_EQ(blank.size(), solved.size());
  const QRegularExpression heading(QStringLiteral("Aufgabe (\\d+):"));
  for (int i = 0; i < blank.size(); ++i) {
    // Each task's number with the line it starts on, as pdftotext lays the
    // page out from the texts' places.
    const auto numbers = [&](const QString& page) {
      QStringList found;
      const QStringList lines = page.split(u'\n');
      for (int line = 0; line < lines.size(); ++line) {
        for (const auto& match : heading.globalMatch(lines[line]))
          found << QStringLiteral("%1@%2").arg(match.captured(1)).arg(line);
      }
      return found;
    };
    EXPECT_EQ(numbers(blank[i]), numbers(solved[i])) << "page " << i + 1;
    for (const QString& page : {blank[i], solved[i]})
      EXPECT_TRUE(Words(page).contains("Klassenarbeit Nr. 2")) << "the title on every page";
  }
}

}  // namespace
