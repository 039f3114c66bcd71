/*
 * Decides whether a parsed command line is a practice call and turns it into a request or into the
 * text of a usage error. The options listed here have to be registered before the parser runs,
 * since asking QCommandLineParser for an unknown name only logs a warning and counts as not set.
 * After parsing, one chain of checks splits into two modes, making exercises and checking an
 * answer, and stops at the first error. Nothing is printed here; the caller gets the message as a
 * value.
 */
#include "app/practice_command_line.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/catalogue_text.h"
#include "platform/tree_picture.h"
#include "practice/exercise.h"

namespace {

QString Quoted(const QString& text) { return Translate("CommandLine", "„%1“").arg(text); }

// A whole number from `lowest` to `highest`, digits only.
std::optional<int> NumberIn(const QString& text, int lowest, int highest) {
  // Nine digits reach 999999999 at most, which fits an int, so toInt cannot overflow. A sign, a
  // leading blank or an empty text does not match; leading zeros do, so "007" is 7.
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
  if (!digits.match(text).hasMatch()) return std::nullopt;
  const int number = text.toInt();
  if (number < lowest || number > highest) return std::nullopt;
  return number;
}

// The first of `names` that is given, as --name; empty when none is.
QString FirstGiven(const QCommandLineParser& parser, const QStringList& names) {
  // optionNames keeps the order of the command line, so the message names what the user typed
  // first, not what comes first in `names`: "--steps --print" gives --steps.
  for (const QString& name : parser.optionNames())
    if (names.contains(name)) return QStringLiteral("--") + name;
  return {};
}

// The options of a term, which no practice call takes.
const QStringList& TermOptions() {
  static const QStringList names = {QStringLiteral("preorder"),  QStringLiteral("inorder"),
                                    QStringLiteral("postorder"), QStringLiteral("print"),
                                    QStringLiteral("picture"),   QStringLiteral("size"),
                                    QStringLiteral("steps"),     QStringLiteral("steps-json")};
  return names;
}

// Gives the finished request, or a translated message for the first check that fails. The order of
// the checks therefore decides which of several errors the user sees.
std::variant<TPracticeRequest, QString> Parse(const QCommandLineParser& parser) {
  const auto isSet = [&](const char* name) { return parser.isSet(QLatin1String(name)); };
  const auto value = [&](const char* name) { return parser.value(QLatin1String(name)); };
  // parser.value returns only the last of several values, so without this check the earlier ones
  // would be dropped silently.
  for (const char* name : {"exercises", "level", "kind", "code", "number", "answer"}) {
    if (parser.values(QLatin1String(name)).size() > 1)
      return Translate("CommandLine", "Die Option --%1 steht mehrmals da.").arg(name);
  }
  TPracticeRequest request;
  const bool exercises = isSet("exercises");
  const QString mode = exercises ? QStringLiteral("--exercises") : QStringLiteral("--answer");
  QStringList others = TermOptions();
  // Without --exercises the call counts as an answer check, even when only --code or --number led
  // here, so the worksheet's options are refused too.
  if (!exercises)
    others << QStringLiteral("worksheet") << QStringLiteral("solutions") << QStringLiteral("title");
  if (const QString other = FirstGiven(parser, others); !other.isEmpty())
    return Translate("PracticeCommandLine", "%1 geht nicht mit %2 zusammen.").arg(mode, other);

  if (isSet("code")) {
    // Read before the modes part, because both accept a code. A mistyped code is thus reported
    // ahead of a missing --number.
    request.code = ParseCode(value("code").toStdString());
    if (!request.code) {
      return Translate("PracticeCommandLine",
                       "Unbekannter Aufgabencode %1, vielleicht vertippt: ein Aufgabencode hat %2 "
                       "Zeichen aus 2–9 und A–Z ohne I, L und O.")
          .arg(Quoted(value("code")), QString::number(CodeLength));
    }
  }

  if (!exercises) {
    if (isSet("level") || isSet("kind")) {
      return Translate("PracticeCommandLine", "%1 gilt nur mit --exercises.")
          .arg(isSet("level") ? QStringLiteral("--level") : QStringLiteral("--kind"));
    }
    // isSet looks at presence, not content: an --answer with an empty text passes.
    if (!isSet("code") || !isSet("number") || !isSet("answer")) {
      return Translate(
          "PracticeCommandLine",
          "Zum Prüfen einer Antwort gehören --code CODE, --number I und --answer TEXT.");
    }
    // The limit is that of the largest series, not the length of the one the code stands for.
    const auto number = NumberIn(value("number"), 1, MostExercises);
    if (!number) {
      return Translate("PracticeCommandLine",
                       "Ungültige Nummer %1 für --number: erwartet wird eine Zahl von 1 bis %2.")
          .arg(Quoted(value("number")), QString::number(MostExercises));
    }
    request.number = *number;
    request.answer = value("answer");
    return request;
  }

  if (isSet("number") || isSet("answer")) {
    return Translate(
        "PracticeCommandLine",
        "--number und --answer gehen nicht mit --exercises zusammen; eine Antwort prüft "
        "--code CODE --number I --answer TEXT.");
  }
  const auto count = NumberIn(value("exercises"), 1, MostExercises);
  if (!count) {
    return Translate("PracticeCommandLine",
                     "Ungültige Anzahl %1 für --exercises: erwartet wird eine Zahl von 1 bis %2.")
        .arg(Quoted(value("exercises")), QString::number(MostExercises));
  }
  request.count = *count;
  // Refused even when the values would agree with the code, so that level and kind have a single
  // source.
  if (request.code && (isSet("level") || isSet("kind"))) {
    return Translate(
        "PracticeCommandLine",
        "--code nennt Stufe und Art der Serie schon und geht nicht mit --level oder --kind "
        "zusammen.");
  }
  // Without the option, request.level keeps the value TPracticeRequest starts with; the same holds
  // for the kind below. The error text spells the levels out, so it has to change along with
  // LowestLevel or HighestLevel.
  if (isSet("level")) {
    const auto level = NumberIn(value("level"), LowestLevel, HighestLevel);
    if (!level) {
      return Translate("PracticeCommandLine",
                       "Ungültige Stufe %1 für --level: erwartet wird 1, 2, 3, 4 oder 5.")
          .arg(Quoted(value("level")));
    }
    request.level = *level;
  }
  if (isSet("kind")) {
    const auto kind = KindOfName(value("kind").toStdString());
    if (!kind) {
      return Translate(
                 "PracticeCommandLine",
                 "Unbekannte Art %1 für --kind: möglich sind umschreiben, ablesen, auswerten, "
                 "reihenfolge, gemischt.")
          .arg(Quoted(value("kind")));
    }
    request.kind = *kind;
  }
  // A name whose ending yields no format at all also differs from Pdf and is refused.
  if (isSet("worksheet") && PictureFormatOf(value("worksheet")) != TPictureFormat::Pdf) {
    return Translate("CommandLine",
                     "Das Arbeitsblatt %1 wird als PDF geschrieben: der Name endet auf .pdf.")
        .arg(Quoted(value("worksheet")));
  }
  // Only the combination is checked: the values of --worksheet, --solutions and --title do not go
  // into the request.
  for (const char* name : {"solutions", "title"}) {
    if (isSet(name) && !isSet("worksheet"))
      return Translate("CommandLine", "--%1 gilt nur mit --worksheet.").arg(name);
  }
  return request;
}

}  // namespace

// Each option has a value name, which is what makes QCommandLineParser expect a value after it.
// The descriptions are translated during the call, so the language must be set before.
std::vector<QCommandLineOption> PracticeOptions() {
  const auto option = [](const char* name, const QString& description, const QString& valueName) {
    return QCommandLineOption(QString::fromLatin1(name), description, valueName);
  };
  return {
      option("exercises",
             Translate("CommandLineHelp",
                       "gibt N Aufgaben (1 bis 1000) als JSON Lines aus, eine je Zeile; "
                       "mit --worksheet das Arbeitsblatt der Aufgaben"),
             QStringLiteral("N")),
      option("level", Translate("CommandLineHelp", "die Stufe der Aufgaben, 1 bis 5, Vorgabe 2"),
             Translate("CommandLineHelp", "STUFE")),
      option("kind",
             Translate("CommandLineHelp",
                       "die Art der Aufgaben: umschreiben, ablesen, auswerten, "
                       "reihenfolge oder gemischt (Vorgabe)"),
             Translate("CommandLineHelp", "ART")),
      option("code",
             Translate("CommandLineHelp",
                       "der Aufgabencode einer Serie: mit --exercises dieselben Aufgaben "
                       "noch einmal, mit --number und --answer eine Antwort prüfen"),
             QStringLiteral("CODE")),
      option("number",
             Translate("CommandLineHelp", "die Nummer der Aufgabe, deren Antwort --answer prüft"),
             QStringLiteral("I")),
      option("answer",
             Translate("CommandLineHelp",
                       "prüft TEXT als Antwort: „Richtig.“ oder „Falsch.“, dann die "
                       "Erklärung"),
             QStringLiteral("TEXT")),
  };
}

// Three outcomes: no value when no practice option is given, a QString for a usage error, else the
// request.
std::optional<std::variant<TPracticeRequest, QString>> ParsePracticeOptions(
    const QCommandLineParser& parser) {
  for (const char* name : {"exercises", "code", "number", "answer"})
    if (parser.isSet(QLatin1String(name))) return Parse(parser);
  // Reached only when none of the four options above is set. --level and --kind merely refine
  // --exercises, so alone they are an error instead of being ignored.
  for (const char* name : {"level", "kind"}) {
    if (parser.isSet(QLatin1String(name)))
      return Translate("PracticeCommandLine", "%1 gilt nur mit --exercises.")
          .arg(QStringLiteral("--") + QLatin1String(name));
  }
  return std::nullopt;
}
