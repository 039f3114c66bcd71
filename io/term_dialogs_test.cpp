#include "io/term_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "testsupport/dialog_driver.h"

namespace {

// Enters `typed` into the next dialog over what it showed, which it records in
// `shown`, then presses Enter or Escape.
void AnswerNextDialog(QString typed, bool confirm, QString& shown) {
  WhenDialogOpens([typed, confirm, &shown](QWidget& dialog) {
    QLineEdit* edit = EditOf(dialog);
    if (!edit) {
      dialog.close();
      return;
    }
    shown = edit->text();
    TypeText(*edit, typed);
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
