#pragma once

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "notation/notation.h"

// What `zelkor` was asked to do, as its arguments say.

// Link: the web page's address with the term in its fragment, as the page's
// "Link kopieren" has it.
enum class PrintItem { Preorder, Inorder, Postorder, Value, Link };

struct TCommandLine {
  bool help = false;
  bool version = false;
  // The term and how it is written; none for the bare window.
  std::optional<Notation> notation;
  // As the argument gave it, not yet in the code page.
  QString term;
  // TERM was "-": every line of standard input is a term.
  bool termsFromStandardInput = false;
  // In the order given, repeats kept; empty without --print.
  std::vector<PrintItem> print;
  // The web page's address, for the link item.
  std::optional<QString> webAddress;
  std::optional<QString> picture;
  QSize pictureSize{736, 443};
  bool steps = false;
  bool stepsJson = false;
  std::optional<QString> worksheet;
  bool solutions = false;

  // Whether the window opens: nothing is asked for but, perhaps, a term.
  bool ShowsWindow() const;
  // Whether anything is drawn (a picture or a worksheet): that needs fonts,
  // and so a QGuiApplication.
  bool Draws() const { return picture || worksheet; }
};

// One German sentence that names what is wrong with the arguments.
struct TUsageError {
  QString message;
};

// Reads the arguments (the program's name first, as in argv). Never fails
// otherwise: every mistake is a TUsageError.
std::variant<TCommandLine, TUsageError> ParseCommandLine(const QStringList& arguments);

// The text of --help, in German, one "\n" after every line.
QString HelpText();
