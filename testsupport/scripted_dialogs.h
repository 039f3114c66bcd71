#pragma once

#include <QString>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "io/term_dialogs.h"

// Dialogs answered from a script: each InputQuery takes the next answer (a
// text confirmed with OK, or nullopt for "Abbruch"); each InputBox is
// confirmed unchanged. Every dialog shown is logged.
class TScriptedDialogs : public TTermDialogs {
 public:
  struct Shown {
    QString caption;
    QString prompt;
    std::string text;  // what the edit field held when the dialog opened
  };

  void Answer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }

  bool InputQuery(const QString& caption, const QString& prompt, TermText& text) override;
  TermText InputBox(const QString& caption, const QString& prompt,
                    const TermText& defaultText) override;

  std::vector<Shown> queries;
  std::vector<Shown> boxes;

 private:
  std::deque<std::optional<std::string>> answers_;
};
