// The Aufgaben of the built `zelkor`, run as a child process with no display,
// as a teacher's script or another program calls it.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <ostream>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "practice/answer_check.h"
#include "practice/exercise.h"
#include "testsupport/case_names.h"
#include "testsupport/pdf_text.h"
#include "testsupport/program_run.h"

namespace {

// Splits at each '\n' and wants the last line ended too: "a\nb\n" gives "a" and "b", empty output
// gives no lines. A tail without its '\n' is recorded as a failure and dropped, but the test goes
// on, as ADD_FAILURE does not return.
std::vector<std::string> Lines(const std::string& out) {
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < out.size();) {
    const std::size_t end = out.find('\n', start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "a last line without its end";
      break;
    }
    lines.push_back(out.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// A line that is no JSON fails the test without stopping it. The object is then empty, so what a
// caller looks up in it reads as an empty string or 0 and fails there as well.
QJsonObject Object(const std::string& line) {
  QJsonParseError error;
  const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(line), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << line;
  return document.object();
}

// The series the core makes for the code of the first line, line by line.
void ExpectTheCoresSeries(const std::vector<std::string>& lines) {
  // An ASSERT here leaves only this helper, not the test that called it.
  ASSERT_FALSE(lines.empty());
  const auto code = ParseCode(Object(lines[0])[QLatin1String("code")].toString().toStdString());
  ASSERT_TRUE(code) << lines[0];
  // The number of tasks is taken from the lines themselves, so a missing or surplus line goes
  // unnoticed here. Callers compare the number of lines with the expected count first.
  const std::vector<Exercise> series = MakeSeries(*code, static_cast<int>(lines.size()));
  for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i], ExerciseJson(series[i]));
}

TEST(PracticeCommandLine, ExercisesAreJsonLinesWithTheMembersInOrder) {
  const TRun run = RunZelkor({"--exercises", "5", "--code", "222227UK"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 5u);
  // One line is pinned in full, so that a change to the core's own JSON is noticed too; the
  // comparison with the core at the end would follow such a change. The raw string needs its
  // delimiter "json" because the term puts )" into the text.
  EXPECT_EQ(
      lines[0],
      R"json({"code":"222227UK","number":1,"level":2,"kind":"umschreiben","notation":"inorder","term":"8*5+(7+7)","asked":"preorder","task":"Schreibe den Infixterm in Preorder-Notation.","solution":"+*85+77"})json");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const QJsonObject task = Object(lines[i]);
    // With the nine names looked up below, a count of nine also rules out any further member.
    EXPECT_EQ(task.keys().size(), 9);
    EXPECT_EQ(task[QLatin1String("code")].toString(), QStringLiteral("222227UK"));
    EXPECT_EQ(task[QLatin1String("number")].toInt(), static_cast<int>(i) + 1);
    // The members in the order listed, as a reader of the raw line meets them.
    std::size_t at = 0;
    for (const char* member :
         {"code", "number", "level", "kind", "notation", "term", "asked", "task", "solution"}) {
      // Each search starts where the previous member was found, so a member that comes too early
      // in the line is not found. Quotes and colon belong to the pattern, which keeps a value such
      // as "preorder" from matching. After a miss `at` is npos, and the members after it fail too.
      const std::size_t found = lines[i].find("\"" + std::string(member) + "\":", at);
      EXPECT_NE(found, std::string::npos) << member;
      at = found;
    }
  }
  ExpectTheCoresSeries(lines);
}

// One call and the series it must give. `level` and `kind` are what the printed code has to decode
// to, whether they came from options, from defaults or from --code.
struct SeriesCase {
  std::vector<std::string> arguments;
  std::size_t count;
  int level;
  const char* kind;  // of the series' code
  const char* why = "";
};

// Both spellings of a value occur, "--level 5" and "--level=1". The rows with --code give no level
// or kind, so the expected ones are those the code itself carries. 1000 is the largest count
// accepted; 1001 stands among the usage errors.
const SeriesCase kSeries[] = {
    {{"--exercises", "3"}, 3, 2, "gemischt", "level 2 and mixed by default"},
    {{"--exercises", "4", "--level", "5", "--kind", "reihenfolge"}, 4, 5, "reihenfolge"},
    {{"--exercises=2", "--level=1", "--kind=auswerten"}, 2, 1, "auswerten"},
    {{"--exercises", "1", "--kind", "gemischt"}, 1, 2, "gemischt"},
    {{"--exercises", "1000", "--level", "4"}, 1000, 4, "gemischt", "the most"},
    {{"--exercises", "2", "--code", "222cd6tz"}, 2, 1, "gemischt", "a code in lower case"},
    {{"--code", "222CD6YG", "--exercises", "6"}, 6, 2, "gemischt", "the code first"},
};

// GoogleTest finds this overload through the namespace of the type and uses it to show the
// parameter of a failed case; without it the raw bytes of the struct would be printed.
void PrintTo(const SeriesCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.arguments) << " " << c.why;
}

class LevelKindAndCodeChooseTheSeries : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(LevelKindAndCodeChooseTheSeries, OfTheArguments) {
  const SeriesCase& c = GetParam();
  const TRun run = RunZelkor(c.arguments);
  EXPECT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  // Fatal, because lines[0] is read next.
  ASSERT_EQ(lines.size(), c.count);
  const auto code = ParseCode(Object(lines[0])[QLatin1String("code")].toString().toStdString());
  ASSERT_TRUE(code);
  // Level and kind are read back from the code, which shows that the code alone is enough to
  // describe the series.
  EXPECT_EQ(code->level, c.level);
  EXPECT_EQ(KindName(code->kind), c.kind);
  for (const std::string& line : lines) {
    EXPECT_EQ(Object(line)[QLatin1String("level")].toInt(), c.level);
    // A mixed series is left out: "gemischt" describes the series, and its tasks are not required
    // to carry that word as their kind.
    if (std::string(c.kind) != "gemischt") {
      EXPECT_EQ(Object(line)[QLatin1String("kind")].toString().toStdString(), c.kind);
    }
  }
  // This holds for newly drawn series as well: the code in the first line must be enough to make
  // the same tasks again in another process.
  ExpectTheCoresSeries(lines);
}

INSTANTIATE_TEST_SUITE_P(PracticeCommandLine, LevelKindAndCodeChooseTheSeries,
                         ::testing::ValuesIn(kSeries), [](const auto& info) {
                           // GoogleTest accepts only unique names of letters, digits and
                           // underscores, while the arguments hold dashes, dots and spaces. The
                           // joined text therefore goes through ProseName together with the index.
                           std::string all;
                           for (const std::string& argument : info.param.arguments)
                             all += argument + " ";
                           return ProseName(info.index, all);
                         });

// Both calls use the same default level and kind, so the codes can differ only in what was drawn.
// at(0) throws on empty output, which GoogleTest reports as a failure, where [0] would be
// undefined.
TEST(PracticeCommandLine, WithoutACodeEachCallDrawsANewSeries) {
  const TRun first = RunZelkor({"--exercises", "1"});
  const TRun second = RunZelkor({"--exercises", "1"});
  EXPECT_NE(Object(Lines(first.out).at(0))[QLatin1String("code")],
            Object(Lines(second.out).at(0))[QLatin1String("code")]);
}

// An answer to one task and the exit status it must give: 0 when right, 3 when wrong.
struct AnswerCase {
  const char* code;
  int number;
  std::string answer;
  int status;
  const char* why = "";
};

// The first task of 222227UK is 8*5+(7+7), in preorder +*85+77; the code may be in lower case and
// the answer spaced. For 22222J3R the 16-bit result -429 is the right one. 784 would itself fit
// into 16 bits, so the two part at an intermediate result. In the last rows ((7/5)+5)*8 only adds
// parentheses, while 7/5+5*8 multiplies just the 5 by 8 and is another term.
const AnswerCase kAnswers[] = {
    {"222227UK", 1, "+*85+77", 0},
    {"222227uk", 1, " + * 8 5 + 7 7 ", 0, "spaces in the answer"},
    {"222227UK", 1, "8*5+(7+7)", 3, "the infix term for the preorder one"},
    {"222227UK", 1, "", 3, "an empty answer"},
    {"222227UK", 3, "96-6-", 0, "the third task"},
    {"22222J3R", 1, "-429", 0, "a value that starts with a dash"},
    {"22222J3R", 1, "\u2212429", 0, "the minus sign U+2212"},
    {"22222J3R", 1, "784", 3, "the exact value, not the 16-bit one"},
    {"222CD6YG", 4, "((7/5)+5)*8", 0, "superfluous parentheses"},
    {"222CD6YG", 4, "7/5+5*8", 3, "missing parentheses"},
};

// PrintToString puts the answer in quotes, so that an empty one or one with spaces at its ends can
// be recognised.
void PrintTo(const AnswerCase& c, std::ostream* out) {
  *out << c.code << " " << c.number << " " << ::testing::PrintToString(c.answer) << " " << c.why;
}

class AnAnswerIsCheckedWithTheCoresVerdictAndExplanation
    : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnAnswerIsCheckedWithTheCoresVerdictAndExplanation, OfTheTask) {
  const AnswerCase& c = GetParam();
  // The answer is an argument of its own after --answer, so "-429" also tests that a leading dash
  // is not read as an option.
  const TRun run =
      RunZelkor({"--code", c.code, "--number", std::to_string(c.number), "--answer", c.answer});
  EXPECT_EQ(run.status, c.status) << run.err;
  EXPECT_EQ(run.err, "");
  // ParseCode's result is dereferenced unchecked: every code in kAnswers must be a valid one.
  const Exercise task = MakeExercise(*ParseCode(c.code), c.number);
  EXPECT_EQ(run.out, AnswerCheckText(CheckAnswer(task, c.answer)));
  // The comparison above takes the verdict from the core, so it would agree with a wrong one. This
  // line and the status tie the verdict to the table.
  EXPECT_TRUE(run.out.starts_with(c.status == 0 ? "Richtig.\n" : "Falsch.\n")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(PracticeCommandLine, AnAnswerIsCheckedWithTheCoresVerdictAndExplanation,
                         ::testing::ValuesIn(kAnswers), [](const auto& info) {
                           return CaseName(info.index, std::string(info.param.code) + "_" +
                                                           std::to_string(info.param.number) + "_" +
                                                           info.param.answer);
                         });

TEST(PracticeCommandLine, AWrongValueNamesTheExactOneBesideThe16BitOne) {
  const TRun equals = RunZelkor({"--code", "22222J3R", "--number=1", "--answer=784"});
  EXPECT_EQ(equals.status, 3);
  // The minus sign in the explanation is U+2212, so a search for "-429" with an ASCII hyphen would
  // find nothing.
  EXPECT_NE(equals.out.find("Mathematisch richtig: 784. Zelkor rechnet in 16 Bit: \u2212429."),
            std::string::npos)
      << equals.out;
}

// The core's sentences, the verdict and the tasks, come in the language of
// the call: it is set before any of them is written.
TEST(PracticeCommandLine, TheVerdictAndTheTasksSpeakTheLanguageOfTheCall) {
  const ExerciseCode code = *ParseCode("222227UK");
  for (const zelkor::Language language : {zelkor::Language::English, zelkor::Language::German}) {
    const std::string name(zelkor::LanguageCode(language));
    SCOPED_TRACE(name);
    // The language is a setting of this process. The exercises are made under it too, not only the
    // verdict, since their JSON holds the task's sentence.
    zelkor::SetLanguage(language);
    const std::string verdict = AnswerCheckText(CheckAnswer(MakeExercise(code, 1), "8*5+(7+7)"));
    std::string tasks;
    for (const Exercise& exercise : MakeSeries(code, 2)) tasks += ExerciseJson(exercise) + '\n';
    // Set back before the child runs, so that the child's language comes from --language, and so
    // that later tests, which expect German such as "Falsch.", do not inherit English.
    zelkor::SetLanguage(zelkor::Language::German);
    // --language stands first here, and last with "=" in the call below: its place among the
    // options must not matter.
    const TRun answer = RunZelkor(
        {"--language", name, "--code", "222227UK", "--number", "1", "--answer", "8*5+(7+7)"});
    EXPECT_EQ(answer.status, 3);
    EXPECT_EQ(answer.out, verdict);
    EXPECT_EQ(RunZelkor({"--exercises", "2", "--code", "222227UK", "--language=" + name}).out,
              tasks);
  }
}

// `problem` need only be a part of the first error line, so a row can pin the piece that tells its
// error from the others.
struct UsageCase {
  std::vector<std::string> arguments;
  const char* problem;
};

// The limits are tested from outside: 0 and 1001 for a count or a task number, 0 and 6 for a
// level. "+5" is refused although it is a number, and a repeated option even when both values are
// equal. Kinds are case-sensitive, unlike codes. 222227UL changes one character of a valid code
// and 222227KU swaps two; neither may pass as another series.
const UsageCase kUsageErrors[] = {
    {{"--exercises"}, "Der Option --exercises fehlt ihr Wert N"},
    {{"--exercises", "0"}, "Ungültige Anzahl „0“ für --exercises"},
    {{"--exercises", "1001"}, "Ungültige Anzahl „1001“"},
    {{"--exercises", "drei"}, "Ungültige Anzahl „drei“"},
    {{"--exercises", "+5"}, "Ungültige Anzahl „+5“"},
    {{"--exercises", "3", "--exercises", "4"}, "Die Option --exercises steht mehrmals da"},
    {{"--exercises", "3", "--level", "0"}, "Ungültige Stufe „0“ für --level"},
    {{"--exercises", "3", "--level", "6"}, "Ungültige Stufe „6“"},
    {{"--exercises", "3", "--kind", "Umschreiben"}, "Unbekannte Art „Umschreiben“ für --kind"},
    {{"--exercises", "3", "--kind", "alles"}, "möglich sind umschreiben, ablesen"},
    {{"--exercises", "3", "--code", "222227UK", "--level", "2"},
     "--code nennt Stufe und Art der Serie schon"},
    {{"--exercises", "3", "--code", "222227UK", "--kind", "ablesen"}, "--code nennt Stufe"},
    {{"--exercises", "3", "--code", "222227UL"}, "Unbekannter Aufgabencode „222227UL“"},
    {
        {"--exercises", "3", "--code", "222227KU"},
        "Unbekannter Aufgabencode",
    },
    {{"--exercises", "3", "--code", "222227UK", "--code", "222227UK"}, "--code steht mehrmals"},
    {{"--level", "3"}, "--level gilt nur mit --exercises"},
    {{"--kind", "ablesen"}, "--kind gilt nur mit --exercises"},
    {{"--code", "222227UK", "--number", "1", "--answer", "1", "--level", "3"},
     "--level gilt nur mit --exercises"},
    {{"--exercises", "3", "--number", "1"}, "--number und --answer gehen nicht mit --exercises"},
    {{"--exercises", "3", "--answer", "1"}, "--number und --answer gehen nicht mit --exercises"},
    {{"--exercises", "3", "--inorder", "1+2"}, "--exercises geht nicht mit --inorder zusammen"},
    {{"--exercises", "3", "--print", "value"}, "--exercises geht nicht mit --print zusammen"},
    {{"--exercises", "3", "--picture", "b.png"}, "--exercises geht nicht mit --picture"},
    {{"--exercises", "3", "--steps-json"}, "--exercises geht nicht mit --steps-json"},
    {{"--exercises", "3", "--worksheet", "blatt.png"}, "der Name endet auf .pdf"},
    {{"--exercises", "3", "--solutions"}, "--solutions gilt nur mit --worksheet"},
    {{"--exercises", "3", "--title", "Test"}, "--title gilt nur mit --worksheet"},
    {{"--code", "222227UK", "--number", "1", "--answer", "1", "--title", "Test"},
     "--answer geht nicht mit --title zusammen"},
    {{"--code", "222227UK"}, "Zum Prüfen einer Antwort gehören --code CODE, --number I"},
    {{"--code", "222227UK", "--number", "1"}, "Zum Prüfen einer Antwort gehören"},
    {{"--code", "222227UK", "--answer", "1"}, "Zum Prüfen einer Antwort gehören"},
    {{"--number", "1", "--answer", "1"}, "Zum Prüfen einer Antwort gehören"},
    {{"--code", "222227UK", "--number", "0", "--answer", "1"}, "Ungültige Nummer „0“"},
    {{"--code", "222227UK", "--number", "1001", "--answer", "1"}, "Ungültige Nummer „1001“"},
    {{"--code", "222227UK", "--number", "eins", "--answer", "1"}, "Ungültige Nummer „eins“"},
    {{"--code", "FALSCH22", "--number", "1", "--answer", "1"}, "Unbekannter Aufgabencode"},
    {{"--code", "222227UK", "--number", "1", "--answer", "1", "--inorder", "1"},
     "--answer geht nicht mit --inorder zusammen"},
    {{"--code", "222227UK", "--number", "1", "--answer", "1", "--worksheet", "b.pdf"},
     "--answer geht nicht mit --worksheet zusammen"},
    {{"--code", "222227UK", "--number", "1", "--answer", "1", "--answer", "2"},
     "--answer steht mehrmals"},
};

void PrintTo(const UsageCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.arguments);
}

class PracticeUsageErrorsNameTheProblemAndPointToTheHelp
    : public ::testing::TestWithParam<UsageCase> {};

TEST_P(PracticeUsageErrorsNameTheProblemAndPointToTheHelp, OfTheArguments) {
  const UsageCase& c = GetParam();
  const TRun run = RunZelkor(c.arguments);
  EXPECT_EQ(run.status, 2);
  // Nothing may reach standard output, where a calling script would take it for tasks.
  EXPECT_EQ(run.out, "");
  const std::size_t lineEnd = run.err.find('\n');
  // Fatal, because npos + 1 is 0 and the last check would then compare the whole text.
  ASSERT_NE(lineEnd, std::string::npos);
  EXPECT_TRUE(run.err.starts_with("zelkor: ")) << run.err;
  EXPECT_NE(run.err.substr(0, lineEnd).find(c.problem), std::string::npos) << run.err;
  // Compares all that follows the first line, so a third line would fail as well.
  EXPECT_EQ(run.err.substr(lineEnd + 1), "Hilfe: zelkor --help\n");
}

INSTANTIATE_TEST_SUITE_P(PracticeCommandLine, PracticeUsageErrorsNameTheProblemAndPointToTheHelp,
                         ::testing::ValuesIn(kUsageErrors), [](const auto& info) {
                           std::string all;
                           for (const std::string& argument : info.param.arguments)
                             all += argument + " ";
                           return ProseName(info.index, all);
                         });

TEST(PracticeCommandLine, TheWorksheetOfASeriesAndItsSolutions) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const std::string sheet = folder.filePath(QStringLiteral("blatt.pdf")).toStdString();
  const std::string solved = folder.filePath(QStringLiteral("loesung.pdf")).toStdString();
  const TRun blank = RunZelkor({"--exercises", "6", "--code", "222CD6YG", "--worksheet", sheet});
  EXPECT_EQ(blank.status, 0) << blank.err;
  EXPECT_EQ(blank.out, "") << "the sheet instead of the lines";
  EXPECT_EQ(blank.err, "");
  const TRun full = RunZelkor({"--exercises", "6", "--code", "222CD6YG", "--worksheet", solved,
                               "--solutions", "--title", "Übung 3"});
  EXPECT_EQ(full.status, 0) << full.err;
  // simplified() turns each run of white space into one space, so a heading that the page breaks
  // over two lines is still found.
  const QString blankText = PdfText(QString::fromStdString(sheet)).simplified();
  const QString solvedText = PdfText(QString::fromStdString(solved)).simplified();
  for (const QString& text : {blankText, solvedText}) {
    EXPECT_TRUE(text.contains(QStringLiteral("Aufgabencode: 222CD6YG"))) << text.toStdString();
    // The blank sheet has the label for each task too, only without the solution after it.
    EXPECT_EQ(text.count(QStringLiteral("Antwort:")), 6);
  }
  EXPECT_TRUE(solvedText.contains(QStringLiteral("Übung 3")));
  EXPECT_FALSE(blankText.contains(QStringLiteral("Übung 3")));
  for (const Exercise& task : MakeSeries(*ParseCode("222CD6YG"), 6)) {
    const QString heading =
        QStringLiteral("Aufgabe %1: ").arg(task.number) + QString::fromStdString(task.task);
    EXPECT_TRUE(blankText.contains(heading)) << heading.toStdString();
    // The label is part of the search because a short solution could also occur inside a term on
    // the blank sheet.
    const QString answer = QStringLiteral("Antwort: ") + QString::fromStdString(task.solution);
    EXPECT_TRUE(solvedText.contains(answer)) << answer.toStdString();
    EXPECT_FALSE(blankText.contains(answer)) << answer.toStdString();
  }

  // Without a code the sheet names the new series it was made of.
  const TRun drawn = RunZelkor({"--exercises", "2", "--level", "3", "--worksheet", sheet});
  EXPECT_EQ(drawn.status, 0) << drawn.err;
  const QString drawnText = PdfText(QString::fromStdString(sheet));
  const QRegularExpressionMatch code =
      QRegularExpression(QStringLiteral("Aufgabencode: (\\S+)")).match(drawnText);
  ASSERT_TRUE(code.hasMatch()) << drawnText.toStdString();
  const auto series = ParseCode(code.captured(1).toStdString());
  ASSERT_TRUE(series);
  EXPECT_EQ(series->level, 3);

  // The folder "fehlt" is never created, so the file cannot be opened. The message must name the
  // path; the reason after it is left open.
  const std::string missing = folder.filePath(QStringLiteral("fehlt/blatt.pdf")).toStdString();
  const TRun failed = RunZelkor({"--exercises", "2", "--worksheet", missing});
  EXPECT_EQ(failed.status, 1);
  EXPECT_TRUE(failed.err.starts_with("zelkor: " + missing + ": ")) << failed.err;
  EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));
}

TEST(PracticeCommandLine, StandardOutputThatCannotBeWrittenFailsTheCall) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"--exercises", "3"},
        std::vector<std::string>{"--code", "222227UK", "--number", "1", "--answer", "x"}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    // On Linux every write to /dev/full fails for lack of space. The answer "x" is wrong and would
    // give status 3, but the failed output takes precedence with 1.
    const TRun run = RunZelkor(arguments, "", NoDisplay(), QStringLiteral("/dev/full"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Standardausgabe"), std::string::npos) << run.err;
  }
}

TEST(PracticeCommandLine, HelpAndManPageDocumentTheOptions) {
  // The English sentence contains the line break of the help text, so wrapping that paragraph
  // differently fails this test.
  const struct {
    const char* language;
    const char* manPage;
    const char* exitStatus;
  } languages[] = {
      {"de", ZELKOR_MAN_PAGE, "3 wenn die mit --answer geprüfte Antwort falsch ist"},
      {"en", ZELKOR_ENGLISH_MAN_PAGE, "3 if the answer\nchecked with --answer is wrong"},
  };
  for (const auto& language : languages) {
    SCOPED_TRACE(language.language);
    const TRun help = RunZelkor({"--help", "--language", language.language});
    QFile manFile(QString::fromUtf8(language.manPage));
    ASSERT_TRUE(manFile.open(QIODevice::ReadOnly));
    const std::string man = manFile.readAll().toStdString();
    for (const char* option :
         {"exercises", "level", "kind", "code", "number", "answer", "language"}) {
      // The space after the name keeps a longer option with the same beginning from counting.
      EXPECT_NE(help.out.find(std::string("--") + option + " "), std::string::npos) << option;
      // The man page is read as roff source, where the dashes of an option are written \-\-.
      EXPECT_NE(man.find(std::string("\\-\\-") + option), std::string::npos) << option;
    }
    EXPECT_NE(help.out.find(language.exitStatus), std::string::npos) << help.out;
    // Each JSON member must stand alone on a .B line of the man page; the help text is not
    // searched for them.
    for (const char* member :
         {"code", "number", "level", "kind", "notation", "term", "asked", "task", "solution"})
      EXPECT_NE(man.find(std::string(".B ") + member + "\n"), std::string::npos) << member;
  }
}

}  // namespace
