#include "platform/input_dialog.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <algorithm>

namespace {

// Sizes in pixels of the client area; the window manager's frame comes on top.
constexpr int ClientWidth = 280;
constexpr int Margin = 10;
constexpr int PromptToEdit = 5;
constexpr int EditToButtons = 10;
constexpr int ButtonGap = 10;
constexpr QSize ButtonSize(77, 27);
constexpr int MaxTextLength = 255;

QFont DialogFont() {
  // "MS Sans Serif" is a Windows bitmap font; where it is missing, its
  // TrueType successor or Arial's metric twin keep the texts about as wide.
  QFont font;
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                    QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  font.setBold(true);
  return font;
}

// The buttons keep their German names in every language.
QPushButton* AddButton(QWidget* dialog, const char* name, const QString& text) {
  auto* button = new QPushButton(text, dialog);
  button->setObjectName(QLatin1String(name));
  button->resize(ButtonSize);
  return button;
}

}  // namespace

TInputDialog::TInputDialog(const QString& caption, const QString& prompt, const QString& text,
                           QWidget* parent)
    : QDialog(parent), edit_(new QLineEdit(text, this)) {
  // A fixed-size dialog: a title and a close button, nothing to minimise or
  // maximise.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(caption);
  setFont(DialogFont());

  auto* label = new QLabel(this);
  label->setObjectName(QStringLiteral("Prompt"));
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(false);
  label->setText(prompt);
  // The label reaches the dialog's right edge, where a long prompt is cut off.
  label->setGeometry(Margin, Margin, ClientWidth - Margin, label->sizeHint().height());

  edit_->setObjectName(QStringLiteral("Edit"));
  // A text given longer than a term, which only a show command gives, is
  // shown whole; what is typed stays within a term's length.
  edit_->setMaxLength(std::max<int>(MaxTextLength, static_cast<int>(text.size())));
  edit_->setGeometry(Margin, label->geometry().bottom() + 1 + PromptToEdit,
                     ClientWidth - 2 * Margin, edit_->sizeHint().height());
  edit_->selectAll();

  QPushButton* ok = AddButton(this, "OK", tr("OK"));
  QPushButton* cancel = AddButton(this, "Abbruch", tr("Abbruch"));
  ok->setDefault(true);
  const int buttonsTop = edit_->geometry().bottom() + 1 + EditToButtons;
  const int buttonsLeft = (ClientWidth - (2 * ButtonSize.width() + ButtonGap)) / 2;
  ok->move(buttonsLeft, buttonsTop);
  cancel->move(buttonsLeft + ButtonSize.width() + ButtonGap, buttonsTop);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

  setFixedSize(ClientWidth, buttonsTop + ButtonSize.height() + Margin);
  QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
  if (screen) {
    setGeometry(
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
  }
}

QString TInputDialog::Text() const { return edit_->text(); }

bool InputQuery(const QString& caption, const QString& prompt, QString& text, QWidget* parent) {
  TInputDialog dialog(caption, prompt, text, parent);
  if (dialog.exec() != QDialog::Accepted) return false;
  text = dialog.Text();
  return true;
}

QString InputBox(const QString& caption, const QString& prompt, const QString& defaultText,
                 QWidget* parent) {
  QString text = defaultText;
  InputQuery(caption, prompt, text, parent);
  return text;
}
