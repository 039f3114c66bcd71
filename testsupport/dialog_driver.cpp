#include "testsupport/dialog_driver.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <algorithm>

namespace {

// How long a dialog may stay open after its answer, and how long the tests
// watch for a dialog that opened too late to be answered.
constexpr int GraceMilliseconds = 5000;
constexpr int PollMilliseconds = 20;

// Closes the modal dialog that is open, if any, and fails the test with
// `why`: a test that left a dialog waiting for a user would hang.
bool CloseLeftOverDialog(const char* why) {
  QWidget* dialog = QApplication::activeModalWidget();
  if (!dialog) return false;
  ADD_FAILURE() << why << ": " << dialog->windowTitle().toStdString();
  dialog->close();
  return true;
}

// Watches `dialog` after its answer: still open after the grace time, it is
// closed and the test fails.
void ExpectClosedSoon(QWidget& dialog) {
  auto* watchdog = new QTimer(&dialog);
  watchdog->setSingleShot(true);
  QObject::connect(watchdog, &QTimer::timeout, &dialog, [&dialog] {
    if (!dialog.isVisible()) return;
    ADD_FAILURE() << "the dialog stayed open after its answer: "
                  << dialog.windowTitle().toStdString();
    dialog.close();
  });
  watchdog->start(GraceMilliseconds);
}

// After an answer found no dialog, one that opens a little later would wait
// for a user forever; it is closed instead.
void CloseLateDialogs() {
  auto* watch = new QTimer(qApp);
  QElapsedTimer elapsed;
  elapsed.start();
  QObject::connect(watch, &QTimer::timeout, watch, [watch, elapsed] {
    if (CloseLeftOverDialog("a dialog opened after its answer had given up") ||
        elapsed.hasExpired(GraceMilliseconds)) {
      watch->stop();
      watch->deleteLater();
    }
  });
  watch->start(PollMilliseconds);
}

}  // namespace

void WhenDialogOpens(std::function<void(QWidget& dialog)> answer) {
  QTimer::singleShot(0, [answer = std::move(answer)] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) {
      ADD_FAILURE() << "no dialog opened";
      CloseLateDialogs();
      return;
    }
    QPointer<QWidget> answered = dialog;
    answer(*dialog);
    if (answered && answered->isVisible()) ExpectClosedSoon(*answered);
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
