#include "io/printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/atomic_file.h"

QString PrintPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint) {
  const QString fileName = printer.outputFileName();
  if (!fileName.isEmpty()) {
    const TWriteResult result = WriteFileAtomically(fileName, [&](QIODevice& file) {
      QPdfWriter pdf(&file);
      pdf.setTitle(printer.docName());
      pdf.setCreator(printer.docName());
      pdf.setResolution(printer.resolution());
      pdf.setPageLayout(printer.pageLayout());
      return paint(pdf);
    });
    if (result.written) return {};
    return QCoreApplication::translate("Printing", "Auf „%1“ lässt sich nicht drucken.\n\n%2")
        .arg(QDir::toNativeSeparators(fileName), result.reason);
  }
  if (paint(printer)) return {};
  return QCoreApplication::translate("Printing", "Auf „%1“ lässt sich nicht drucken.")
      .arg(printer.printerName());
}
