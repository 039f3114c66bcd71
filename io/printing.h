#pragma once

#include <QString>
#include <functional>

class QPagedPaintDevice;
class QPrinter;

// Paints pages on `printer` as Qt's print dialog left it: into its output
// file through the one file writer, completely or not at all, when it prints
// to a file; else on the printer itself. `paint` draws every page and says
// whether the device could be painted on. Returns the empty string, or the
// sentence, in the language in use, that says why nothing was printed.
QString PrintPages(QPrinter& printer, const std::function<bool(QPagedPaintDevice&)>& paint);
