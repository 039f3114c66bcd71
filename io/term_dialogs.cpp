/*
 * Runs modal Qt dialogs and hands back what the user entered. Terms are turned into Unicode before
 * a dialog and into code page 1252 after it. The references to a text, filter or title are written
 * only once the user accepts, so a cancel leaves the caller's value as it was. The object keeps
 * two things between calls: the owner, read each time a dialog opens, and the folder of the last
 * save.
 */
#include "io/term_dialogs.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "io/printing.h"
#include "model/code_page_1252.h"
#include "platform/code_page.h"
#include "platform/input_dialog.h"

bool TStandardDialogs::InputQuery(const QString& caption, const QString& prompt, TermText& text) {
  QString edited = ToUnicode(text);
  // The leading :: is needed: inside the class, the member of the same name hides the free
  // function.
  if (!::InputQuery(caption, prompt, edited, owner_)) return false;
  text = ToTermText(edited);
  return true;
}

TermText TStandardDialogs::InputBox(const QString& caption, const QString& prompt,
                                    const TermText& defaultText) {
  TermText text = defaultText;
  // The result can be ignored, since InputQuery leaves `text` at the default after a cancel.
  InputQuery(caption, prompt, text);
  return text;
}

void TStandardDialogs::ShowText(const QString& caption, const QString& prompt,
                                std::string_view text) {
  QString shown;
  // Each byte becomes one UTF-16 unit. The cast keeps bytes from 0x80 up from turning negative
  // where char is signed: '\x80' is looked up as 128 and gives U+20AC, the euro sign.
  for (const char c : text)
    shown += QChar(static_cast<char16_t>(CodePage1252ToUnicode(static_cast<unsigned char>(c))));
  ::InputBox(caption, prompt, shown, owner_);
}

namespace {

// "PNG-Bild (*.png)" -> "png".
QString ExtensionOf(const QString& filter) {
  // For "PNG-Bild (*.png)" start is 9 and end is 15, so mid(12, 3) yields "png". A filter without
  // "(*." yields an empty string, and so no default suffix.
  const qsizetype start = filter.lastIndexOf(QStringLiteral("(*."));
  if (start < 0) return QString();
  const qsizetype end = filter.indexOf(u')', start);
  return filter.mid(start + 3, end - start - 3);
}

}  // namespace

QString TStandardDialogs::SaveFileName(const QString& caption, const QStringList& filters,
                                       QString& filter) {
  QFileDialog dialog(owner_, caption);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setNameFilters(filters);
  if (!filter.isEmpty()) dialog.selectNameFilter(filter);
  if (saveFolder_.isEmpty()) {
    saveFolder_ = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The platform can name a pictures folder that does not exist; the home folder then takes its
    // place.
    if (!QFileInfo(saveFolder_).isDir()) saveFolder_ = QDir::homePath();
  }
  dialog.setDirectory(saveFolder_);
  dialog.selectFile(QCoreApplication::translate("TStandardDialogs", "Termbaum"));
  // The signal connected below reports only later choices, so the suffix for the initial filter is
  // set here. It has to be right while the dialog is open, because the question about replacing a
  // file is asked for the completed name.
  dialog.setDefaultSuffix(ExtensionOf(dialog.selectedNameFilter()));
  QObject::connect(
      &dialog, &QFileDialog::filterSelected, &dialog,
      [&dialog](const QString& chosen) { dialog.setDefaultSuffix(ExtensionOf(chosen)); });
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
  filter = dialog.selectedNameFilter();
  const QString chosen = dialog.selectedFiles().constFirst();
  saveFolder_ = QFileInfo(chosen).absolutePath();
  return chosen;
}

bool TStandardDialogs::PrintSetup(const QString& caption, QPrinter& printer) {
  return ShowPrintDialog(printer, owner_, caption);
}

bool TStandardDialogs::SheetTitle(const QString& caption, QString& title) {
  QDialog dialog(owner_);
  dialog.setWindowTitle(caption);
  auto* field = new QLineEdit(title);
  field->setObjectName(QStringLiteral("Titel"));
  field->setPlaceholderText(QCoreApplication::translate("TStandardDialogs", "ohne Titel"));
  field->setToolTip(QCoreApplication::translate(
      "TStandardDialogs", "Steht unter dem Kopf jeder Seite; leer für keinen Titel"));
  field->setMinimumWidth(field->fontMetrics().averageCharWidth() * 40);
  field->selectAll();
  auto* label = new QLabel(QCoreApplication::translate("TStandardDialogs", "&Titel:"));
  label->setBuddy(field);
  auto* buttons = new QDialogButtonBox;
  QPushButton* next = buttons->addButton(QCoreApplication::translate("TStandardDialogs", "&Weiter"),
                                         QDialogButtonBox::AcceptRole);
  buttons->addButton(QCoreApplication::translate("TStandardDialogs", "Abbre&chen"),
                     QDialogButtonBox::RejectRole);
  next->setDefault(true);
  QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
  auto* form = new QFormLayout;
  form->addRow(label, field);
  // The widgets above are created without a parent; adding them to this layout makes them children
  // of `dialog`, which deletes them when it goes out of scope.
  auto* layout = new QVBoxLayout(&dialog);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->addLayout(form);
  layout->addWidget(buttons);
  if (dialog.exec() != QDialog::Accepted) return false;
  title = field->text();
  return true;
}

void TStandardDialogs::ShowError(const QString& caption, const QString& message) {
  QMessageBox box(QMessageBox::Warning, caption, message, QMessageBox::Ok, owner_);
  box.exec();
}
