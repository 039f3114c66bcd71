#include "testsupport/dialog_driver.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>

void WhenDialogOpens(std::function<void(QWidget& dialog)> answer) {
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      ADD_FAILURE() << "no dialog opened";
      return;
    }
    answer(*dialog);
  });
}

QLineEdit* EditOf(QWidget& dialog) {
  QLineEdit* edit = dialog.findChild<QLineEdit*>();
  if (!edit) ADD_FAILURE() << "the dialog has no edit field";
  return edit;
}

void ChooseMenuItem(QWidget& window, const char* item) {
  QAction* action = window.findChild<QAction*>(item);
  if (!action) {
    ADD_FAILURE() << "no menu item " << item;
    return;
  }
  action->trigger();
}

void TypeText(QLineEdit& edit, const QString& text) {
  const bool onKeys = std::all_of(
      text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7F; });
  if (onKeys) {
    QTest::keyClicks(&edit, text);
    return;
  }
  QInputMethodEvent input;
  input.setCommitString(text);
  QApplication::sendEvent(&edit, &input);
}
