#pragma once

#include <QDialog>
#include <QString>

class QLineEdit;

// The modal dialog behind InputQuery and InputBox: a one-line prompt, an edit
// field of at most 255 characters holding the given text, all of it selected
// (a longer given text is held whole, and the field takes no more than it),
// and the buttons "OK" (Enter) and "Abbruch" (Escape, or closing the window),
// in the language in use when it is made. The children are named "Prompt",
// "Edit", "OK" and "Abbruch" in every language.
class TInputDialog : public QDialog {
  Q_OBJECT

 public:
  TInputDialog(const QString& caption, const QString& prompt, const QString& text,
               QWidget* parent = nullptr);

  QString Text() const;

 private:
  QLineEdit* edit_;
};

// Shows the dialog with `text` in its field. After OK, returns true and the
// edited text in `text`; otherwise returns false and leaves `text` alone.
// The dialog belongs to `parent`, the window it is asked for, so that the
// window manager keeps it above that window; without one it stands alone.
bool InputQuery(const QString& caption, const QString& prompt, QString& text,
                QWidget* parent = nullptr);

// Shows the dialog with `defaultText` in its field. Returns the edited text
// after OK, `defaultText` otherwise. `parent` as for InputQuery.
QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                 QWidget* parent = nullptr);
