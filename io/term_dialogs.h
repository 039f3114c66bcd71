#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <string_view>

#include "model/term_text.h"

class QPrinter;

// The dialogs the main window asks and answers through, so that tests can
// answer in the user's place.
class TTermDialogs {
 public:
  virtual ~TTermDialogs() = default;

  // Asks for a text, starting from `text`. After OK, returns true and the
  // edited text in `text`; otherwise returns false and leaves `text` alone.
  virtual bool InputQuery(const QString& caption, const QString& prompt, TermText& text) = 0;
  // Shows `defaultText` in a field the user can select and copy from.
  // Returns the edited text after OK, `defaultText` otherwise.
  virtual TermText InputBox(const QString& caption, const QString& prompt,
                            const TermText& defaultText) = 0;
  // Shows `text`, code page 1252 and of any length, whole in the dialog of
  // InputBox, for a result that can be longer than a term.
  virtual void ShowText(const QString& caption, const QString& prompt, std::string_view text) = 0;
  // Asks for the name of a file to save, offering `filters` such as
  // "PNG-Bild (*.png)", with `filter` chosen first. Asks before a name that
  // exists is taken. Returns the name and the filter chosen last in `filter`,
  // or the empty name after a cancel.
  virtual QString SaveFileName(const QString& caption, const QStringList& filters,
                               QString& filter) = 0;
  // Lets the user choose and set up `printer`; true when they chose to print.
  virtual bool PrintSetup(const QString& caption, QPrinter& printer) = 0;
  // Asks, before the print dialog, for the title over a sheet, starting
  // from `title`. Returns true and the edited title (empty for none) to go
  // on, false after a cancel, leaving `title` alone. Dialogs that show no
  // window go on with the title as it is.
  virtual bool SheetTitle(const QString& /*caption*/, QString& /*title*/) { return true; }
  // Tells the user of a failure and returns once they have read it.
  virtual void ShowError(const QString& caption, const QString& message) = 0;
  // The window the dialogs are asked for, to own them from now on; null for
  // none. Dialogs that show no window ignore it.
  virtual void SetOwner(QWidget* /*window*/) {}
};

// The real modal input dialog; texts pass through code page 1252, so a
// character the code page lacks arrives as '?'.
// Each dialog belongs to the owner's window, so that the window manager keeps
// it above that window even while the program is not the active one.
class TStandardDialogs final : public TTermDialogs {
 public:
  bool InputQuery(const QString& caption, const QString& prompt, TermText& text) override;
  TermText InputBox(const QString& caption, const QString& prompt,
                    const TermText& defaultText) override;
  void ShowText(const QString& caption, const QString& prompt, std::string_view text) override;
  // Qt's own file dialog, so that it speaks the language in use (German
  // wherever Qt's German translation is installed). A name without an
  // extension gets the one of the chosen filter. It proposes the name
  // "Termbaum" (in English "Term tree") and opens in the folder saved into
  // last, at first the user's pictures folder.
  QString SaveFileName(const QString& caption, const QStringList& filters,
                       QString& filter) override;
  // Qt's print dialog, which also prints to a PDF file.
  bool PrintSetup(const QString& caption, QPrinter& printer) override;
  // A small dialog with the field "&Titel:" and the buttons "&Weiter" (the
  // default) and "Abbre&chen" (also Escape), in the language in use.
  bool SheetTitle(const QString& caption, QString& title) override;
  // A warning message box with an "OK" button.
  void ShowError(const QString& caption, const QString& message) override;
  void SetOwner(QWidget* window) override { owner_ = window; }

 private:
  // Null again once the window is gone.
  QPointer<QWidget> owner_;
  QString saveFolder_;
};
