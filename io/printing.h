#pragma once

#include <QString>
#include <functional>
#include <memory>

class QPagedPaintDevice;
class QPrinter;
class QWidget;

// Qt's print library is loaded with the first print, from the module
// zelkor_print (io/print_module.h); these are the program's way to it.

// A printer for a sheet: high resolution, the document named "Zelkor",
// margins of 20 mm. Null when the module cannot be loaded; `why` then says
// why, in the language in use.
std::unique_ptr<QPrinter> NewSheetPrinter(QString& why);

// Qt's print dialog for `printer` over `owner`; whether it was accepted.
bool ShowPrintDialog(QPrinter& printer, QWidget* owner, const QString& caption);

// Paints pages on `printer` as Qt's print dialog left it: into its output
// file through the one file writer, completely or not at all, when it prints
// to a file; else on the printer itself. `paint` draws every page and says
// whether the device could be painted on. Returns the empty string, or the
// sentence, in the language in use, that says why nothing was printed.
QString PrintPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint);
