/*
 * Turns the bytes of argv into a filled TCommandLine or one usage error, and lays out the help
 * text from the same option table. ParseCommandLine lets Qt's parser split the arguments, then
 * passes the parser and one shared TCommandLine through a row of readers; the first mistake ends
 * the call, and the checks across several options come last. Qt hands out decoded text, so
 * ValueBytes walks the arguments a second time for the raw bytes and must read them the way the
 * parser does. ChosenLanguage uses that walk without the parser, so that the language is known
 * before a message is composed.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <map>

#include "platform/catalogue_text.h"
#include "platform/tree_picture.h"

namespace {

// Beyond this a picture's pixels alone would take more than a quarter of a
// gigabyte.
constexpr int LargestSide = 8192;

// The name stands without dashes, as QCommandLineParser::optionNames() reports it to ReadTerm.
struct TNotationOption {
  const char* name;
  Notation notation;
};

// ReadTerm tells the notation options from the others by this table. A name added here needs its
// entry in Options() too, or the parser refuses it as unknown before ReadTerm runs.
constexpr std::array<TNotationOption, 3> NotationOptions = {{
    {"preorder", Notation::Preorder},
    {"inorder", Notation::Inorder},
    {"postorder", Notation::Postorder},
}};

// One word of the --print list and the item it stands for.
struct TItemName {
  const char* name;
  PrintItem item;
};

// ItemsOf compares these names exactly, so "Value" is not "value". The error text in ReadOutputs
// and the description of --print spell the same six names out by hand and have to change along
// with the table.
constexpr std::array<TItemName, 6> ItemNames = {{
    {"preorder", PrintItem::Preorder},
    {"inorder", PrintItem::Inorder},
    {"postorder", PrintItem::Postorder},
    {"value", PrintItem::Value},
    {"infix", PrintItem::Infix},
    {"link", PrintItem::Link},
}};

// Every option, in the order --help lists them. An empty value name marks a
// switch.
std::vector<QCommandLineOption> Options() {
  // An option built without a value name becomes a switch for Qt's parser. FirstBadArgument,
  // ValueBytes and HelpText ask valueName().isEmpty() for the same distinction, so a value option
  // must not be given an empty name, not even by a translation.
  const auto option = [](const char* name, const QString& description,
                         const QString& valueName = {}) {
    return QCommandLineOption(QString::fromLatin1(name), description, valueName);
  };
  const QString term = QStringLiteral("TERM");
  std::vector<QCommandLineOption> options{
      option("preorder", Translate("CommandLineHelp", "liest TERM in Preorder-Notation"), term),
      option("inorder", Translate("CommandLineHelp", "liest TERM in Inorder-Notation"), term),
      option("postorder", Translate("CommandLineHelp", "liest TERM in Postorder-Notation"), term),
      option("print",
             Translate("CommandLineHelp",
                       "gibt die EINTRÄGE aus, je einen auf einer Zeile, in der "
                       "angegebenen Reihenfolge: durch Kommas getrennt preorder, "
                       "inorder, postorder, value (der Wert wie bei "
                       "Termauswertung), infix (Inorder mit den nötigen Klammern) "
                       "und link (ein Link auf die Webseite mit dem Term, dazu "
                       "--web-address)"),
             Translate("CommandLineHelp", "EINTRÄGE")),
      option("web-address",
             Translate("CommandLineHelp",
                       "die Adresse der Webseite von Zelkor für --print link, etwa "
                       "https://schule.example/zelkor/"),
             QStringLiteral("URL")),
      option("picture",
             Translate("CommandLineHelp",
                       "schreibt die Zeichnung des Baums in DATEI, als PNG, SVG oder "
                       "PDF nach der Endung .png, .svg oder .pdf"),
             Translate("CommandLineHelp", "DATEI")),
      option("size",
             Translate("CommandLineHelp",
                       "die Größe der Zeichenfläche für --picture in Pixeln, "
                       "Vorgabe 736x443"),
             Translate("CommandLineHelp", "BREITExHÖHE")),
      option("steps",
             Translate("CommandLineHelp", "zeigt das Einlesen Schritt für Schritt als Text")),
      option("steps-json", Translate("CommandLineHelp",
                                     "gibt dieselben Schritte als JSON Lines aus, ein Objekt je "
                                     "Zeile")),
      option("worksheet",
             Translate("CommandLineHelp",
                       "schreibt ein Arbeitsblatt als PDF: jeder Term eine Aufgabe "
                       "mit seinem Baum und leeren Antwortzeilen, mehrere auf einer "
                       "Seite"),
             Translate("CommandLineHelp", "DATEI.pdf")),
      option("solutions", Translate("CommandLineHelp",
                                    "füllt auf dem Arbeitsblatt die Antworten ein (Lösungsblatt)")),
      option("title",
             Translate("CommandLineHelp", "setzt TEXT als Titel auf jede Seite des Arbeitsblatts"),
             QStringLiteral("TEXT")),
      QCommandLineOption({QStringLiteral("help"), QStringLiteral("h")},
                         Translate("CommandLineHelp", "zeigt diese Hilfe (kurz: -h)")),
      option("version", Translate("CommandLineHelp", "zeigt die Version")),
  };
  // The Aufgaben's own and the language, before --help and --version.
  std::vector<QCommandLineOption> before = PracticeOptions();
  // Collected in a vector of its own first, since the practice options come from another function
  // and the two groups go into the table in one piece.
  before.push_back(option("language",
                          Translate("CommandLineHelp",
                                    "die Sprache aller Ausgaben und des Fensters: de (Deutsch) "
                                    "oder en (Englisch); ohne die Option die des Systems "
                                    "(LANGUAGE, LC_ALL, LC_MESSAGES, LANG), im Fenster die "
                                    "zuletzt darin gewählte"),
                          QStringLiteral("de|en")));
  // The insertion point is counted from the end: help and version have to stay the last two
  // entries of the list above. An option appended after version would move this point between the
  // two.
  options.insert(options.end() - 2, before.begin(), before.end());
  return options;
}

// The quotation marks belong to the translated text: „x“ in German, “x” in English. The result
// still holds the user's characters, perhaps a "%2", so a message with further placeholders must
// fill them in the same arg call.
QString Quoted(const QString& text) { return Translate("CommandLine", "„%1“").arg(text); }

// "a", "a und b", "a, b und c".
QString ListOf(const QStringList& parts) {
  // One part comes back as it is and an empty list as an empty string, since there is nothing to
  // join with "und".
  if (parts.size() < 2) return parts.join(QString());
  // For a, b, c the first two are joined to "a, b" and become %1, and c becomes %2. Both go into
  // one arg call, so that a placeholder inside a part is not replaced in turn.
  return Translate("CommandLine", "%1 und %2")
      .arg(parts.first(parts.size() - 1).join(QStringLiteral(", ")), parts.last());
}

// Names the first argument the parser could not take, in the order the
// parser reads them: an unknown option, a switch given a value, or an option
// whose value is missing at the end.
QString FirstBadArgument(const QStringList& arguments,
                         const std::vector<QCommandLineOption>& options) {
  // Starts at 1 because the program's name stands first.
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    // Behind a bare "--" everything is positional for the parser, so no option can be wrong from
    // here on.
    if (argument == QLatin1String("--")) break;
    // Words without a dash, and "-" alone, are positional. ParseCommandLine reports those itself
    // once the parser has accepted the options.
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) continue;
    // One dash counts like two, because ParseCommandLine switches the parser to long options for
    // single dashes: -version and --version are the same option.
    const QString withoutDashes = argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1);
    const qsizetype equals = withoutDashes.indexOf(QLatin1Char('='));
    // Without '=' equals is -1, and left(-1) returns the whole string. For "version=2" equals is 7
    // and the name is "version".
    const QString name = withoutDashes.left(equals);
    const QCommandLineOption* known = nullptr;
    // The pointer refers into the caller's vector, which outlives this function.
    for (const QCommandLineOption& option : options)
      if (option.names().contains(name)) known = &option;
    // The messages about a known option write it with two dashes even if it was typed with one. An
    // unknown option is quoted as typed instead, value included.
    const QString written = QStringLiteral("--") + name;
    if (!known) return Translate("CommandLine", "Unbekannte Option %1.").arg(Quoted(argument));
    const bool takesValue = !known->valueName().isEmpty();
    if (!takesValue && equals >= 0)
      return Translate("CommandLine", "Die Option %1 nimmt keinen Wert.").arg(written);
    // A value option without '=' takes the next argument, whatever that looks like: in "--preorder
    // -12" the term is "-12". So its value can be missing only when it stands last.
    if (takesValue && equals < 0) {
      if (i + 1 == arguments.size()) {
        return Translate("CommandLine", "Der Option %1 fehlt ihr Wert %2.")
            .arg(written, known->valueName());
      }
      // Steps over the value, which would otherwise be examined as an option of its own.
      ++i;
    }
  }
  // Empty means that this walk found nothing wrong; ParseCommandLine then falls back on the
  // parser's own error text.
  return {};
}

// Every value option's value as the bytes of its argument, the last one
// where an option stands more than once, as the parser takes them: a term or
// a file name must not be decoded and encoded again on its way.
std::map<QString, std::string> ValueBytes(const std::vector<std::string>& bytes,
                                          const QStringList& arguments,
                                          const std::vector<QCommandLineOption>& options) {
  // Both lists must run in parallel: arguments[i] is the decoded form of bytes[i]. Options are
  // recognised in the decoded one and values cut from the other.
  std::map<QString, std::string> values;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments[i];
    if (argument == QLatin1String("--")) break;
    if (!argument.startsWith(QLatin1Char('-')) || argument.size() == 1) continue;
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : 1;
    // The search starts behind the dashes. In "--inorder=9^9" dashes is 2 and equals is 9, so the
    // name is the seven characters from 2 on, "inorder", and the value begins at byte 10.
    const qsizetype equals = argument.indexOf(QLatin1Char('='), dashes);
    const QString name = argument.mid(dashes, equals < 0 ? -1 : equals - dashes);
    const auto known = std::find_if(options.begin(), options.end(), [&](const auto& option) {
      return option.names().contains(name);
    });
    // Unknown options and switches are passed over without complaint: ChosenLanguage gets here
    // before the parser has judged the arguments. Switches carry no value to collect.
    if (known == options.end() || known->valueName().isEmpty()) continue;
    // An option's name is ASCII: up to '=' characters and bytes count alike.
    if (equals >= 0) {
      // Stored under the option's first name, and a later occurrence overwrites an earlier one.
      // With nothing behind '=' substr starts at the end of the string, which is allowed and gives
      // an empty value.
      values[known->names().constFirst()] = bytes[std::size_t(i)].substr(std::size_t(equals) + 1);
    } else if (i + 1 < arguments.size()) {
      // The value is consumed together with its option. In "--title --language=en" the second
      // argument is therefore the title and chooses no language. A value option standing last
      // leaves no entry at all.
      ++i;
      values[known->names().constFirst()] = bytes[std::size_t(i)];
    }
  }
  return values;
}

// Gives the items in the order of the list, or nullopt with the first name it does not know in
// unknown; on success unknown is left alone.
std::optional<std::vector<PrintItem>> ItemsOf(const QString& list, QString& unknown) {
  std::vector<PrintItem> items;
  // split keeps empty parts, so "value," yields "value" and "", and an empty list yields one "".
  // These are refused as unknown names, and a successful result therefore holds at least one item.
  // Other code relies on that: print.empty() means that --print was not given.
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
  // At most five digits a side keep toInt within its range: the largest number that gets through
  // is 99999. The expression is static and so built once.
  static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$"));
  const QRegularExpressionMatch match = pattern.match(text);
  if (!match.hasMatch()) return std::nullopt;
  const QSize size(match.captured(1).toInt(), match.captured(2).toInt());
  // Digits alone still allow 0 and numbers above the limit: 0x443 and 8193x100 match the pattern
  // and are turned down here.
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
  // Practice calls do not pass through here, ParseCommandLine returns before that, so an output in
  // this function needs a term.
  const bool output =
      !line.print.empty() || line.picture || line.steps || line.stepsJson || line.worksheet;
  // Stands first so that the checks below can take a term for granted with every output. "--print
  // value --solutions" is thus reported as a missing term, not for its --solutions.
  if (output && !line.notation) {
    return Translate("CommandLine",
                     "Es fehlt der Term: --preorder, --inorder oder --postorder TERM.");
  }
  if (line.steps && line.stepsJson)
    return Translate("CommandLine", "--steps und --steps-json gehen nicht zusammen.");
  if (line.stepsJson && !line.print.empty()) {
    return Translate("CommandLine",
                     "--steps-json gibt nur JSON Lines aus und geht nicht mit --print zusammen.");
  }
  // Every pairing with a worksheet is refused here, so the later checks need not think of one
  // beside a picture or printed items.
  if (line.worksheet && (!line.print.empty() || line.picture || line.steps || line.stepsJson)) {
    return Translate(
        "CommandLine",
        "--worksheet geht nicht mit --print, --picture, --steps oder --steps-json zusammen.");
  }
  // The first half also covers a call with no output at all: "--inorder -" alone would open the
  // window, which takes a single term.
  if (line.termsFromStandardInput &&
      ((line.print.empty() && !line.worksheet) || line.picture || line.steps || line.stepsJson)) {
    return Translate("CommandLine",
                     "„-“ als TERM (die Standardeingabe) geht nur mit --print oder "
                     "--worksheet.");
  }
  if (line.picture && !PictureFormatOf(line.picture->Shown())) {
    return Translate("CommandLine",
                     "Unbekanntes Bildformat %1: --picture schreibt nur .png, .svg oder .pdf.")
        .arg(Quoted(line.picture->Shown()));
  }
  // A name whose ending is unknown gives an empty result, which differs from Pdf as well. So
  // "blatt" is refused like "blatt.png".
  if (line.worksheet && PictureFormatOf(line.worksheet->Shown()) != TPictureFormat::Pdf) {
    return Translate("CommandLine",
                     "Das Arbeitsblatt %1 wird als PDF geschrieben: der Name endet auf .pdf.")
        .arg(Quoted(line.worksheet->Shown()));
  }
  if (line.solutions && !line.worksheet)
    return Translate("CommandLine", "--solutions gilt nur mit --worksheet.");
  if (line.title && !line.worksheet)
    return Translate("CommandLine", "--title gilt nur mit --worksheet.");
  // Link is the one item that needs the address, and the address serves nothing else. The two
  // checks below therefore demand them together, in either direction.
  const bool link =
      std::find(line.print.begin(), line.print.end(), PrintItem::Link) != line.print.end();
  if (link && !line.webAddress) {
    return Translate("CommandLine",
                     "--print link braucht die Adresse der Webseite: --web-address URL, etwa "
                     "https://schule.example/zelkor/.");
  }
  if (line.webAddress && !link)
    return Translate("CommandLine", "--web-address gilt nur mit --print link.");
  // Reached with an address only when link is asked for too, so a useless address is reported as
  // useless before its form is judged.
  if (line.webAddress && !IsWebAddress(*line.webAddress)) {
    return Translate("CommandLine",
                     "Ungültige Adresse %1 für --web-address: erwartet wird eine mit http:// oder "
                     "https://.")
        .arg(Quoted(*line.webAddress));
  }
  return std::nullopt;
}

}  // namespace

// A notation and a language do not count, as the window opens with them. Title, solutions, size
// and web address are not asked about because without their output the parsing has already refused
// them.
bool TCommandLine::ShowsWindow() const {
  return !help && !version && !practice && print.empty() && !picture && !steps && !stepsJson &&
         !worksheet;
}

// An exact comparison: a locale such as "en_US" or a capital "EN" gives none. Both ChosenLanguage
// and ReadLanguage decide by this function, so they cannot disagree about a code.
std::optional<zelkor::Language> LanguageOfCode(const QString& code) {
  if (code == QLatin1String("de")) return zelkor::Language::German;
  if (code == QLatin1String("en")) return zelkor::Language::English;
  return std::nullopt;
}

// Needs no parser and reports nothing. The descriptions that Options() translates on the way are
// in whatever language is current by then, which does not matter: only names and the presence of a
// value name are used.
std::optional<zelkor::Language> ChosenLanguage(const std::vector<std::string>& bytes) {
  QStringList arguments;
  for (const std::string& argument : bytes) arguments << QString::fromStdString(argument);
  // The same reading of the arguments as the parser's, so that a term or a
  // title "--language=en" stays a term or a title.
  const std::map<QString, std::string> values = ValueBytes(bytes, arguments, Options());
  // Where --language stands twice this holds the last value, and ReadLanguage's complaint about
  // the repetition is then made in that language.
  const auto found = values.find(QStringLiteral("language"));
  if (found == values.end()) return std::nullopt;
  return LanguageOfCode(QString::fromStdString(found->second));
}

namespace {

// A mistake found in one part of the command line; none: that part is fine.
using TProblem = std::optional<TUsageError>;

// --language, read before --help, which speaks it.
TProblem ReadLanguage(const QCommandLineParser& parser, TCommandLine& line) {
  // Checked here and not in CheckEachOnce, because a call with --help returns before that function
  // runs.
  if (parser.values(QStringLiteral("language")).size() > 1)
    return TUsageError{
        Translate("CommandLine", "Die Option --%1 steht mehrmals da.").arg("language")};
  if (parser.isSet(QStringLiteral("language"))) {
    const QString code = parser.value(QStringLiteral("language"));
    line.language = LanguageOfCode(code);
    if (!line.language) {
      return TUsageError{
          Translate("CommandLine", "Unbekannte Sprache %1 für --language: möglich sind de und en.")
              .arg(Quoted(code))};
    }
  }
  return std::nullopt;
}

// The value options that make sense once only, checked before any of them
// is read.
TProblem CheckEachOnce(const QCommandLineParser& parser) {
  // The notations are missing from this list on purpose of ReadTerm, which names repeated ones in
  // its own message. Switches are not listed either: repeating one changes nothing.
  for (const char* name : {"print", "picture", "size", "worksheet", "title", "web-address"}) {
    if (parser.values(QLatin1String(name)).size() > 1)
      return TUsageError{Translate("CommandLine", "Die Option --%1 steht mehrmals da.").arg(name)};
  }
  return std::nullopt;
}

// The term and its notation, which the window reads at its start and every
// output takes: one of --preorder, --inorder, --postorder.
TProblem ReadTerm(const QCommandLineParser& parser, std::map<QString, std::string>& values,
                  TCommandLine& line) {
  // In the order given, so that the message names them as the user wrote them.
  QStringList givenNotations;
  // optionNames() keeps repetitions, so "--postorder 1 --postorder 2" gives two entries and fails
  // below like two different notations.
  for (const QString& name : parser.optionNames()) {
    const auto found = std::find_if(
        NotationOptions.begin(), NotationOptions.end(),
        [&](const TNotationOption& option) { return name == QLatin1String(option.name); });
    if (found == NotationOptions.end()) continue;
    givenNotations << QStringLiteral("--") + name;
    // A second notation overwrites the first, which does no harm: the count below turns such a
    // call into an error. values[name] finds its entry because ValueBytes stores it under the same
    // name.
    line.notation = found->notation;
    line.term = values[name];
  }
  if (givenNotations.size() > 1) {
    return TUsageError{
        Translate("CommandLine", "Es geht nur eine Notation auf einmal, hier stehen %1.")
            .arg(ListOf(givenNotations))};
  }
  // Exactly one dash means standard input. "-12" is a term, and so is an empty argument.
  line.termsFromStandardInput = line.notation && line.term == "-";
  return std::nullopt;
}

// The outputs without the window: --print with --web-address, --picture
// with --size, --steps, --steps-json.
TProblem ReadOutputs(const QCommandLineParser& parser, std::map<QString, std::string>& values,
                     TCommandLine& line) {
  if (parser.isSet(QStringLiteral("print"))) {
    QString unknown;
    // The decoded value is good enough here, unlike for terms and file names: the item names are
    // ASCII, and anything else ends in the error message.
    const auto items = ItemsOf(parser.value(QStringLiteral("print")), unknown);
    if (!items) {
      return TUsageError{
          Translate(
              "CommandLine",
              "Unbekannter Eintrag %1 für --print: möglich sind preorder, inorder, postorder, "
              "value, infix, link.")
              .arg(Quoted(unknown))};
    }
    line.print = *items;
  }
  // Taken from the raw bytes: a name with the byte 0xFF, which is no UTF-8, would come out of
  // parser.value() as U+FFFD and so name another file.
  if (parser.isSet(QStringLiteral("picture")))
    line.picture = TFileName::FromBytes(QByteArray::fromStdString(values["picture"]));
  if (parser.isSet(QStringLiteral("size"))) {
    const QString text = parser.value(QStringLiteral("size"));
    const auto size = SizeOf(text);
    if (!size) {
      // Both values go in by one arg call. With two calls in a row the second would search the
      // text already filled in, and "--size %2" would be quoted back as 8192.
      return TUsageError{Translate("CommandLine",
                                   "Ungültige Größe %1 für --size: erwartet wird "
                                   "BREITExHÖHE in Pixeln, je 1 bis %2, etwa 736x443.")
                             .arg(Quoted(text), QString::number(LargestSide))};
    }
    // Relies on the picture having been read above. Without --size the default of TCommandLine
    // stays in pictureSize.
    if (!line.picture)
      return TUsageError{Translate("CommandLine", "--size gilt nur mit --picture.")};
    line.pictureSize = *size;
  }
  line.steps = parser.isSet(QStringLiteral("steps"));
  line.stepsJson = parser.isSet(QStringLiteral("steps-json"));
  // Stored unchecked; CombinationError judges its form, and whether it belongs to the call.
  if (parser.isSet(QStringLiteral("web-address")))
    line.webAddress = parser.value(QStringLiteral("web-address"));
  return std::nullopt;
}

// The worksheet: --worksheet, --solutions, --title; whether they go
// together with the rest is CombinationError's.
void ReadSheet(const QCommandLineParser& parser, std::map<QString, std::string>& values,
               TCommandLine& line) {
  // Nothing in these options can be wrong by itself, hence no TProblem to return.
  if (parser.isSet(QStringLiteral("worksheet")))
    line.worksheet = TFileName::FromBytes(QByteArray::fromStdString(values["worksheet"]));
  line.solutions = parser.isSet(QStringLiteral("solutions"));
  // An empty title is stored as given rather than dropped, so --title "" without --worksheet is
  // still refused.
  if (parser.isSet(QStringLiteral("title"))) line.title = parser.value(QStringLiteral("title"));
}

}  // namespace

// Where a call has several mistakes, the order of the steps decides which one is named: what the
// parser cannot take, a stray argument, the language, repeated options, the term, the outputs, and
// at last the practice options or the combinations.
std::variant<TCommandLine, TUsageError> ParseCommandLine(const std::vector<std::string>& bytes) {
  QStringList arguments;
  for (const std::string& argument : bytes) arguments << QString::fromStdString(argument);
  const std::vector<QCommandLineOption> options = Options();
  QCommandLineParser parser;
  // "-inorder" would otherwise be the seven short options -i -n -o -r ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  for (const QCommandLineOption& option : options) parser.addOption(option);
  // parse() reports failure to its caller, whereas QCommandLineParser::process() would print a
  // message and end the program itself.
  if (!parser.parse(arguments)) {
    const QString bad = FirstBadArgument(arguments, options);
    return TUsageError{bad.isEmpty() ? parser.errorText() : bad};
  }
  if (!parser.positionalArguments().isEmpty()) {
    return TUsageError{Translate("CommandLine", "Unerwartetes Argument %1.")
                           .arg(Quoted(parser.positionalArguments()[0]))};
  }

  TCommandLine line;
  // Before --help, so that an unknown language is reported even in a call that asks for the help.
  if (auto error = ReadLanguage(parser, line)) return *error;
  line.help = parser.isSet(QStringLiteral("help"));
  line.version = parser.isSet(QStringLiteral("version"));
  // Returns ahead of the checks below: "--print nonsense --help" shows the help. An unknown option
  // or a stray argument has already failed above and wins over --help.
  if (line.help || line.version) return line;

  // Must come before the values are used, since ValueBytes silently keeps the last of several.
  if (auto error = CheckEachOnce(parser)) return *error;
  std::map<QString, std::string> values = ValueBytes(bytes, arguments, options);
  if (auto error = ReadTerm(parser, values, line)) return *error;
  if (auto error = ReadOutputs(parser, values, line)) return *error;
  ReadSheet(parser, values, line);

  // The Aufgaben check their own options and combinations.
  if (auto practice = ParsePracticeOptions(parser)) {
    // The practice options yield either a message, which becomes the usage error, or a request.
    if (const auto* message = std::get_if<QString>(&*practice)) return TUsageError{*message};
    line.practice = std::get<TPracticeRequest>(*practice);
    // Leaves without CombinationError, which would ask a worksheet of exercises for a term.
    return line;
  }

  if (const auto error = CombinationError(line)) return TUsageError{*error};
  return line;
}

// The prose comes in translated blocks with their line breaks inside; the list of options is
// wrapped here, because its lines depend on names and descriptions.
QString HelpText() {
  QString text = Translate("CommandLineHelp",
                           "Aufruf:\n"
                           "  zelkor                                  das Fenster\n"
                           "  zelkor --inorder TERM                   das Fenster, TERM schon "
                           "eingelesen\n"
                           "  zelkor --inorder TERM --print EINTRÄGE  die EINTRÄGE ausgeben, ohne "
                           "Fenster\n"
                           "  zelkor --inorder TERM --picture DATEI [--size BREITExHÖHE]\n"
                           "  zelkor --inorder TERM --steps | --steps-json\n"
                           "  zelkor --inorder - --print EINTRÄGE     jede Eingabezeile ein Term\n"
                           "  zelkor --inorder - --worksheet DATEI.pdf [--solutions] [--title "
                           "TEXT]\n"
                           "  zelkor --exercises N [--level STUFE] [--kind ART] [--code CODE]\n"
                           "  zelkor --exercises N ... --worksheet DATEI.pdf [--solutions] "
                           "[--title TEXT]\n"
                           "  zelkor --code CODE --number I --answer TEXT\n"
                           "  zelkor -h | --help | --version\n");
  text += QLatin1Char('\n');
  text += Translate("CommandLineHelp",
                    "Statt --inorder geht auch --preorder oder --postorder. Ein Term wird als "
                    "UTF-8\n"
                    "gelesen und kommt wie im Eingabedialog getippt in die Codepage 1252: ein\n"
                    "Zeichen, das sie nicht hat, und jedes Byte, das kein UTF-8 ist, wird zu "
                    "„?“;\n"
                    "nach 255 Zeichen ist Schluss, ein Hinweis sagt es. Mit - als TERM ist jede\n"
                    "Zeile der Standardeingabe ein Term (Zeilenende \\n oder \\r\\n), nur mit\n"
                    "--print oder --worksheet. Steuerzeichen stehen in der Ausgabe als ihre\n"
                    "Sinnbilder (␊, ␛): jeder Eintrag ist eine Zeile.\n");
  text += QLatin1Char('\n');
  text += Translate("CommandLineHelp",
                    "--print, --picture und --steps gehen zusammen in einem Aufruf; "
                    "--steps-json\n"
                    "geht nicht mit --print oder --steps, --worksheet mit keiner anderen "
                    "Ausgabe.\n");
  text += QLatin1Char('\n');
  text += Translate("CommandLineHelp",
                    "Ein Aufgabencode (8 Zeichen, groß oder klein) nennt Stufe, Art und "
                    "Aufgaben\n"
                    "einer Serie; ohne --code zieht --exercises einen neuen. --code geht nicht "
                    "mit\n"
                    "--level oder --kind, die Aufgaben mit keiner Option eines Terms.\n");
  text += QLatin1Char('\n');
  text += Translate("CommandLineHelp",
                    "Mit --language de oder en spricht der Aufruf Deutsch oder Englisch, sonst\n"
                    "die Sprache des Systems.\n");
  text += QLatin1Char('\n');
  text += Translate("CommandLineHelp", "Optionen:\n");
  // The column in which descriptions start. "  --postorder TERM" has 18 characters and is followed
  // by ten blanks.
  constexpr qsizetype Column = 28;
  for (const QCommandLineOption& option : Options()) {
    // The first name alone is listed; that -h is short for --help stands in the description.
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
      // The limit holds once the line has a word of the description: 70 characters, a blank and a
      // word of 8 make 79 and stay, a word of 9 starts a new line. The first word is placed even
      // if it is too long, so no empty line arises.
      if (line.size() > Column && line.size() + 1 + word.size() > 79) {
        text += line + QLatin1Char('\n');
        line = QString(Column, QLatin1Char(' ')) + word;
      } else {
        // A line longer than the column already holds a word and needs a blank; the first word
        // stands right at the column.
        if (line.size() > Column) line += QLatin1Char(' ');
        line += word;
      }
    }
    // Writes the last, unfinished line of the description, which the loop leaves behind.
    text += line + QLatin1Char('\n');
  }
  text += QLatin1Char('\n');
  text += Translate("CommandLineHelp",
                    "Exit-Status: 0 bei Erfolg; 1 wenn die Standardeingabe nicht gelesen oder "
                    "eine\n"
                    "Datei oder die Standardausgabe nicht geschrieben werden kann; 2 bei "
                    "falschen\n"
                    "Argumenten; 3 wenn die mit --answer geprüfte Antwort falsch ist.\n");
  text += QLatin1Char('\n');
  text += Translate("CommandLineHelp", "Mehr dazu, mit Beispielen: man zelkor\n");
  return text;
}
