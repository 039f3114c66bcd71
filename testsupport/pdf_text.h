#pragma once

#include <QString>

// The text of a PDF file as poppler's pdftotext reads it, in reading order
// with the layout kept, pages separated by a form feed. Fails the test and
// returns the empty text when pdftotext is missing or cannot read the file.
QString PdfText(const QString& fileName);

// The number of pages pdftotext found; 0 when it could not read the file.
int PdfPageCount(const QString& fileName);
