// The module zelkor_print.
#include "io/print_module.h"

#include <QMarginsF>
#include <QPrintDialog>
#include <QPrinter>

// C linkage keeps the exported name unmangled, so that it matches the string in
// WithSheetPrinterEntry by which it is looked up.
extern "C" Q_DECL_EXPORT void ZelkorWithSheetPrinter(TUsePrinter use, void* context) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("Zelkor"));
  printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  use(printer, context);
}

// The dialog writes the user's choices into `printer` itself, so the caller needs only the yes or
// no.
extern "C" Q_DECL_EXPORT bool ZelkorPrintDialog(QPrinter& printer, QWidget* owner,
                                                const QString& caption) {
  QPrintDialog dialog(&printer, owner);
  dialog.setWindowTitle(caption);
  return dialog.exec() == QDialog::Accepted;
}

// Copies the values out, so `facts` stays valid without the printer.
extern "C" Q_DECL_EXPORT void ZelkorPrinterFacts(const QPrinter& printer, TPrinterFacts& facts) {
  facts.outputFileName = printer.outputFileName();
  facts.docName = printer.docName();
  facts.printerName = printer.printerName();
  facts.resolution = printer.resolution();
  facts.pageLayout = printer.pageLayout();
}
