#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "io/term_dialogs.h"

// Dialogs answered from a script: each InputQuery takes the next answer (a
// text confirmed with OK, or nullopt for "Abbruch"); each InputBox is
// confirmed unchanged; each file dialog takes the next file answer, each
// print dialog the next print answer; an error box is closed. Every dialog
// shown is logged.
class TScriptedDialogs : public TTermDialogs {
 public:
  struct Shown {
    QString caption;
    QString prompt;
    std::string text;  // what the edit field held when the dialog opened
  };

  struct FileAnswer {
    QString fileName;  // empty: cancelled
    QString filter;    // empty: the filter the dialog offered first
  };

  void Answer(std::optional<std::string> answer) { answers_.push_back(std::move(answer)); }
  void AnswerFile(FileAnswer answer) { fileAnswers_.push_back(std::move(answer)); }
  // A print dialog answered with a file name prints into that PDF file;
  // nullopt cancels it.
  void AnswerPrint(std::optional<QString> pdfFile) { printAnswers_.push_back(std::move(pdfFile)); }
  // The next sheet title dialog goes on with this title, or is cancelled by
  // nullopt; one without a scripted answer goes on with the title it shows.
  void AnswerSheetTitle(std::optional<QString> title) { titleAnswers_.push_back(std::move(title)); }

  bool InputQuery(const QString& caption, const QString& prompt, TermText& text) override;
  TermText InputBox(const QString& caption, const QString& prompt,
                    const TermText& defaultText) override;
  // Logged among the boxes.
  void ShowText(const QString& caption, const QString& prompt, std::string_view text) override;
  QString SaveFileName(const QString& caption, const QStringList& filters,
                       QString& filter) override;
  bool PrintSetup(const QString& caption, QPrinter& printer) override;
  bool SheetTitle(const QString& caption, QString& title) override;
  void ShowError(const QString& caption, const QString& message) override;

  struct ShownFileDialog {
    QString caption;
    QStringList filters;
    QString filter;  // chosen when it opened
  };
  struct ShownMessage {
    QString caption;
    QString message;
  };

  std::vector<Shown> queries;
  std::vector<Shown> boxes;
  std::vector<ShownFileDialog> fileDialogs;
  std::vector<QString> printDialogs;  // their captions
  struct ShownTitle {
    QString caption;
    QString title;  // what the field held when the dialog opened
  };
  std::vector<ShownTitle> titleDialogs;
  std::vector<ShownMessage> errors;

 private:
  std::deque<std::optional<std::string>> answers_;
  std::deque<FileAnswer> fileAnswers_;
  std::deque<std::optional<QString>> printAnswers_;
  std::deque<std::optional<QString>> titleAnswers_;
};
