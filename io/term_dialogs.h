#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "model/term_text.h"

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
  void SetOwner(QWidget* window) override { owner_ = window; }

 private:
  // Null again once the window is gone.
  QPointer<QWidget> owner_;
};
