// The built `zelkor` run as a child process, the way scripts and teachers
// call it: with no display at all and no platform chosen.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cctype>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "model/catalogue.h"
#include "model/code_page_1252.h"
#include "notation/notation.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "testsupport/case_names.h"
#include "testsupport/language_check.h"
#include "testsupport/pdf_text.h"
#include "testsupport/program_run.h"

namespace {

// With 0 times the result is empty.
std::string Repeat(std::string_view piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// One wrong call. The problem is only a part of the first line, so that a row can name what
// matters and leave the rest of the sentence free; why appears when the row fails.
struct TUsageCase {
  std::vector<std::string> arguments;
  std::string problem;  // a part of the first line on standard error
  const char* why = "";
};

// The texts are German, which a call speaks when neither an option nor its environment chooses a
// language. Several rows also fix which check speaks first, or what counts as a value: "-736x443"
// starts with a dash and is still taken as the value of --size, then refused for its form.
const TUsageCase kUsageErrors[] = {
    {{"--foo"}, "Unbekannte Option „--foo“"},
    {{"--inorder", "1", "-x"}, "Unbekannte Option „-x“"},
    {{"--inorder"}, "Der Option --inorder fehlt ihr Wert TERM", "a value option last"},
    {{"--inorder", "1", "--print"}, "Der Option --print fehlt ihr Wert"},
    {{"--version=2"}, "Die Option --version nimmt keinen Wert"},
    {{"1+2"}, "Unerwartetes Argument „1+2“", "the term without its notation"},
    {{"--inorder", "1", "--", "2"}, "Unerwartetes Argument „2“"},
    {{"--print", "value"}, "Es fehlt der Term"},
    {{"--inorder", "1", "--preorder", "2", "--print", "value"},
     "nur eine Notation auf einmal, hier stehen --inorder und --preorder",
     "named in the order given"},
    {{"--postorder", "1", "--inorder", "2", "--preorder", "3"},
     "hier stehen --postorder, --inorder und --preorder"},
    {{"--postorder", "1", "--postorder", "2", "--print", "value"}, "nur eine Notation"},
    {{"--inorder", "1", "--print", "value,wert"}, "Unbekannter Eintrag „wert“ für --print"},
    {{"--inorder", "1", "--print", "Value"}, "Unbekannter Eintrag „Value“", "names are exact"},
    {{"--inorder", "1", "--print", ""}, "Unbekannter Eintrag „“"},
    {{"--inorder", "1", "--print", "value,"}, "Unbekannter Eintrag „“", "an empty last item"},
    {{"--inorder", "1", "--print", "value", "--print", "inorder"},
     "Die Option --print steht mehrmals da"},
    {{"--inorder", "-"}, "„-“ als TERM", "the window cannot read standard input"},
    {{"--inorder", "-", "--picture", "baum.png"}, "„-“ als TERM"},
    {{"--inorder", "-", "--print", "value", "--steps"}, "„-“ als TERM"},
    {{"--inorder", "-", "--steps-json"}, "„-“ als TERM"},
    {{"--inorder", "1", "--picture", "baum.gif"}, "Unbekanntes Bildformat „baum.gif“"},
    {{"--inorder", "1", "--picture", "baum"}, "Unbekanntes Bildformat „baum“"},
    {{"--inorder", "1", "--picture", "baum.png.txt"}, "Unbekanntes Bildformat"},
    {{"--inorder", "1", "--picture", "b.png", "--size", "0x443"}, "Ungültige Größe „0x443“"},
    {{"--inorder", "1", "--picture", "b.png", "--size", "736"}, "Ungültige Größe „736“"},
    {{"--inorder", "1", "--picture", "b.png", "--size", "736X443"}, "Ungültige Größe"},
    {{"--inorder", "1", "--picture", "b.png", "--size", "-736x443"}, "Ungültige Größe"},
    {{"--inorder", "1", "--picture", "b.png", "--size", "736x443x2"}, "Ungültige Größe"},
    {{"--inorder", "1", "--picture", "b.png", "--size", "8193x100"},
     "Ungültige Größe",
     "a picture's pixels would pass a quarter of a gigabyte"},
    {{"--inorder", "1", "--print", "value", "--size", "736x443"}, "--size gilt nur mit --picture"},
    {{"--inorder", "1", "--steps", "--steps-json"}, "--steps und --steps-json"},
    {{"--inorder", "1", "--steps-json", "--print", "value"}, "geht nicht mit --print"},
    {{"--inorder", "-", "--worksheet", "blatt.png"}, "der Name endet auf .pdf"},
    {{"--inorder", "-", "--worksheet", "b.pdf", "--print", "value"}, "--worksheet geht nicht mit"},
    {{"--inorder", "1", "--print", "value", "--solutions"}, "--solutions gilt nur mit --worksheet"},
    {{"--inorder", "1", "--picture", "b.png", "--title", "Übung"},
     "--title gilt nur mit --worksheet"},
    {{"--inorder", "-", "--worksheet", "b.pdf", "--title", "a", "--title", "b"},
     "Die Option --title steht mehrmals da"},
    {{"--inorder", "-", "--worksheet", "b.pdf", "--title"}, "Der Option --title fehlt ihr Wert"},
    {{"--inorder", "1", "--print", "link"}, "--print link braucht die Adresse der Webseite"},
    {{"--inorder", "1", "--print", "value", "--web-address", "https://s.example/"},
     "--web-address gilt nur mit --print link"},
    {{"--inorder", "1", "--print", "link", "--web-address", "schule/zelkor"},
     "Ungültige Adresse „schule/zelkor“"},
    {{"--inorder", "1", "--print", "link", "--web-address", "https://s.example/a b"},
     "Ungültige Adresse"},
    {{"--inorder", "1", "--print", "link", "--web-address", "https://a.example/", "--web-address",
      "https://b.example/"},
     "Die Option --web-address steht mehrmals da"},
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of TUsageCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const TUsageCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.arguments) << " " << c.why;
}

// Holds nothing; it exists to give the tests their name and their parameter.
class UsageErrorsNameTheProblemAndPointToTheHelp : public ::testing::TestWithParam<TUsageCase> {};

// A usage error is status 2, nothing on standard output, and exactly two lines on standard error:
// the problem and the pointer to the help.
TEST_P(UsageErrorsNameTheProblemAndPointToTheHelp, OfTheArguments) {
  const TUsageCase& row = GetParam();
  const TRun run = RunZelkor(row.arguments);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  const std::size_t lineEnd = run.err.find('\n');
  // Has to end the test when it fails: npos + 1 wraps to 0, and the comparison below would then
  // look at the whole text instead of the second line.
  ASSERT_NE(lineEnd, std::string::npos);
  EXPECT_NE(run.err.substr(0, lineEnd).find(row.problem), std::string::npos) << run.err;
  // Compares everything behind the first line, so a third line would fail too.
  EXPECT_EQ(run.err.substr(lineEnd + 1), "Hilfe: zelkor --help\n");
}

INSTANTIATE_TEST_SUITE_P(CommandLine, UsageErrorsNameTheProblemAndPointToTheHelp,
                         ::testing::ValuesIn(kUsageErrors), [](const auto& info) {
                           // GoogleTest demands unique names made of letters, digits and
                           // underscores, which arguments such as "--inorder" are not. They are
                           // joined here and handed to ProseName together with the row's index.
                           std::string all;
                           for (const std::string& argument : info.param.arguments)
                             all += argument + " ";
                           return ProseName(info.index, all);
                         });

// One call that succeeds, with the complete text expected on both streams. The members that most
// rows do not need stand last, so that a row can end after out; err is then empty, which means
// that no note may appear.
struct TOutputCase {
  std::vector<std::string> arguments;
  std::string input;
  std::string out;
  const char* why = "";
  std::string err = "";
};

// Defined above the table that copies it: namespace objects of one source file are initialised
// from top to bottom, and a row must not copy a string that does not exist yet.
const std::string CutTermNote =
    "zelkor: Hinweis: Der Term ist länger als 255 Zeichen; gelesen wurden nur die ersten 255.\n";
// Lines are counted from 1, empty and short ones included: in the table the second, fourth and
// fifth lines of one input are the ones named.
std::string CutLineNote(int line) {
  return "zelkor: Hinweis: Zeile " + std::to_string(line) +
         " ist länger als 255 Zeichen; der Rest der Zeile wurde nicht gelesen.\n";
}

// What --print answers, for a term on the command line and for every line of
// standard input.
const std::string LongLine = Repeat("1+", 50000);
// A preorder term that is its own preorder text, of 255 characters in 383
// bytes.
const std::string Umlauts255 = Repeat("+", 127) + Repeat("ä", 128);

// Some expected values are worth working out. 9^9 is 387420489; its low 16 bits are 37193, which
// read as a signed number is -28343. The line of 100 000 characters is cut to 255, that is 127
// times "1+" and a last "1", so 128 ones are added up. The nested "1-(" row reads 84 * 3 + 1 = 253
// characters, but its output has 249 + 3 + 83 = 335 and must not be cut, since the limit applies
// to what is read.
const TOutputCase kOutputs[] = {
    {{"--inorder", "(1+2)*3", "--print", "preorder"}, "", "*+123\n"},
    {{"--inorder", "(1+2)*3", "--print", "inorder"}, "", "1+2*3\n"},
    {{"--inorder", "(1+2)*3", "--print", "postorder"}, "", "12+3*\n"},
    {{"--inorder", "(1+2)*3", "--print", "value"}, "", "9\n"},
    {{"--inorder", "(1+2)*3", "--print", "value,postorder,value"}, "", "9\n12+3*\n9\n"},
    {{"--preorder", "*+12-34", "--print", "value,inorder"}, "", "-3\n1+2*3-4\n"},
    {{"--preorder", "*+12-34", "--print", "inorder,infix"}, "", "1+2*3-4\n(1+2)*(3-4)\n"},
    {{"--inorder", "-", "--print", "infix"},
     "2^(3^2)\n1-(2-3)\na/(b*c)\n1+(\n",
     "2^(3^2)\n1-(2-3)\na/(b*c)\n1+\n",
     "the parentheses it needs; a missing operand"},
    {{"--inorder", Repeat("1-(", 84) + "1", "--print", "infix"},
     "",
     Repeat("1-(", 83) + "1-1" + Repeat(")", 83) + "\n",
     "longer than 255 characters, whole"},
    {{"--preorder", "-12", "--print", "value"}, "", "-1\n", "a term that starts with a dash"},
    {{"--postorder", "12+3*", "--print", "preorder"}, "", "*+123\n"},
    {{"--inorder=9^9", "--print=value"}, "", "-28343\n", "values after '='; the value wraps"},
    {{"--inorder", "", "--print", "preorder,value"}, "", "\n0\n", "the empty term"},
    {{"--preorder", "+ä中", "--print", "preorder"}, "", "+ä?\n", "中 is not in the code page"},
    {{"--preorder", "+€\xff", "--print", "preorder"}, "", "+€?\n", "a byte that is no UTF-8"},
    {{"--preorder", Repeat("+", 300), "--print", "preorder"},
     "",
     Repeat("+", 255) + "\n",
     "cut at 255, and said so",
     CutTermNote},
    {{"--preorder", Umlauts255, "--print", "preorder"},
     "",
     Umlauts255 + "\n",
     "255 characters of up to two bytes are not cut"},
    {{"--preorder", "-", "--print", "preorder"},
     Umlauts255 + "\r\n" + Umlauts255 + "ä\n" + Repeat("😀", 255) + "\r\n" + Repeat("😀", 256) +
         "\n" + Repeat("1", 1030) + "\r\n7",
     Umlauts255 + "\n" + Umlauts255 + "\n?\n?\n1\n7\n",
     "each cut line named by its number",
     CutLineNote(2) + CutLineNote(4) + CutLineNote(5)},
    {{"--inorder", "-", "--print", "value"}, "1+2\n3*4\n", "3\n12\n"},
    {{"--inorder", "-", "--print", "value"}, "1+2\r\n3*4\r\n", "3\n12\n", "\\r\\n line ends"},
    {{"--inorder", "-", "--print", "value"},
     "1+2\n\n3",
     "3\n0\n3\n",
     "an empty line, and a last line without its end"},
    {{"--inorder", "-", "--print", "inorder"}, "\n", "\n", "one empty line"},
    {{"--inorder", "-", "--print", "value"}, "", "", "no input, no lines"},
    {{"--inorder", "-", "--print", "value"}, "1\r2\n", "0\n", "a lone \\r is a character"},
    {{"--inorder", "-", "--print", "value,inorder"},
     LongLine + "\n7\n",
     "128\n" + Repeat("1+", 127) + "1\n7\n7\n",
     "a line of 100 000 characters",
     CutLineNote(1)},
    {{"--postorder",
      "12\n3\r4\x1b"
      "5\x7f",
      "--print", "inorder"},
     "",
     "1␊2␍3␛4␡5\n",
     "controls as their pictures: one item, one line"},
    {{"--preorder", "-", "--print", "preorder,value"},
     std::string("+\t\0\x1b\n", 5),
     "+␉␀\n0\n",
     "the same for a line of standard input"},
    {{"--preorder", "-", "--print", "postorder,inorder"}, "+ä中\n", "ä?+\nä+?\n"},
    {{"--inorder", "(1+2)*3", "--print", "link,value", "--web-address",
      "https://schule.example/zelkor/"},
     "",
     "https://schule.example/zelkor/#inorder=(1%2B2)*3\n9\n",
     "the page's own link"},
    {{"--preorder", "^2 3", "--print", "link", "--web-address",
      "http://s.example/z/index.html#alt"},
     "",
     "http://s.example/z/index.html#preorder=%5E2%203\n",
     "the address's own fragment gives way"},
    {{"--postorder", "-", "--print", "link", "--web-address", "http://127.0.0.1:8000/"},
     "12+\nä€\n",
     "http://127.0.0.1:8000/#postorder=12%2B\nhttp://127.0.0.1:8000/#postorder=%C3%A4%E2%82%AC\n",
     "one link a line of standard input"},
};

// The input and the expected output are left out, as a row can hold 100 000 characters of them.
void PrintTo(const TOutputCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.arguments) << " " << c.why;
}

// A fixture apart from the one for usage errors, because its parameter is another type of row.
class PrintsTheItemsInTheOrderGiven : public ::testing::TestWithParam<TOutputCase> {};

TEST_P(PrintsTheItemsInTheOrderGiven, OfTheArguments) {
  const TOutputCase& row = GetParam();
  const TRun run = RunZelkor(row.arguments, row.input);
  // A cut term is still a success: the rows with a note expect status 0 as well.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, row.out);
  // An exact comparison, so a row without an expected note fails if the program writes one.
  EXPECT_EQ(run.err, row.err);
}

INSTANTIATE_TEST_SUITE_P(CommandLine, PrintsTheItemsInTheOrderGiven, ::testing::ValuesIn(kOutputs),
                         [](const auto& info) {
                           // Built as for the usage errors; the index matters more here, because
                           // several rows share the same arguments and differ in their input
                           // alone.
                           std::string all;
                           for (const std::string& argument : info.param.arguments)
                             all += argument + " ";
                           return ProseName(info.index, all);
                         });

// Both calls run without a display and must answer without one. The help is compared as a whole
// between its spellings, so that -h and a call with further options cannot drift away from --help.
TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
  const TRun help = RunZelkor({"--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Aufruf:\n")) << help.out;
  // Only a sample, with the value names where there are some: enough to notice that the list of
  // options is missing or has lost its value names.
  for (const char* option : {"--preorder TERM", "--inorder TERM", "--postorder TERM",
                             "--print EINTRÄGE", "--help", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
  }
  EXPECT_TRUE(help.out.ends_with("\n"));
  // Read in a terminal of 80 columns, where a line of 80 already wraps in some.
  const QStringList lines = QString::fromStdString(help.out).split(QLatin1Char('\n'));
  // Measured in characters of the decoded text, not in bytes, since an umlaut takes two bytes in
  // UTF-8 but one column.
  for (const QString& line : lines) EXPECT_LE(line.size(), 79) << line.toStdString();
  EXPECT_EQ(RunZelkor({"--inorder", "1", "--help"}).out, help.out) << "help wins";
  const TRun shortHelp = RunZelkor({"-h"});
  EXPECT_EQ(shortHelp.status, 0);
  EXPECT_EQ(shortHelp.out, help.out) << "-h is --help";
  // The value of --preorder is consumed with its option, so this -h does not ask for the help.
  EXPECT_EQ(RunZelkor({"--preorder", "-h", "--print", "preorder"}).out, "-h\n")
      << "a term -h stays a term";

  const TRun version = RunZelkor({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_TRUE(version.out.starts_with("Zelkor ")) << version.out;
  EXPECT_TRUE(version.out.ends_with("\n"));
  // Longer than the name and a line end alone: something must stand between them, whatever the
  // number is.
  EXPECT_GT(version.out.size(), std::string("Zelkor \n").size()) << "a version number";
}

// Covers the three kinds of text a call can write: printed items, the help and the version. A
// script must learn from the status that its output is lost.
TEST(CommandLine, StandardOutputThatCannotBeWrittenFailsTheCall) {
  const QStringList calls[] = {
      {QStringLiteral("--inorder"), QStringLiteral("1"), QStringLiteral("--print"),
       QStringLiteral("value")},
      {QStringLiteral("--help")},
      {QStringLiteral("--version")},
  };
  for (const QStringList& arguments : calls) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    // QProcess is used directly here because standard output has to go to a file of the test's
    // choice.
    QProcess process;
    process.setProcessEnvironment(NoDisplay());
    // /dev/full opens like any file, but each write to it fails as on a full disk.
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(QStringLiteral(ZELKOR_PROGRAM), arguments);
    // Waits up to a minute; the exit code below means something only after the process has ended.
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 1);
    // The message has to name the stream that failed, on the one stream that still works.
    EXPECT_NE(process.readAllStandardError().indexOf("Standardausgabe"), -1);
  }
}

TEST(CommandLine, StandardInputThatCannotBeReadFailsTheCall) {
  // A folder opens like a file and fails at the first read: the terms must
  // not silently be none.
  QProcess process;
  process.setProcessEnvironment(NoDisplay());
  // The root folder serves because it exists on every system and can be opened for reading.
  process.setStandardInputFile(QDir::rootPath());
  process.start(QStringLiteral(ZELKOR_PROGRAM),
                {QStringLiteral("--inorder"), QStringLiteral("-"), QStringLiteral("--print"),
                 QStringLiteral("value")});
  ASSERT_TRUE(process.waitForFinished(60000));
  // exitCode() is valid only after a normal exit, so a crash is ruled out first.
  EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(process.exitCode(), 1);
  // No result may be printed, not even the value 0 of an empty term.
  EXPECT_EQ(process.readAllStandardOutput(), "");
  EXPECT_TRUE(
      QString::fromUtf8(process.readAllStandardError())
          .startsWith(QStringLiteral("zelkor: Die Standardeingabe lässt sich nicht lesen")));
}

TEST(CommandLine, AWindowWithoutAPlatformEndsWithAHintInsteadOfACrash) {
  // A platform that does not exist fails as a missing display does, on any
  // machine.
  QProcessEnvironment environment = NoDisplay();
  // Replaces the platform for this call only; the copy of the environment belongs to the test.
  environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("keine"));
  // Once bare and once with a term, as both of these calls open the window.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{}, std::vector<std::string>{"--inorder", "1+2"}}) {
    SCOPED_TRACE(testing::PrintToString(arguments));
    const TRun run = RunZelkor(arguments, "", environment);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_EQ(run.out, "");
    // Qt writes its reason first and the program adds its hint below. This check and the next one
    // together require both, in that order.
    EXPECT_NE(run.err.find("platform plugin"), std::string::npos) << "Qt's own reason";
    EXPECT_TRUE(
        run.err.ends_with("zelkor: Das Fenster lässt sich nicht öffnen, Qt findet keine "
                          "Anzeige. Ohne Fenster arbeiten --print, --picture, --steps, "
                          "--steps-json und --worksheet.\nHilfe: zelkor --help\n"))
        << run.err;
  }
}

// Success here means that the process is still running, so the test cannot wait for an end. It
// waits a while and then ends the program itself.
TEST(CommandLine, ATermForTheWindowOpensIt) {
  // The window opens on the offscreen platform and stays until it is closed;
  // an argument it did not take would have ended the program at once. The
  // language is no output: the window opens in it.
  for (const QStringList& arguments :
       {QStringList{QStringLiteral("--inorder"), QStringLiteral("1+2")},
        QStringList{QStringLiteral("--language=en"), QStringLiteral("--inorder"),
                    QStringLiteral("1+2")}}) {
    SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
    QProcess process;
    QProcessEnvironment environment = NoDisplay();
    // The offscreen platform draws into memory, so the window can open on a machine without a
    // display.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ZELKOR_PROGRAM), arguments);
    // Without this a program that could not be started at all would count as one that did not
    // finish, and the next check would pass.
    ASSERT_TRUE(process.waitForStarted());
    // False is the good answer: the program still runs after 1.5 seconds. The test takes at least
    // that long for each of its two calls.
    EXPECT_FALSE(process.waitForFinished(1500)) << process.readAllStandardError().toStdString();
    process.kill();
    // kill() does not wait. The process has to be gone before its output is read to the end and
    // its QProcess destroyed.
    process.waitForFinished();
    EXPECT_EQ(process.readAllStandardOutput(), "");
  }
}

// Random texts of any bytes but the line end, the same in the program as in
// the core.
std::vector<std::string> RandomTexts(int count, bool withNul) {
  // A fixed seed, so that a failing text comes again at the next run.
  std::mt19937 random(20261222);
  // Up to 300 characters, so that some texts pass the limit of 255 and test the cutting too.
  std::uniform_int_distribution<int> length(0, 300);
  // Mostly the term alphabet, so that the trees grow deep.
  const std::string alphabet = "0123456789az+-*/^()  ";
  // The alphabet has 21 characters, so pick gives 0 to 42. Values 0 to 20 choose from the alphabet
  // and 21 to 42 ask for a random byte, which may again be a character of a term.
  std::uniform_int_distribution<int> pick(0, 2 * static_cast<int>(alphabet.size()));
  // An argument of a process ends at its first NUL, so texts meant for the command line leave it
  // out; standard input can carry it.
  std::uniform_int_distribution<int> byte(withNul ? 0 : 1, 255);
  std::vector<std::string> texts;
  for (int i = 0; i < count; ++i) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      const int choice = pick(random);
      char c = choice < static_cast<int>(alphabet.size()) ? alphabet[choice]
                                                          : static_cast<char>(byte(random));
      // A line feed inside a text would split it into two input lines, and a carriage return at
      // its end would be taken as part of the line end. Both become blanks.
      if (c == '\n' || c == '\r') c = ' ';
      text += c;
    }
    texts.push_back(text);
  }
  return texts;
}

// Computes the answer in the test's own process, with the reader, writers and evaluator the
// program is compared with. The text is in the code page, one byte a character, and the items come
// in the order preorder, inorder, postorder, value, as the calls below list them.
std::string ExpectedItems(Notation notation, const std::string& codePageText) {
  TermText text(codePageText);
  // The reader takes the characters it reads out of text, so text is a variable of its own here.
  const std::unique_ptr<TBinBaum> tree = ReaderOf(notation)(text);
  // ToUtf8Line writes control characters as their pictures, as the program's output does; the
  // value needs no such treatment.
  return ToUtf8Line(PreorderText(tree.get()).View()) + "\n" +
         ToUtf8Line(InorderText(tree.get()).View()) + "\n" +
         ToUtf8Line(PostorderText(tree.get()).View()) + "\n" +
         std::to_string(Evaluate(tree.get())) + "\n";
}

// Sends 400 texts through standard input once for each notation, which costs three processes
// instead of 1200, and then a few more as arguments.
TEST(CommandLine, PrintsWhatTheCoreGivesForRandomTexts) {
  const std::pair<const char*, Notation> notations[] = {{"--preorder", Notation::Preorder},
                                                        {"--inorder", Notation::Inorder},
                                                        {"--postorder", Notation::Postorder}};
  const std::vector<std::string> lines = RandomTexts(400, true);
  std::string input;
  // Converted by ToUtf8 and not by ToUtf8Line: the control characters themselves must reach the
  // program, not their pictures.
  for (const std::string& line : lines) input += ToUtf8(line) + "\n";
  for (const auto& [option, notation] : notations) {
    SCOPED_TRACE(option);
    std::string expected;
    for (const std::string& line : lines) expected += ExpectedItems(notation, line);
    // Standard error is not compared below, since lines longer than 255 characters bring notes
    // there.
    const TRun run = RunZelkor({option, "-", "--print", "preorder,inorder,postorder,value"}, input);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
  }
  // A term as an argument takes the same way, NUL aside, which no argument holds.
  int call = 0;
  for (const std::string& text : RandomTexts(12, false)) {
    // The remainder of the running number goes round the three notations, so the twelve texts give
    // each of them four.
    const auto& [option, notation] = notations[call++ % 3];
    const TRun run =
        RunZelkor({option, ToUtf8(text), "--print", "preorder,inorder,postorder,value"});
    EXPECT_EQ(run.out, ExpectedItems(notation, text))
        << option << " " << testing::PrintToString(text);
  }
}

// A temporary folder to write into, and what it holds.
class CommandLineFiles : public ::testing::Test {
 protected:
  // RunZelkor takes its arguments as std::string, hence the conversion.
  std::string Path(const char* name) const { return folder.filePath(name).toStdString(); }
  // Hidden entries and folders are listed too, so that a temporary file left behind shows up
  // whatever it is called. QDir sorts by name, which the expected lists follow.
  QStringList Names() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
  }
  // A file that cannot be opened reads as empty, so the checks for its content fail instead of the
  // helper.
  QByteArray Content(const char* name) const {
    QFile file(folder.filePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  // Each test gets a new folder, and QTemporaryDir removes it with its content when the test ends.
  QTemporaryDir folder;
};

// One program, three formats: the PNG is measured pixel by pixel, the other two are searched for
// the characters of the tree.
TEST_F(CommandLineFiles, PicturesTakeTheFormatOfTheirNameAndTheSizeGiven) {
  ASSERT_TRUE(folder.isValid());
  const TRun png = RunZelkor({"--preorder", "*+12-34", "--picture", Path("baum.png")});
  EXPECT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(png.out, "");
  EXPECT_EQ(png.err, "");
  // The paint box of 736 x 443 and a margin of 8 around it, at two pixels a
  // pixel, black on white.
  const QImage image(folder.filePath("baum.png"), "PNG");
  // 736 + 2 * 8 = 752 and 443 + 2 * 8 = 459, doubled to 1504 x 918 pixels.
  EXPECT_EQ(image.size(), QSize(752, 459) * 2);
  // The margin is 16 pixels wide after doubling, so (5, 5) lies inside it and must be background.
  EXPECT_EQ(image.pixelColor(5, 5), QColor(Qt::white));
  // 368 is half of the paint box's width, where the root stands. With the margin and the doubling
  // the point is (752, 26).
  EXPECT_EQ(image.pixelColor(2 * (8 + 368), 2 * (8 + 5)), QColor(Qt::black)) << "the root's '*'";

  // The size given is the paint box; far beyond what paper needs, one pixel
  // a pixel.
  const struct {
    // The rows lie on both sides of the step: a width of 4096 is still doubled, 4097 is not. The
    // margin of 16 is added before the doubling, 300 + 16 = 316.
    const char* size;
    QSize pixels;
  } sizes[] = {{"300x200", QSize(316, 216) * 2},
               {"4096x100", QSize(4112, 116) * 2},
               {"4097x100", QSize(4113, 116)}};
  for (const auto& [size, pixels] : sizes) {
    // The ending in capitals shows that the format does not depend on upper or lower case. The
    // three calls write the same name, so replacing an existing picture is tested along with it.
    const TRun sized =
        RunZelkor({"--preorder", "*+12-34", "--picture", Path("klein.PNG"), "--size", size});
    EXPECT_EQ(sized.status, 0) << sized.err;
    EXPECT_EQ(QImage(folder.filePath("klein.PNG"), "PNG").size(), pixels) << size;
  }

  const TRun svg = RunZelkor({"--inorder", "(1+2)*3", "--picture", Path("baum.svg")});
  EXPECT_EQ(svg.status, 0) << svg.err;
  const QByteArray svgText = Content("baum.svg");
  EXPECT_TRUE(svgText.contains("<svg")) << svgText.left(200).toStdString();
  // A character between two tags is there as text, not as the outline of a letter.
  for (const char* node : {">*<", ">+<", ">1<", ">2<", ">3<"})
    EXPECT_TRUE(svgText.contains(node)) << node;

  const TRun pdf = RunZelkor(
      {"--postorder", "12+3*", "--picture", Path("baum.pdf"), "--print", "inorder,value"});
  EXPECT_EQ(pdf.status, 0) << pdf.err;
  EXPECT_EQ(pdf.out, "1+2*3\n9\n") << "a picture and the printed items in one call";
  EXPECT_TRUE(Content("baum.pdf").startsWith("%PDF"));
  const QString text = PdfText(folder.filePath("baum.pdf"));
  for (const char* node : {"*", "+", "1", "2", "3"}) EXPECT_TRUE(text.contains(node)) << node;
  // The complete list of the folder: four pictures and nothing left over from writing them.
  EXPECT_EQ(Names(), QStringList({"baum.pdf", "baum.png", "baum.svg", "klein.PNG"}));
}

// The five lines mix both line ends, hold an empty line in the middle and end without a line end.
// Each of them has to become an exercise.
TEST_F(CommandLineFiles, AWorksheetHasAnExerciseForEveryLine) {
  ASSERT_TRUE(folder.isValid());
  const std::string exercises = "1+2\r\n(3*4)^2\n\n9/0\na-b";
  const TRun blank = RunZelkor({"--inorder", "-", "--worksheet", Path("blatt.pdf")}, exercises);
  EXPECT_EQ(blank.status, 0) << blank.err;
  EXPECT_EQ(blank.out, "");
  EXPECT_EQ(blank.err, "");
  const QString sheet = PdfText(folder.filePath("blatt.pdf"));
  // The fifth exercise exists and a sixth does not, so the empty line was counted and the end of
  // the input was not.
  EXPECT_TRUE(sheet.contains("Aufgabe 5")) << sheet.toStdString();
  EXPECT_FALSE(sheet.contains("Aufgabe 6"));
  EXPECT_TRUE(sheet.contains("Präfix:"));
  // "12+" is the postfix text of the first term, 1+2, and would be printed only as an answer.
  EXPECT_FALSE(sheet.contains("12+")) << "no answers on the worksheet";
  EXPECT_EQ(PdfPageCount(folder.filePath("blatt.pdf")), 2) << "up to three exercises a page";

  const TRun solved =
      RunZelkor({"--inorder", "-", "--worksheet", Path("loesung.pdf"), "--solutions"}, exercises);
  EXPECT_EQ(solved.status, 0) << solved.err;
  const QString solutions = PdfText(folder.filePath("loesung.pdf"));
  // "12+", "34*2^" and "ab-" are postfix texts, 144 is the value of (3*4)^2, and 32767 is the
  // value shown for 9/0.
  for (const char* answer : {"12+", "34*2^", "144", "32767", "ab-"})
    EXPECT_TRUE(solutions.contains(answer)) << answer << "\n" << solutions.toStdString();

  // A title on every page, the pages numbered; the solutions on as many.
  const TRun titled = RunZelkor(
      {"--inorder", "-", "--worksheet", Path("titel.pdf"), "--title", "Termbäume – Übung 3"},
      exercises);
  EXPECT_EQ(titled.status, 0) << titled.err;
  // The text of a PDF has a form feed after every page, so the split leaves one empty piece at the
  // end: two pages give three pieces.
  const QStringList pages = PdfText(folder.filePath("titel.pdf")).split(u'\f');
  // Must stop the test on failure, because the loop and pages[0] rely on the number of pieces. The
  // count is taken from the solutions, which ties the two sheets to the same length.
  ASSERT_EQ(pages.size(), 1 + PdfPageCount(folder.filePath("loesung.pdf")));
  // k + 1 leaves out the empty last piece. simplified() below folds the line breaks and runs of
  // blanks that extracting text from a PDF produces.
  for (int k = 0; k + 1 < pages.size(); ++k) {
    EXPECT_TRUE(pages[k].simplified().startsWith("Zelkor ")) << k;
    EXPECT_TRUE(pages[k].contains("Termbäume – Übung 3")) << k;
    EXPECT_TRUE(
        pages[k].simplified().endsWith(QString("Seite %1 von %2").arg(k + 1).arg(pages.size() - 1)))
        << pages[k].toStdString();
  }
  EXPECT_TRUE(pages[0].contains("Name:")) << "a worksheet to hand out";

  // One term on the command line is a sheet of one exercise.
  const TRun one = RunZelkor({"--preorder", "+12", "--worksheet", Path("eine.pdf"), "--solutions"});
  EXPECT_EQ(one.status, 0) << one.err;
  const QString single = PdfText(folder.filePath("eine.pdf"));
  EXPECT_TRUE(single.contains("1+2"));
  // A single term gets no heading with a number.
  EXPECT_FALSE(single.contains("Aufgabe"));
}

// Tests two ways of failing, a folder that does not exist and a name that is taken by a folder,
// for pictures and for a worksheet.
TEST_F(CommandLineFiles, AFileThatCannotBeWrittenIsReportedAndNotLeftBehind) {
  ASSERT_TRUE(folder.isValid());
  // A folder bearing the name of a picture: the ending passes the check of the arguments, and the
  // failure comes when the file is to be written.
  ASSERT_TRUE(QDir(folder.path()).mkdir("ordner.png"));
  // The file is the path with which the message has to begin, exactly as it was given.
  struct TFileCase {
    std::vector<std::string> arguments;
    std::string input;
    std::string file;
  };
  // The first row also asks for a printed value. Since nothing may be printed once a file has
  // failed, the picture must be written before the items are.
  const TFileCase cases[] = {
      {{"--inorder", "1+2", "--picture", Path("fehlt/baum.png"), "--print", "value"},
       "",
       Path("fehlt/baum.png")},
      {{"--inorder", "1+2", "--picture", Path("fehlt/baum.svg")}, "", Path("fehlt/baum.svg")},
      {{"--inorder", "1+2", "--picture", Path("ordner.png")}, "", Path("ordner.png")},
      {{"--inorder", "-", "--worksheet", Path("fehlt/blatt.pdf")},
       "1\n2\n",
       Path("fehlt/blatt.pdf")},
  };
  for (const TFileCase& row : cases) {
    SCOPED_TRACE(testing::PrintToString(row.arguments));
    const TRun run = RunZelkor(row.arguments, row.input);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "") << "nothing printed once a file failed";
    EXPECT_TRUE(run.err.starts_with("zelkor: " + row.file + ": ")) << run.err;
    // Exactly one line end, so that neither Qt nor a library adds a message of its own.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // The folder made above is the single entry left, so neither a half-written picture nor a
    // temporary file remains.
    EXPECT_EQ(Names(), QStringList({"ordner.png"})) << "no file, no temporary file";
  }
}

// SVG pictures are written by a module loaded at the first one; a copy of
// the program without it says so for an SVG, leaves the file as it was, and
// still writes the other formats.
TEST_F(CommandLineFiles, WithoutItsModuleAnSvgPictureFailsWithTheReason) {
  ASSERT_TRUE(folder.isValid());
  // The copy stands in a folder of its own with nothing beside it.
  ASSERT_TRUE(QDir(folder.path()).mkdir("bin"));
  const QString program = folder.filePath("bin/zelkor");
  // QFile::copy takes over the permissions, so the copy can be executed.
  ASSERT_TRUE(QFile::copy(QStringLiteral(ZELKOR_PROGRAM), program));
  QFile old(folder.filePath("baum.svg"));
  // An old picture with known content. If the program emptied the file before it found the module
  // missing, the comparison further down would show it.
  ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("alt") == 3);
  // Closing writes the three bytes out of the buffer before the other process looks at the file.
  old.close();

  const TRun svg =
      RunZelkor({"--inorder", "1+2", "--picture", Path("baum.svg")}, "", NoDisplay(), {}, program);
  EXPECT_EQ(svg.status, 1);
  EXPECT_TRUE(svg.err.starts_with("zelkor: " + Path("baum.svg") +
                                  ": SVG-Bilder gehen nicht: Das Modul dafür lässt sich nicht "
                                  "laden ("))
      << svg.err;
  EXPECT_EQ(std::count(svg.err.begin(), svg.err.end(), '\n'), 1) << svg.err;
  // The failed call left the old bytes in place.
  EXPECT_EQ(Content("baum.svg"), "alt");

  // The same copy still writes a PNG, so the missing module concerns SVG alone and does not keep
  // the program from starting.
  const TRun png =
      RunZelkor({"--inorder", "1+2", "--picture", Path("baum.png")}, "", NoDisplay(), {}, program);
  EXPECT_EQ(png.status, 0) << png.err;
  EXPECT_FALSE(QImage(folder.filePath("baum.png"), "PNG").isNull());
  EXPECT_EQ(Names(), QStringList({"baum.png", "baum.svg", "bin"}));
}

// A tree as the step lines write it: null, or [character, left, right].
QJsonValue TreeJson(const TBinBaum* tree) {
  // Ends the recursion; a leaf therefore has two nulls. The tree of 1+2 is ["+", ["1", null,
  // null], ["2", null, null]].
  if (IsEmpty(tree)) return QJsonValue::Null;
  // Allowed only behind the check above, since an empty tree has no node to look at.
  const auto& node = static_cast<const TZelkor&>(*tree);
  // The node holds one byte of the code page. It is viewed as a text of length 1, because ToUtf8
  // converts texts, and may grow to two or three bytes: ä has two, € has three.
  const std::string character =
      ToUtf8(std::string_view(reinterpret_cast<const char*>(&node.Value), 1));
  return QJsonArray{QString::fromStdString(character), TreeJson(GetLeft(*tree)),
                    TreeJson(GetRight(*tree))};
}

// Takes the output apart at its line ends and parses each line alone, as a reader of JSON Lines
// would.
std::vector<QJsonObject> JsonLines(const std::string& out) {
  std::vector<QJsonObject> objects;
  std::size_t start = 0;
  while (start < out.size()) {
    const std::size_t end = out.find('\n', start);
    if (end == std::string::npos) {
      // A failure that does not end the function: the ASSERT macros can be used only where nothing
      // is returned. The objects read so far still go back to the caller.
      ADD_FAILURE() << "a last line without its end";
      break;
    }
    QJsonParseError error;
    const QJsonDocument line =
        QJsonDocument::fromJson(QByteArray::fromStdString(out.substr(start, end - start)), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << out.substr(start, end - start);
    EXPECT_TRUE(line.isObject());
    objects.push_back(line.object());
    // Starts behind the line end, so output that ends properly brings start to out.size() and ends
    // the loop.
    start = end + 1;
  }
  return objects;
}

// Runs the program step by step and the plain reader in one go on the same text, then compares
// what was taken, what was left and the tree.
TEST(CommandLine, StepLinesTakeTheTextAndEndWithThePlainReadersResult) {
  const std::pair<const char*, Notation> notations[] = {{"--preorder", Notation::Preorder},
                                                        {"--inorder", Notation::Inorder},
                                                        {"--postorder", Notation::Postorder}};
  // Chosen by hand: the empty term, one term in each notation, a closing parenthesis without its
  // opening one, and a character outside the code page. Each text is read in all three notations,
  // so most of these readings do not fit the text.
  std::vector<std::string> texts = {"", "(1+2)*3", "*+12-34", "12+3*", "1+2)*3", "+ä中"};
  // The random texts are in the code page, whereas the arguments of the program are UTF-8.
  for (const std::string& random : RandomTexts(8, false)) texts.push_back(ToUtf8(random));
  for (const std::string& utf8 : texts) {
    // The code page text the program reads: what the plain reader gets.
    const std::string codePage(TermTextFromUtf8(utf8).View());
    for (const auto& [option, notation] : notations) {
      SCOPED_TRACE(std::string(option) + " " + testing::PrintToString(codePage));
      const TRun run = RunZelkor({option, utf8, "--steps-json"});
      ASSERT_EQ(run.status, 0) << run.err;
      const std::vector<QJsonObject> steps = JsonLines(run.out);
      // Even the empty term has a first and a last step, and steps.back() below needs an entry.
      ASSERT_GE(steps.size(), 2u);
      QString taken;
      for (const QJsonObject& step : steps) {
        ASSERT_TRUE(step.contains("taken"));
        const QJsonValue character = step["taken"];
        // A step takes one character or none, and none is written as null. Size 1 fits each
        // character of the code page, as none of them needs two UTF-16 units.
        ASSERT_TRUE(character.isNull() ||
                    (character.isString() && character.toString().size() == 1))
            << QJsonDocument(step).toJson().toStdString();
        // toString() of null is an empty string, so steps without a character add nothing.
        taken += character.toString();
        // The addresses tell whether this is the last step: it must carry the result, and the
        // others must not.
        EXPECT_EQ(step.contains("result"), &step == &steps.back());
      }
      TermText text(codePage);
      const std::unique_ptr<TBinBaum> tree = ReaderOf(notation)(text);
      // The reader has removed from text what it took, so the rest is what it left unread.
      const std::string unread(text.View());
      // The part taken is the beginning of the original: with 6 characters and 3 unread it is the
      // first 3.
      const std::string consumed = codePage.substr(0, codePage.size() - unread.size());
      EXPECT_EQ(taken.toStdString(), ToUtf8(consumed));
      EXPECT_EQ(steps.back()["result"], TreeJson(tree.get()));
      EXPECT_EQ(steps.back()["unread"].toString().toStdString(), ToUtf8(unread));
    }
  }
}

// The lines of JSON serve as the measure for the text form: both must show the same number of
// steps.
TEST(CommandLine, StepsAsTextFollowThePrintedItems) {
  const TRun json = RunZelkor({"--inorder", "(1+2)*3", "--steps-json"});
  // One line for each step, the starting position included. With n lines the steps are numbered
  // from 0 to n - 1, hence the "- 1" below.
  const std::size_t steps = std::count(json.out.begin(), json.out.end(), '\n');
  // The three outputs that go together, in one call.
  QTemporaryDir folder;
  const QString picture = folder.filePath("baum.png");
  const TRun text = RunZelkor(
      {"--inorder", "(1+2)*3", "--print", "value", "--steps", "--picture", picture.toStdString()});
  EXPECT_EQ(text.status, 0) << text.err;
  EXPECT_EQ(QImage(picture, "PNG").size(), QSize(752, 459) * 2);
  // The value comes first, then an empty line, then the steps.
  EXPECT_TRUE(text.out.starts_with("9\n\nSchritt 0 von " + std::to_string(steps - 1))) << text.out;
  std::size_t blocks = 0;
  for (std::size_t at = text.out.find("Schritt "); at != std::string::npos;
       at = text.out.find("Schritt ", at + 1)) {
    // Counts the word only at the start of a line, where a block begins. Inside a sentence it is
    // passed over.
    blocks += text.out.compare(at, 8, "Schritt ") == 0 && (at == 0 || text.out[at - 1] == '\n');
  }
  EXPECT_EQ(blocks, steps) << "a block for every step";
  EXPECT_TRUE(text.out.ends_with("\n"));
}

// Drawing without a display makes the program choose a platform itself. QT_QPA_PLATFORM set by the
// user must outweigh that choice.
TEST_F(CommandLineFiles, APlatformTheUserChoseIsKept) {
  ASSERT_TRUE(folder.isValid());
  QProcessEnvironment minimal = NoDisplay();
  minimal.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("minimal"));
  // That the picture has its full size shows that drawing works on the platform named.
  const TRun run = RunZelkor({"--inorder", "1+2", "--picture", Path("baum.png")}, "", minimal);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(QImage(folder.filePath("baum.png"), "PNG").size(), QSize(752, 459) * 2);
  // Taken even where it cannot work, rather than replaced by offscreen.
  QProcessEnvironment missing = NoDisplay();
  missing.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("keine"));
  const TRun failed = RunZelkor({"--inorder", "1+2", "--picture", Path("nicht.png")}, "", missing);
  EXPECT_NE(failed.status, 0);
  // The reason comes from Qt, which proves that the platform named was really tried.
  EXPECT_NE(failed.err.find("platform plugin"), std::string::npos) << failed.err;
  EXPECT_EQ(Names(), QStringList({"baum.png"}));
}

// The language of a call: --language, read before everything else, else the
// locale variables as the C library reads them; German when they name
// neither language.
struct TLanguageCase {
  // The option is put before, between and after others in the rows, since its place must not
  // matter.
  std::vector<std::string> arguments;
  // Over NoDisplay(), which has LANG=C.UTF-8 and no other locale variable;
  // a null value removes the variable.
  std::vector<std::pair<const char*, const char*>> environment;
  // Also tells which stream to expect, though not alone: a note goes to standard error with status
  // 0.
  int status;
  // The stream the line is on: standard error, else standard output.
  bool onErrors;
  // A whole line of that stream.
  std::string line;
  // More than a remark: RowName makes the test's name from it, so two rows must differ in their
  // letters and digits here.
  const char* why;
};

// The rows about the environment fix the order LC_ALL, LC_MESSAGES, LANG, with LANGUAGE ahead of
// them unless the locale is C. The rows about usage errors check that the language is known before
// the arguments are judged. Those with "%2" guard the filling of the messages: the user's text
// must not be taken for a placeholder.
const TLanguageCase LanguageCases[] = {
    {{"--help"}, {{"LANG", nullptr}}, 0, false, "Aufruf:", "no locale at all is German"},
    {{"--help"}, {}, 0, false, "Aufruf:", "a locale that names no language is German"},
    {{"--help"}, {{"LANG", "fr_FR.UTF-8"}}, 0, false, "Aufruf:", "a language Zelkor lacks"},
    {{"--language", "en", "--help"}, {}, 0, false, "Usage:", "language en"},
    {{"--help", "--language=en"},
     {},
     0,
     false,
     "Usage:",
     "after the other options, with an equals sign"},
    {{"--help"}, {{"LANG", "en_US.UTF-8"}}, 0, false, "Usage:", "an English LANG"},
    {{"--help"},
     {{"LANGUAGE", "en:de"}, {"LANG", "de_DE.UTF-8"}},
     0,
     false,
     "Usage:",
     "LANGUAGE before LANG"},
    {{"--help"},
     {{"LANGUAGE", "fr:de:en"}, {"LANG", "en_US.UTF-8"}},
     0,
     false,
     "Aufruf:",
     "the first language of LANGUAGE that Zelkor speaks"},
    {{"--help"},
     {{"LC_ALL", "C"}, {"LANGUAGE", "en"}, {"LANG", "en_US.UTF-8"}},
     0,
     false,
     "Aufruf:",
     "LC_ALL C outweighs LANGUAGE and LANG"},
    {{"--help"},
     {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "de_DE.UTF-8"}},
     0,
     false,
     "Usage:",
     "LC_MESSAGES before LANG"},
    {{"--help"},
     {{"LC_ALL", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}},
     0,
     false,
     "Aufruf:",
     "LC_ALL before LC_MESSAGES"},
    {{"--language", "de", "--help"},
     {{"LANG", "en_US.UTF-8"}},
     0,
     false,
     "Aufruf:",
     "language de on an English system"},
    {{"--language", "en", "--foo"},
     {},
     2,
     true,
     "zelkor: Unknown option “--foo”.",
     "a usage error in English"},
    {{"--foo", "--language", "en"},
     {},
     2,
     true,
     "Help: zelkor --help",
     "the line under it, the option after the mistake"},
    {{"--inorder", "1", "--print", "value", "--picture", "b.gif"},
     {{"LANG", "en_GB.UTF-8"}},
     2,
     true,
     "zelkor: Unknown picture format “b.gif”: --picture writes only .png, .svg or .pdf.",
     "a usage error in the system's English"},
    {{"--language", "xx", "--help"},
     {},
     2,
     true,
     "zelkor: Unbekannte Sprache „xx“ für --language: möglich sind de und en.",
     "an unknown language in the system's German"},
    {{"--language", "xx"},
     {{"LANG", "en_US.UTF-8"}},
     2,
     true,
     "zelkor: Unknown language “xx” for --language: choose de or en.",
     "an unknown language in the system's English"},
    {{"--language", "en_US", "--help"},
     {},
     2,
     true,
     "zelkor: Unbekannte Sprache „en_US“ für --language: möglich sind de und en.",
     "the option takes a code, not a locale"},
    {{"--language=en", "--language", "en", "--help"},
     {},
     2,
     true,
     "zelkor: The option --language is given more than once.",
     "the language twice"},
    {{"--language"},
     {},
     2,
     true,
     "zelkor: Der Option --language fehlt ihr Wert de|en.",
     "the language missing"},
    {{"--inorder", "1", "--title", "--language=en", "--print", "value"},
     {},
     2,
     true,
     "zelkor: --title gilt nur mit --worksheet.",
     "a title that looks like the option chooses nothing"},
    {{"--language", "en", "--preorder", Repeat("+", 300), "--print", "value"},
     {},
     0,
     true,
     "zelkor: Note: the term is longer than 255 characters; only the first 255 were read.",
     "a note"},
    {{"--language", "en", "--exercises", "0"},
     {},
     2,
     true,
     "zelkor: Invalid count “0” for --exercises: expected a whole number from 1 to 1000.",
     "a usage error of the exercises"},
    {{"--language", "en"},
     {{"QT_QPA_PLATFORM", "keine"}},
     1,
     true,
     "zelkor: The window cannot open: Qt finds no display. Without a window, --print, --picture, "
     "--steps, --steps-json and --worksheet still work.",
     "the window that cannot open"},
    {{"--language", "en", "--inorder", "1", "--picture", "unwritten.png"},
     {{"QT_QPA_PLATFORM", "keine"}},
     1,
     true,
     "zelkor: Qt cannot start the platform “keine”, so nothing is drawn. Without "
     "QT_QPA_PLATFORM, zelkor draws on the platform offscreen, which needs no display.",
     "the platform that cannot draw"},
    {{"--inorder", "1", "--picture", "b.png", "--size", "%2"},
     {},
     2,
     true,
     "zelkor: Ungültige Größe „%2“ für --size: erwartet wird BREITExHÖHE in Pixeln, je 1 bis "
     "8192, etwa 736x443.",
     "a value that looks like a placeholder stays as given"},
    {{"--language", "en", "--inorder", "1", "--picture", "b.png", "--size", "%2"},
     {},
     2,
     true,
     "zelkor: Invalid size “%2” for --size: expected WIDTHxHEIGHT in pixels, each from 1 to "
     "8192, such as 736x443.",
     "the same in English"},
    {{"--exercises", "1", "--code", "%2"},
     {},
     2,
     true,
     "zelkor: Unbekannter Aufgabencode „%2“, vielleicht vertippt: ein Aufgabencode hat 8 Zeichen "
     "aus 2–9 und A–Z ohne I, L und O.",
     "a code that looks like a placeholder stays as given"},
};

// What a failing row shows of itself.
void PrintTo(const TLanguageCase& row, std::ostream* out) {
  // Long arguments, such as the term of 300 plus signs, are cut to 20 bytes to keep the line
  // readable.
  for (const std::string& argument : row.arguments)
    *out << ' ' << (argument.size() > 20 ? argument.substr(0, 20) + "…" : argument);
}

// Its rows carry an environment and a status of their own, which the other two tables do not need.
class CommandLineLanguage : public testing::TestWithParam<TLanguageCase> {};

TEST_P(CommandLineLanguage, SpeaksTheLanguageChosen) {
  const TLanguageCase& row = GetParam();
  SCOPED_TRACE(testing::PrintToString(row.arguments));
  QProcessEnvironment environment = NoDisplay();
  for (const auto& [name, value] : row.environment) {
    // A null pointer takes the variable away, which differs from setting it to an empty text.
    if (value) {
      environment.insert(QLatin1String(name), QString::fromUtf8(value));
    } else {
      environment.remove(QLatin1String(name));
    }
  }
  const TRun run = RunZelkor(row.arguments, "", environment);
  EXPECT_EQ(run.status, row.status) << run.err;
  const std::string& stream = row.onErrors ? run.err : run.out;
  // The line ends around both texts make this a search for a whole line, the first one included:
  // "Usage:" is found at the top of the help but not inside "Usage: more".
  EXPECT_NE(("\n" + stream).find("\n" + row.line + "\n"), std::string::npos) << stream;
}

// Each row named by why it is there.
std::string RowName(const testing::TestParamInfo<TLanguageCase>& info) {
  // Turns the reason into one word with capitals: "LC_ALL C outweighs LANGUAGE and LANG" becomes
  // "LCALLCOutweighsLANGUAGEAndLANG". GoogleTest accepts neither blanks nor punctuation in a name.
  std::string name;
  bool capital = true;
  for (const char c : std::string(info.param.why)) {
    // Left out without starting a new word, so that "system's" becomes "Systems" and not
    // "SystemS".
    if (c == '\'') continue;
    // The cast is needed because isalnum is undefined for negative values, which a char beyond
    // ASCII can have.
    if (!std::isalnum(static_cast<unsigned char>(c))) {
      capital = true;
      continue;
    }
    name += capital ? char(std::toupper(static_cast<unsigned char>(c))) : c;
    capital = false;
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Calls, CommandLineLanguage, testing::ValuesIn(LanguageCases), RowName);

// Compares the two helps with each other, so that an option added to the table is covered without
// a change here.
TEST(CommandLine, TheEnglishHelpNamesEveryOptionInEnglish) {
  const TRun german = RunZelkor({"--help"});
  const TRun english = RunZelkor({"--language", "en", "--help"});
  EXPECT_EQ(english.status, 0);
  EXPECT_TRUE(english.out.starts_with("Usage:\n")) << english.out;
  EXPECT_TRUE(english.out.ends_with("\n"));
  const QStringList lines = QString::fromStdString(english.out).split(QLatin1Char('\n'));
  for (const QString& line : lines) EXPECT_LE(line.size(), 79) << line.toStdString();
  // The kinds of --kind are the option's values, German words in both
  // languages.
  QStringList prose;
  for (const QString& line : lines) {
    // Lines with the values of --kind are taken out, as they would be counted as German in an
    // English help.
    if (!line.contains(QLatin1String("umschreiben")) && !line.contains(QLatin1String("ablesen")) &&
        !line.contains(QLatin1String("reihenfolge")))
      prose << line;
  }
  // Compared with an empty list rather than counted, so that a failure shows the lines left
  // untranslated.
  EXPECT_EQ(TextsInOtherLanguage(prose, zelkor::Language::English), QStringList());
  // The same options, each with its line.
  static const QRegularExpression option(QStringLiteral("^  --([a-z-]+)"),
                                         QRegularExpression::MultilineOption);
  // The pattern wants two blanks and two dashes at the start of a line, which the list of options
  // has. The lines of the usage part begin with the program's name and do not match.
  QStringList germanOptions, englishOptions;
  for (auto match = option.globalMatch(QString::fromStdString(german.out)); match.hasNext();)
    germanOptions << match.next().captured(1);
  for (auto match = option.globalMatch(QString::fromStdString(english.out)); match.hasNext();)
    englishOptions << match.next().captured(1);
  // Compares names and order alike, so an option missing from one help or moved in it is noticed.
  EXPECT_EQ(englishOptions, germanOptions);
  EXPECT_TRUE(germanOptions.contains(QStringLiteral("language")));
  // The names of the values are translated along with the descriptions: EINTRÄGE in the German
  // help, ITEMS here.
  EXPECT_NE(english.out.find("--print ITEMS"), std::string::npos);
}

// The core's sentences come in the language of the call: it is set before
// any of them is written.
TEST(CommandLine, StepsSpeakTheLanguageOfTheCall) {
  // The expected texts are made in this process and the others by the program, so the two agree
  // only if the program sets its language before it writes the steps.
  const TermText term("(1+2)*3");
  zelkor::SetLanguage(zelkor::Language::English);
  const std::string english = StepsText(ReadSteps(Notation::Inorder, term));
  // Switches back before the German text is made, and leaves this process on German for the tests
  // that follow. The child processes are not affected by it, they choose for themselves.
  zelkor::SetLanguage(zelkor::Language::German);
  const std::string german = StepsText(ReadSteps(Notation::Inorder, term));
  // Three ways to a language: the option, the locale of the system, and German when neither names
  // one.
  EXPECT_EQ(RunZelkor({"--language", "en", "--inorder", "(1+2)*3", "--steps"}).out, english);
  QProcessEnvironment englishSystem = NoDisplay();
  englishSystem.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  EXPECT_EQ(RunZelkor({"--inorder", "(1+2)*3", "--steps"}, "", englishSystem).out, english);
  EXPECT_EQ(RunZelkor({"--inorder", "(1+2)*3", "--steps"}).out, german);
}

}  // namespace
