#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;
class QWidget;

// The entries of the module zelkor_print (platform/module.h), the only code
// that touches Qt's print library: loaded at the first print, not at every
// start.

// What the page writer needs to know of a printer the dialog set up.
struct TPrinterFacts {
  QString outputFileName;
  QString docName;
  QString printerName;
  int resolution = 0;
  QPageLayout pageLayout;
};

inline constexpr char WithSheetPrinterEntry[] = "ZelkorWithSheetPrinter";
// Calls `use` with a printer at high resolution for a sheet, the document
// named "Zelkor", with margins of 20 mm, which lives as long as the call.
// The printer is the module's alone: made, held and destroyed there.
using TUsePrinter = void (*)(QPrinter& printer, void* context);
using TWithSheetPrinter = void (*)(TUsePrinter use, void* context);

inline constexpr char PrintDialogEntry[] = "ZelkorPrintDialog";
// Qt's print dialog for `printer`; whether it was accepted.
using TPrintDialog = bool (*)(QPrinter& printer, QWidget* owner, const QString& caption);

inline constexpr char PrinterFactsEntry[] = "ZelkorPrinterFacts";
using TPrinterFactsOf = void (*)(const QPrinter& printer, TPrinterFacts& facts);
