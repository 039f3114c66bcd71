/*
 * Prints painted pages through functions looked up by name in a module loaded at run time.
 * PrintSheet has the module make a printer and call back PrintOn, which runs the setup dialog and
 * then PrintPages while that printer still exists. PrintPages paints either into a PDF file or on
 * the printer. Errors come back as text, and an empty string stands for success as well as for a
 * cancelled dialog.
 */
#include "io/printing.h"

#include <QCoreApplication>
#include <QDir>
#include <QPdfWriter>
// The type only, for the way from a printer to its pages: every call into
// Qt's print library goes through the module, and the printer is the
// module's.
#include <QPrinter>

#include "io/print_module.h"
#include "io/term_dialogs.h"
#include "platform/atomic_file.h"
#include "platform/module.h"

namespace {

// The cast is unchecked: `TEntry` must be the exact signature of the function called `name`. On
// failure the result is null, and `why` is set only if given.
template <class TEntry>
TEntry Entry(const char* name, QString* why) {
  QString error;
  const auto entry = reinterpret_cast<TEntry>(ModuleEntry("zelkor_print", name, &error));
  if (!entry && why) {
    *why = QCoreApplication::translate(
               "Printing", "Drucken geht nicht: Das Modul dafür lässt sich nicht laden (%1).")
               .arg(error);
  }
  return entry;
}

}  // namespace

namespace {

// Holds references to PrintSheet's arguments, so it must not outlive that call.
struct TSheetPrint {
  TTermDialogs& dialogs;
  const QString& caption;
  const std::function<bool(QPagedPaintDevice&)>& paint;
  QString error;
};

void PrintOn(QPrinter& printer, void* context) {
  auto& print = *static_cast<TSheetPrint*>(context);
  if (print.dialogs.PrintSetup(print.caption, printer))
    print.error = PrintPages(printer, print.paint);
}

}  // namespace

QString PrintSheet(TTermDialogs& dialogs, const QString& caption,
                   const std::function<bool(QPagedPaintDevice&)>& paint) {
  QString why;
  const auto withPrinter = Entry<TWithSheetPrinter>(WithSheetPrinterEntry, &why);
  if (!withPrinter) return why;
  TSheetPrint print{dialogs, caption, paint, QString()};
  withPrinter(PrintOn, &print);
  return print.error;
}

bool ShowPrintDialog(QPrinter& printer, QWidget* owner, const QString& caption) {
  // A printer exists only once the module is loaded.
  const auto entry = Entry<TPrintDialog>(PrintDialogEntry, nullptr);
  // A module that fails to load looks like a cancelled dialog here.
  return entry && entry(printer, owner, caption);
}

QString PrintPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint) {
  QString why;
  const auto factsOf = Entry<TPrinterFactsOf>(PrinterFactsEntry, &why);
  if (!factsOf) return why;
  TPrinterFacts facts;
  factsOf(printer, facts);
  const QString& fileName = facts.outputFileName;
  if (!fileName.isEmpty()) {
    const TWriteResult result = WriteFileAtomically(fileName, [&](QIODevice& file) {
      QPdfWriter pdf(&file);
      pdf.setTitle(facts.docName);
      pdf.setCreator(facts.docName);
      // Resolution and layout follow the printer, so that `paint` meets the same page measures on
      // both paths: at 600 dpi, a 20 mm margin is 20 / 25.4 * 600, about 472 dots.
      pdf.setResolution(facts.resolution);
      pdf.setPageLayout(facts.pageLayout);
      return paint(pdf);
    });
    if (result.written) return {};
    return QCoreApplication::translate("Printing", "Auf „%1“ lässt sich nicht drucken.\n\n%2")
        .arg(QDir::toNativeSeparators(fileName), result.reason);
  }
  if (paint(printer)) return {};
  return QCoreApplication::translate("Printing", "Auf „%1“ lässt sich nicht drucken.")
      .arg(facts.printerName);
}
