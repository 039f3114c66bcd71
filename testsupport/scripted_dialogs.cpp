#include "testsupport/scripted_dialogs.h"

bool TScriptedDialogs::InputQuery(const QString& caption, const QString& prompt, TermText& text) {
  queries.push_back({caption, prompt, std::string(text.View())});
  // A dialog nobody scripted an answer for is cancelled.
  if (answers_.empty()) return false;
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
