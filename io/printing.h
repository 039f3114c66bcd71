#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;
class QWidget;
class TTermDialogs;

// Qt's print library is loaded with the first print, from the module
// zelkor_print (io/print_module.h); these are the program's way to it.

// Prints a sheet on a printer of high resolution, the document named
// "Zelkor", with margins of 20 mm, as `dialogs` set it up under `caption`
// (PrintPages); nothing if the print is cancelled. Returns the empty string,
// or the sentence, in the language in use, that says why nothing was
// printed: also when the module cannot be loaded.
QString PrintSheet(TTermDialogs& dialogs, const QString& caption,
                   const std::function<bool(QPagedPaintDevice&)>& paint);

// Qt's print dialog for `printer` over `owner`; whether it was accepted.
bool ShowPrintDialog(QPrinter& printer, QWidget* owner, const QString& caption);

// Paints pages on `printer` as Qt's print dialog left it: into its output
// file through the one file writer, completely or not at all, when it prints
// to a file; else on the printer itself. `paint` draws every page and says
// whether the device could be painted on. Returns the empty string, or the
// sentence, in the language in use, that says why nothing was printed.
QString PrintPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint);
