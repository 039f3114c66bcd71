#pragma once

#include <QString>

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
};

// The real modal input dialog; texts pass through code page 1252, so a
// character the code page lacks arrives as '?'.
class TStandardDialogs final : public TTermDialogs {
 public:
  bool InputQuery(const QString& caption, const QString& prompt, TermText& text) override;
  TermText InputBox(const QString& caption, const QString& prompt,
                    const TermText& defaultText) override;
};
