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
  // A title under the header of every page; none when empty.
  QString title;
};

// Paints the worksheet of a series on `device` (a printer, a PDF writer),
// with the parts every sheet shares (platform/sheet_parts.h): on every page
// the header and under it "Aufgabencode: …" with the series' level and kind,
// so that the sheet can be made again and the series practised on screen,
// and "Seite k von n" at its foot; on the first page the name line (on the
// solution sheet "Lösungsblatt" in its place) and the instruction. Then one
// task after the other, each its number and sentence, its term or its drawn
// tree, and an answer line, on the solution sheet with the solution on it.
// A task is never split between pages, and the two sheets have the same
// tasks at the same places. Returns false when the device cannot be painted
// on.
bool PaintExerciseSheets(QPagedPaintDevice& device, std::span<const Exercise> exercises,
                         const TExerciseSheetOptions& options);

// The sheets as a PDF file of A4 pages, written completely or not at all.
TWriteResult WriteExerciseSheetsPdf(const TFileName& fileName, std::span<const Exercise> exercises,
                                    const TExerciseSheetOptions& options);
