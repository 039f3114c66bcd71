#pragma once

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

// Runs `answer` on the modal dialog that opens next, from inside the dialog's
// own event loop. Fails the test if none opened, and closes the dialog and
// fails the test if it is still open a few seconds after its answer, so that
// a wrong answer or a dialog that opens too late cannot hang the tests.
void WhenDialogOpens(std::function<void(QWidget& dialog)> answer);

// The dialog's edit field; fails the test and returns null if there is none.
QLineEdit* EditOf(QWidget& dialog);

// Triggers the menu item named `item` in `window`, as a click on it would;
// fails the test if the window has no such item.
void ChooseMenuItem(QWidget& window, const char* item);

// Types `text` into `edit` over its selection: key by key where the keyboard
// has the keys (Latin-1), otherwise as an input method commits it, since no
// key types 中.
void TypeText(QLineEdit& edit, const QString& text);
