#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/practice_command_line.h"
#include "model/catalogue.h"
#include "notation/notation.h"
#include "platform/atomic_file.h"
#include "platform/window_look.h"

// What `zelkor` was asked to do, as its arguments say.

// Link: the web page's address with the term in its fragment, as the page's
// "Link kopieren" has it.
enum class PrintItem { Preorder, Inorder, Postorder, Value, Infix, Link };

struct TCommandLine {
  bool help = false;
  bool version = false;
  // --language; none for the system's (and, in the window, the one last
  // chosen there).
  std::optional<zelkor::Language> language;
  // The term and how it is written; none for the bare window.
  std::optional<Notation> notation;
  // The argument's bytes as given, not yet decoded (TermTextFromUtf8).
  std::string term;
  // TERM was "-": every line of standard input is a term.
  bool termsFromStandardInput = false;
  // In the order given, repeats kept; empty without --print.
  std::vector<PrintItem> print;
  // The web page's address, for the link item.
  std::optional<QString> webAddress;
  // File names keep the bytes of their arguments.
  std::optional<TFileName> picture;
  QSize pictureSize = RestoredPaintBox;
  bool steps = false;
  bool stepsJson = false;
  std::optional<TFileName> worksheet;
  bool solutions = false;
  // Over the worksheet's pages; an empty one is none.
  std::optional<QString> title;
  // --exercises, or --code with --number and --answer (app/practice_command_line.h).
  std::optional<TPracticeRequest> practice;

  // Whether the window opens: nothing is asked for but, perhaps, a term.
  bool ShowsWindow() const;
  // Whether anything is drawn (a picture or a worksheet): that needs fonts,
  // and so a QGuiApplication.
  bool Draws() const { return picture || worksheet; }
};

// One sentence, in the language of the call, that names what is wrong with
// the arguments.
struct TUsageError {
  QString message;
};

// Reads the arguments (the program's name first), the bytes of argv. Options
// and their texts are read as UTF-8; terms and file names keep their bytes.
// Never fails otherwise: every mistake is a TUsageError.
std::variant<TCommandLine, TUsageError> ParseCommandLine(const std::vector<std::string>& arguments);

// The language --language names, read before everything else so that even
// a usage error speaks it: none when the option is missing or its value is
// neither "de" nor "en" (which ParseCommandLine then reports).
std::optional<zelkor::Language> ChosenLanguage(const std::vector<std::string>& arguments);

// The text of --help, in the current language, one "\n" after every line.
QString HelpText();
