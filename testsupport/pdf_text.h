#pragma once

#include <QRectF>
#include <QString>
#include <vector>

// The text of a PDF file as poppler's pdftotext reads it, in reading order
// with the layout kept, pages separated by a form feed. Fails the test and
// returns the empty text when pdftotext is missing or cannot read the file.
QString PdfText(const QString& fileName);

// The number of pages pdftotext found; 0 when it could not read the file.
int PdfPageCount(const QString& fileName);

// A word as pdftotext -bbox finds it: its page (from 0) and its box in
// points from the page's top-left corner. The box is as high as the font's
// ascent and descent, so its height is proportional to the font size.
struct TPdfWord {
  int page = 0;
  QString text;
  QRectF box;
};

// Every word of the file in reading order; fails the test and returns none
// when pdftotext is missing or cannot read the file.
std::vector<TPdfWord> PdfWords(const QString& fileName);
