/*
 * Plays the user's part in dialogs: each method logs what it was shown, and those with a queue
 * then take its front answer. Logging comes first, so the log holds the values from before an
 * answer overwrites them, and cancelled dialogs too. Queues are independent, so answers of
 * different kinds need no common order.
 */
#include "testsupport/scripted_dialogs.h"

#include <QPrinter>

bool TScriptedDialogs::InputQuery(const QString& caption, const QString& prompt, TermText& text) {
  queries.push_back({caption, prompt, std::string(text.View())});
  // A dialog nobody scripted an answer for is cancelled.
  if (answers_.empty()) return false;
  // Copied, since pop_front destroys the front element. A scripted cancel is used up as well and
  // leaves `text` as it was.
  const std::optional<std::string> answer = answers_.front();
  answers_.pop_front();
  if (!answer) return false;
  text = TermText(*answer);
  return true;
}

TermText TScriptedDialogs::InputBox(const QString& caption, const QString& prompt,
                                    const TermText& defaultText) {
  boxes.push_back({caption, prompt, std::string(defaultText.View())});
  return defaultText;
}

void TScriptedDialogs::ShowText(const QString& caption, const QString& prompt,
                                std::string_view text) {
  boxes.push_back({caption, prompt, std::string(text)});
}

QString TScriptedDialogs::SaveFileName(const QString& caption, const QStringList& filters,
                                       QString& filter) {
  fileDialogs.push_back({caption, filters, filter});
  if (fileAnswers_.empty()) return QString();
  const FileAnswer answer = fileAnswers_.front();
  fileAnswers_.pop_front();
  if (answer.fileName.isEmpty()) return QString();
  // value(0) yields an empty string for an empty list, where indexing would be out of range.
  filter = answer.filter.isEmpty() ? filters.value(0) : answer.filter;
  return answer.fileName;
}

bool TScriptedDialogs::PrintSetup(const QString& caption, QPrinter& printer) {
  printDialogs.push_back(caption);
  if (printAnswers_.empty()) return false;
  const std::optional<QString> pdfFile = printAnswers_.front();
  printAnswers_.pop_front();
  if (!pdfFile) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(*pdfFile);
  return true;
}

bool TScriptedDialogs::SheetTitle(const QString& caption, QString& title) {
  titleDialogs.push_back({caption, title});
  // Unlike the other queues, an empty one confirms here.
  if (titleAnswers_.empty()) return true;
  const std::optional<QString> answer = titleAnswers_.front();
  titleAnswers_.pop_front();
  if (!answer) return false;
  title = *answer;
  return true;
}

void TScriptedDialogs::ShowError(const QString& caption, const QString& message) {
  errors.push_back({caption, message});
}
