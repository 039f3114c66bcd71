#include "io/term_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>

#include "model/code_page_1252.h"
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

void TStandardDialogs::ShowText(const QString& caption, const QString& prompt,
                                std::string_view text) {
  QString shown;
  for (const char c : text)
    shown += QChar(static_cast<char16_t>(CodePage1252ToUnicode(static_cast<unsigned char>(c))));
  ::InputBox(caption, prompt, shown, owner_);
}

namespace {

// "PNG-Bild (*.png)" -> "png".
QString ExtensionOf(const QString& filter) {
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
    if (!QFileInfo(saveFolder_).isDir()) saveFolder_ = QDir::homePath();
  }
  dialog.setDirectory(saveFolder_);
  dialog.selectFile(QStringLiteral("Termbaum"));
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
  QPrintDialog dialog(&printer, owner_);
  dialog.setWindowTitle(caption);
  return dialog.exec() == QDialog::Accepted;
}

void TStandardDialogs::ShowError(const QString& caption, const QString& message) {
  QMessageBox box(QMessageBox::Warning, caption, message, QMessageBox::Ok, owner_);
  box.exec();
}
