#pragma once

#include <QDate>
#include <QString>
#include <span>

#include "platform/atomic_file.h"
#include "practice/exercise.h"

class QPagedPaintDevice;

struct TExerciseSheetOptions {
  // The solution sheet: every answer line filled in.
  bool solutions = false;
  // The date in the page header.
  QDate date = QDate::currentDate();
};

// Paints the worksheet of a series on `device` (a printer, a PDF writer):
// every page has a header with "Zelkor", the sheet's title, the date and
// "Aufgabencode: …" (so that the sheet can be made again and the series
// practised on screen), and its page number; then one task after the other,
// each its number and sentence, its term or its drawn tree, and an answer
// line, on the solution sheet with the solution on it. A task is never
// split between pages. Returns false when the device cannot be painted on.
bool PaintExerciseSheets(QPagedPaintDevice& device, std::span<const Exercise> exercises,
                         const TExerciseSheetOptions& options);

// The sheets as a PDF file of A4 pages, written completely or not at all.
TWriteResult WriteExerciseSheetsPdf(const QString& fileName, std::span<const Exercise> exercises,
                                    const TExerciseSheetOptions& options);
