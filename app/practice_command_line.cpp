#include "app/practice_command_line.h"

#include <QRegularExpression>
#include <QStringList>

#include "platform/tree_picture.h"
#include "practice/exercise.h"

namespace {

QString Quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

// A whole number from `lowest` to `highest`, digits only.
std::optional<int> NumberIn(const QString& text, int lowest, int highest) {
  static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
  if (!digits.match(text).hasMatch()) return std::nullopt;
  const int number = text.toInt();
  if (number < lowest || number > highest) return std::nullopt;
  return number;
}

// The first of `names` that is given, as --name; empty when none is.
QString FirstGiven(const QCommandLineParser& parser, const QStringList& names) {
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

std::variant<TPracticeRequest, QString> Parse(const QCommandLineParser& parser) {
  const auto isSet = [&](const char* name) { return parser.isSet(QLatin1String(name)); };
  const auto value = [&](const char* name) { return parser.value(QLatin1String(name)); };
  for (const char* name : {"exercises", "level", "kind", "code", "number", "answer"}) {
    if (parser.values(QLatin1String(name)).size() > 1)
      return QStringLiteral("Die Option --%1 steht mehrmals da.").arg(name);
  }
  TPracticeRequest request;
  const bool exercises = isSet("exercises");
  const QString mode = exercises ? QStringLiteral("--exercises") : QStringLiteral("--answer");
  QStringList others = TermOptions();
  if (!exercises)
    others << QStringLiteral("worksheet") << QStringLiteral("solutions") << QStringLiteral("title");
  if (const QString other = FirstGiven(parser, others); !other.isEmpty())
    return QStringLiteral("%1 geht nicht mit %2 zusammen.").arg(mode, other);

  if (isSet("code")) {
    request.code = ParseCode(value("code").toStdString());
    if (!request.code) {
      return QStringLiteral(
                 "Unbekannter Aufgabencode %1, vielleicht vertippt: ein Aufgabencode hat %2 "
                 "Zeichen aus 2–9 und A–Z ohne I, L und O.")
          .arg(Quoted(value("code")))
          .arg(CodeLength);
    }
  }

  if (!exercises) {
    if (isSet("level") || isSet("kind")) {
      return QStringLiteral("%1 gilt nur mit --exercises.")
          .arg(isSet("level") ? QStringLiteral("--level") : QStringLiteral("--kind"));
    }
    if (!isSet("code") || !isSet("number") || !isSet("answer")) {
      return QStringLiteral(
          "Zum Prüfen einer Antwort gehören --code CODE, --number I und --answer TEXT.");
    }
    const auto number = NumberIn(value("number"), 1, MostExercises);
    if (!number) {
      return QStringLiteral(
                 "Ungültige Nummer %1 für --number: erwartet wird eine Zahl von 1 bis %2.")
          .arg(Quoted(value("number")))
          .arg(MostExercises);
    }
    request.number = *number;
    request.answer = value("answer");
    return request;
  }

  if (isSet("number") || isSet("answer")) {
    return QStringLiteral(
        "--number und --answer gehen nicht mit --exercises zusammen; eine Antwort prüft "
        "--code CODE --number I --answer TEXT.");
  }
  const auto count = NumberIn(value("exercises"), 1, MostExercises);
  if (!count) {
    return QStringLiteral(
               "Ungültige Anzahl %1 für --exercises: erwartet wird eine Zahl von 1 bis %2.")
        .arg(Quoted(value("exercises")))
        .arg(MostExercises);
  }
  request.count = *count;
  if (request.code && (isSet("level") || isSet("kind"))) {
    return QStringLiteral(
        "--code nennt Stufe und Art der Serie schon und geht nicht mit --level oder --kind "
        "zusammen.");
  }
  if (isSet("level")) {
    const auto level = NumberIn(value("level"), LowestLevel, HighestLevel);
    if (!level) {
      return QStringLiteral("Ungültige Stufe %1 für --level: erwartet wird 1, 2, 3, 4 oder 5.")
          .arg(Quoted(value("level")));
    }
    request.level = *level;
  }
  if (isSet("kind")) {
    const auto kind = KindOfName(value("kind").toStdString());
    if (!kind) {
      return QStringLiteral(
                 "Unbekannte Art %1 für --kind: möglich sind umschreiben, ablesen, auswerten, "
                 "reihenfolge, gemischt.")
          .arg(Quoted(value("kind")));
    }
    request.kind = *kind;
  }
  if (isSet("worksheet") && PictureFormatOf(value("worksheet")) != TPictureFormat::Pdf) {
    return QStringLiteral("Das Arbeitsblatt %1 wird als PDF geschrieben: der Name endet auf .pdf.")
        .arg(Quoted(value("worksheet")));
  }
  for (const char* name : {"solutions", "title"}) {
    if (isSet(name) && !isSet("worksheet"))
      return QStringLiteral("--%1 gilt nur mit --worksheet.").arg(name);
  }
  return request;
}

}  // namespace

std::vector<QCommandLineOption> PracticeOptions() {
  const auto option = [](const char* name, const QString& description, const char* valueName) {
    return QCommandLineOption(QString::fromLatin1(name), description, QString::fromUtf8(valueName));
  };
  return {
      option("exercises",
             QStringLiteral("gibt N Aufgaben (1 bis 1000) als JSON Lines aus, eine je Zeile; "
                            "mit --worksheet das Arbeitsblatt der Aufgaben"),
             "N"),
      option("level", QStringLiteral("die Stufe der Aufgaben, 1 bis 5, Vorgabe 2"), "STUFE"),
      option("kind",
             QStringLiteral("die Art der Aufgaben: umschreiben, ablesen, auswerten, "
                            "reihenfolge oder gemischt (Vorgabe)"),
             "ART"),
      option("code",
             QStringLiteral("der Aufgabencode einer Serie: mit --exercises dieselben Aufgaben "
                            "noch einmal, mit --number und --answer eine Antwort prüfen"),
             "CODE"),
      option("number", QStringLiteral("die Nummer der Aufgabe, deren Antwort --answer prüft"), "I"),
      option("answer",
             QStringLiteral("prüft TEXT als Antwort: „Richtig.“ oder „Falsch.“, dann die "
                            "Erklärung"),
             "TEXT"),
  };
}

std::optional<std::variant<TPracticeRequest, QString>> ParsePracticeOptions(
    const QCommandLineParser& parser) {
  for (const char* name : {"exercises", "code", "number", "answer"})
    if (parser.isSet(QLatin1String(name))) return Parse(parser);
  for (const char* name : {"level", "kind"}) {
    if (parser.isSet(QLatin1String(name)))
      return QStringLiteral("--%1 gilt nur mit --exercises.").arg(name);
  }
  return std::nullopt;
}
