#include "platform/term_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <string>

namespace {

// Enters `typed` into the next dialog over what it showed, which it records in
// `shown`, then presses Enter or Escape. The text arrives the way an input
// method delivers it, since no key on the keyboard types 中.
void AnswerNextDialog(QString typed, bool confirm, QString& shown) {
  QTimer::singleShot(0, [typed, confirm, &shown] {
    QWidget* dialog = QApplication::activeModalWidget();
    QLineEdit* edit = dialog ? dialog->findChild<QLineEdit*>("Edit") : nullptr;
    if (!edit) {
      ADD_FAILURE() << "no dialog with an edit field";
      if (dialog) dialog->close();
      return;
    }
    shown = edit->text();
    QInputMethodEvent input;
    input.setCommitString(typed);
    QApplication::sendEvent(edit, &input);
    QTest::keyClick(edit, confirm ? Qt::Key_Return : Qt::Key_Escape);
  });
}

struct DialogCase {
  std::string given;
  QString shown;
  QString typed;
  bool confirm;
  std::string result;
};

const DialogCase Cases[] = {
    {"\xe4", QString::fromUtf8("ä"), QString::fromUtf8("ö中€"), true, "\xf6?\x80"},
    {"12+", "12+", "", true, "12+"},
    {"\x80", QString::fromUtf8("€"), "9", false, "\x80"},
};

TEST(StandardDialogs, InputQueryPassesTextsThroughTheCodePage) {
  TStandardDialogs dialogs;
  for (const DialogCase& c : Cases) {
    SCOPED_TRACE(c.given);
    TermText text(c.given);
    QString shown;
    AnswerNextDialog(c.typed, c.confirm, shown);
    EXPECT_EQ(dialogs.InputQuery("Term", "Prompt:", text), c.confirm);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(text.View(), c.result);
  }
}

TEST(StandardDialogs, InputBoxPassesTextsThroughTheCodePage) {
  TStandardDialogs dialogs;
  for (const DialogCase& c : Cases) {
    SCOPED_TRACE(c.given);
    QString shown;
    AnswerNextDialog(c.typed, c.confirm, shown);
    EXPECT_EQ(dialogs.InputBox("Term", "Prompt:", TermText(c.given)).View(), c.result);
    EXPECT_EQ(shown, c.shown);
  }
}

}  // namespace
