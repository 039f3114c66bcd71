#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <array>

#include "platform/tree_picture.h"

namespace {

// Beyond this a picture's pixels alone would take more than a quarter of a
// gigabyte.
constexpr int LargestSide = 8192;

struct TNotationOption {
  const char* name;
  Notation notation;
};

constexpr std::array<TNotationOption, 3> NotationOptions = {{
    {"preorder", Notation::Preorder},
    {"inorder", Notation::Inorder},
    {"postorder", Notation::Postorder},
}};

struct TItemName {
  const char* name;
  PrintItem item;
};

constexpr std::array<TItemName, 5> ItemNames = {{
    {"preorder", PrintItem::Preorder},
    {"inorder", PrintItem::Inorder},
    {"postorder", PrintItem::Postorder},
    {"value", PrintItem::Value},
    {"link", PrintItem::Link},
}};

// Every option, in the order --help lists them. An empty value name marks a
// switch.
std::vector<QCommandLineOption> Options() {
  const auto option = [](const char* name, const QString& description, const char* valueName = "") {
    return QCommandLineOption(QString::fromLatin1(name), description, QString::fromUtf8(valueName));
  };
  return {
      option("preorder", QStringLiteral("liest TERM in Preorder-Notation"), "TERM"),
      option("inorder", QStringLiteral("liest TERM in Inorder-Notation"), "TERM"),
      option("postorder", QStringLiteral("liest TERM in Postorder-Notation"), "TERM"),
      option("print",
             QStringLiteral("gibt die EINTRÄGE aus, je einen auf einer Zeile, in der "
                            "angegebenen Reihenfolge: durch Kommas getrennt preorder, "
                            "inorder, postorder, value (der Wert wie bei "
                            "Termauswertung) und link (ein Link auf die Webseite mit "
                            "dem Term, dazu --web-address)"),
             "EINTRÄGE"),
      option("web-address",
             QStringLiteral("die Adresse der Webseite von Zelkor für --print link, etwa "
                            "https://schule.example/zelkor/"),
             "URL"),
      option("picture",
             QStringLiteral("schreibt die Zeichnung des Baums in DATEI, als PNG, SVG oder "
                            "PDF nach der Endung .png, .svg oder .pdf"),
             "DATEI"),
      option("size",
             QStringLiteral("die Größe der Zeichenfläche für --picture in Pixeln, "
                            "Vorgabe 736x443"),
             "BREITExHÖHE"),
      option("steps", QStringLiteral("zeigt das Einlesen Schritt für Schritt als Text")),
      option("steps-json",
             QStringLiteral("gibt dieselben Schritte als JSON Lines aus, ein Objekt je "
                            "Zeile")),
      option("worksheet",
             QStringLiteral("schreibt ein Arbeitsblatt als PDF: jeder Term eine Aufgabe "
                            "mit seinem Baum und leeren Antwortzeilen, mehrere auf einer "
                            "Seite"),
             "DATEI.pdf"),
      option("solutions",
             QStringLiteral("füllt auf dem Arbeitsblatt die Antworten ein (Lösungsblatt)")),
      option("help", QStringLiteral("zeigt diese Hilfe")),
      option("version", QStringLiteral("zeigt die Version")),
  };
}

QString Quoted(const QString& text) { return QStringLiteral("„%1“").arg(text); }

// "a", "a und b", "a, b und c".
QString GermanList(const QStringList& parts) {
  if (parts.size() < 2) return parts.join(QString());
  return parts.first(parts.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" und ") +
         parts.last();
}

// Names the first argument the parser could not take, in the order the
// parser reads them: an unknown option, a switch given a value, or an option
// whose value is missing at the end.
QString FirstBadArgument(const QStringList& arguments,
                         const std::vector<QCommandLineOption>& options) {
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) continue;
    const QString withoutDashes = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = withoutDashes.indexOf(QLatin1Char('='));
    const QString name = withoutDashes.left(equals);
    const QCommandLineOption* known = nullptr;
    for (const QCommandLineOption& option : options)
      if (option.names().contains(name)) known = &option;
    const QString written = QStringLiteral("--") + name;
    if (!known) return QStringLiteral("Unbekannte Option %1.").arg(Quoted(argument));
    const bool takesValue = !known->valueName().isEmpty();
    if (!takesValue && equals >= 0)
      return QStringLiteral("Die Option %1 nimmt keinen Wert.").arg(written);
    if (takesValue && equals < 0) {
      if (i + 1 == arguments.size()) {
        return QStringLiteral("Der Option %1 fehlt ihr Wert %2.").arg(written, known->valueName());
      }
      ++i;
    }
  }
  return {};
}

std::optional<std::vector<PrintItem>> ItemsOf(const QString& list, QString& unknown) {
  std::vector<PrintItem> items;
  for (const QString& name : list.split(QLatin1Char(','))) {
    const auto found = std::find_if(ItemNames.begin(), ItemNames.end(), [&](const TItemName& item) {
      return name == QLatin1String(item.name);
    });
    if (found == ItemNames.end()) {
      unknown = name;
      return std::nullopt;
    }
    items.push_back(found->item);
  }
  return items;
}

std::optional<QSize> SizeOf(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  if (size.width() < 1 || size.height() < 1 || size.width() > LargestSide ||
      size.height() > LargestSide) {
    return std::nullopt;
  }
  return size;
}

// An address a browser opens from a worksheet: http or https, a host, no
// spaces.
bool IsWebAddress(const QString& text) {
  static const QRegularExpression pattern(QStringLiteral("^https?://[^/\\s?#]+[^\\s]*$"));
  return pattern.match(text).hasMatch();
}

// The checks that need the whole command line: which options go together.
std::optional<QString> CombinationError(const TCommandLine& line) {
  const bool output =
      !line.print.empty() || line.picture || line.steps || line.stepsJson || line.worksheet;
  if (output && !line.notation) {
    return QStringLiteral("Es fehlt der Term: --preorder, --inorder oder --postorder TERM.");
  }
  if (line.steps && line.stepsJson)
    return QStringLiteral("--steps und --steps-json gehen nicht zusammen.");
  if (line.stepsJson && !line.print.empty()) {
    return QStringLiteral(
        "--steps-json gibt nur JSON Lines aus und geht nicht mit --print zusammen.");
  }
  if (line.worksheet && (!line.print.empty() || line.picture || line.steps || line.stepsJson)) {
    return QStringLiteral(
        "--worksheet geht nicht mit --print, --picture, --steps oder --steps-json zusammen.");
  }
  if (line.termsFromStandardInput &&
      ((line.print.empty() && !line.worksheet) || line.picture || line.steps || line.stepsJson)) {
    return QStringLiteral(
        "„-“ als TERM (die Standardeingabe) geht nur mit --print oder "
        "--worksheet.");
  }
  if (line.picture && !PictureFormatOf(*line.picture)) {
    return QStringLiteral("Unbekanntes Bildformat %1: --picture schreibt nur .png, .svg oder .pdf.")
        .arg(Quoted(*line.picture));
  }
  if (line.worksheet && PictureFormatOf(*line.worksheet) != TPictureFormat::Pdf) {
    return QStringLiteral("Das Arbeitsblatt %1 wird als PDF geschrieben: der Name endet auf .pdf.")
        .arg(Quoted(*line.worksheet));
  }
  if (line.solutions && !line.worksheet)
    return QStringLiteral("--solutions gilt nur mit --worksheet.");
  const bool link =
      std::find(line.print.begin(), line.print.end(), PrintItem::Link) != line.print.end();
  if (link && !line.webAddress) {
    return QStringLiteral(
        "--print link braucht die Adresse der Webseite: --web-address URL, etwa "
        "https://schule.example/zelkor/.");
  }
  if (line.webAddress && !link) return QStringLiteral("--web-address gilt nur mit --print link.");
  if (line.webAddress && !IsWebAddress(*line.webAddress)) {
    return QStringLiteral(
               "Ungültige Adresse %1 für --web-address: erwartet wird eine mit http:// oder "
               "https://.")
        .arg(Quoted(*line.webAddress));
  }
  return std::nullopt;
}

}  // namespace

bool TCommandLine::ShowsWindow() const {
  return !help && !version && print.empty() && !picture && !steps && !stepsJson && !worksheet;
}

std::variant<TCommandLine, TUsageError> ParseCommandLine(const QStringList& arguments) {
  const std::vector<QCommandLineOption> options = Options();
  QCommandLineParser parser;
  // "-inorder" would otherwise be the seven short options -i -n -o -r ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption& option : options) parser.addOption(option);
  if (!parser.parse(arguments)) {
    const QString bad = FirstBadArgument(arguments, options);
    return TUsageError{bad.isEmpty() ? parser.errorText() : bad};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return TUsageError{
        QStringLiteral("Unerwartetes Argument %1.").arg(Quoted(parser.positionalArguments()[0]))};
  }

  TCommandLine line;
  line.help = parser.isSet(QStringLiteral("help"));
  line.version = parser.isSet(QStringLiteral("version"));
  if (line.help || line.version) return line;

  for (const char* name : {"print", "picture", "size", "worksheet", "web-address"}) {
    if (parser.values(QLatin1String(name)).size() > 1)
      return TUsageError{QStringLiteral("Die Option --%1 steht mehrmals da.").arg(name)};
  }

  // In the order given, so that the message names them as the user wrote them.
  QStringList givenNotations;
  for (const QString& name : parser.optionNames()) {
    const auto found = std::find_if(
        NotationOptions.begin(), NotationOptions.end(),
        [&](const TNotationOption& option) { return name == QLatin1String(option.name); });
    if (found == NotationOptions.end()) continue;
    givenNotations << QStringLiteral("--") + name;
    line.notation = found->notation;
    line.term = parser.value(name);
  }
  if (givenNotations.size() > 1) {
    return TUsageError{QStringLiteral("Es geht nur eine Notation auf einmal, hier stehen %1.")
                           .arg(GermanList(givenNotations))};
  }
  line.termsFromStandardInput = line.notation && line.term == QLatin1String("-");

  if (parser.isSet(QStringLiteral("print"))) {
    QString unknown;
    const auto items = ItemsOf(parser.value(QStringLiteral("print")), unknown);
    if (!items) {
      return TUsageError{
          QStringLiteral(
              "Unbekannter Eintrag %1 für --print: möglich sind preorder, inorder, postorder, "
              "value, link.")
              .arg(Quoted(unknown))};
    }
    line.print = *items;
  }
  if (parser.isSet(QStringLiteral("picture")))
    line.picture = parser.value(QStringLiteral("picture"));
  if (parser.isSet(QStringLiteral("size"))) {
    const QString text = parser.value(QStringLiteral("size"));
    const auto size = SizeOf(text);
    if (!size) {
      return TUsageError{QStringLiteral("Ungültige Größe %1 für --size: erwartet wird "
                                        "BREITExHÖHE in Pixeln, je 1 bis %2, etwa 736x443.")
                             .arg(Quoted(text))
                             .arg(LargestSide)};
    }
    if (!line.picture) return TUsageError{QStringLiteral("--size gilt nur mit --picture.")};
    line.pictureSize = *size;
  }
  line.steps = parser.isSet(QStringLiteral("steps"));
  line.stepsJson = parser.isSet(QStringLiteral("steps-json"));
  if (parser.isSet(QStringLiteral("worksheet")))
    line.worksheet = parser.value(QStringLiteral("worksheet"));
  line.solutions = parser.isSet(QStringLiteral("solutions"));
  if (parser.isSet(QStringLiteral("web-address")))
    line.webAddress = parser.value(QStringLiteral("web-address"));

  if (const auto error = CombinationError(line)) return TUsageError{*error};
  return line;
}

QString HelpText() {
  QString text = QStringLiteral(
      "Aufruf:\n"
      "  zelkor                                  das Fenster\n"
      "  zelkor --inorder TERM                   das Fenster, TERM schon eingelesen\n"
      "  zelkor --inorder TERM --print EINTRÄGE  die EINTRÄGE ausgeben, ohne Fenster\n"
      "  zelkor --inorder TERM --picture DATEI [--size BREITExHÖHE]\n"
      "  zelkor --inorder TERM --steps | --steps-json\n"
      "  zelkor --inorder - --print EINTRÄGE     jede Eingabezeile ein Term\n"
      "  zelkor --inorder - --worksheet DATEI.pdf [--solutions]\n"
      "  zelkor --help | --version\n"
      "\n"
      "Statt --inorder geht auch --preorder oder --postorder. Ein Term wird gelesen\n"
      "wie im Eingabedialog getippt, in Codepage 1252: ein Zeichen, das sie nicht\n"
      "hat, wird zu „?“, nach 255 Zeichen ist Schluss. Mit - als TERM ist jede Zeile\n"
      "der Standardeingabe ein Term (Zeilenende \\n oder \\r\\n), nur mit --print\n"
      "oder --worksheet.\n"
      "\n"
      "--print, --picture und --steps gehen zusammen in einem Aufruf; --steps-json\n"
      "geht nicht mit --print oder --steps, --worksheet mit keiner anderen Ausgabe.\n"
      "\n"
      "Optionen:\n");
  constexpr qsizetype Column = 28;
  for (const QCommandLineOption& option : Options()) {
    QString left = QStringLiteral("  --") + option.names().constFirst();
    if (!option.valueName().isEmpty()) left += QLatin1Char(' ') + option.valueName();
    // A long option stands on a line of its own, its description below.
    if (left.size() >= Column) {
      text += left + QLatin1Char('\n');
      left.clear();
    }
    // The description wrapped at word boundaries below 80 columns.
    QString line = left.leftJustified(Column);
    for (const QString& word : option.description().split(QLatin1Char(' '))) {
      if (line.size() > Column && line.size() + 1 + word.size() > 79) {
        text += line + QLatin1Char('\n');
        line = QString(Column, QLatin1Char(' ')) + word;
      } else {
        if (line.size() > Column) line += QLatin1Char(' ');
        line += word;
      }
    }
    text += line + QLatin1Char('\n');
  }
  text += QStringLiteral(
      "\n"
      "Exit-Status: 0 bei Erfolg; 1 wenn die Standardeingabe nicht gelesen oder eine\n"
      "Datei oder die Standardausgabe nicht geschrieben werden kann; 2 bei falschen\n"
      "Argumenten.\n"
      "\n"
      "Mehr dazu, mit Beispielen: man zelkor\n");
  return text;
}
