#include "io/term_dialogs.h"

#include "platform/code_page.h"
#include "platform/input_dialog.h"

bool TStandardDialogs::InputQuery(const QString& caption, const QString& prompt, TermText& text) {
  QString edited = ToUnicode(text);
  if (!::InputQuery(caption, prompt, edited, owner_)) return false;
  text = ToTermText(edited);
  return true;
}

TermText TStandardDialogs::InputBox(const QString& caption, const QString& prompt,
                                    const TermText& defaultText) {
  TermText text = defaultText;
  InputQuery(caption, prompt, text);
  return text;
}
