#pragma once

#include <QDate>
#include <QSize>
#include <QString>
#include <functional>
#include <span>

#include "drawing/sheet_layout.h"
#include "model/term_tree.h"
#include "platform/atomic_file.h"
#include "platform/window_look.h"

class QPagedPaintDevice;

struct TSheetOptions {
  TSheetAnswers answers = TSheetAnswers::Filled;
  // At most this many exercises share a page; fewer when their trees and
  // answer lines need the room.
  int exercisesPerPage = 1;
  // The largest paint box a tree is laid out on, as the window would at that
  // size, before it is scaled to the page width. Its height is cut to what
  // the tree's levels need (three lines of node text a level), never below
  // 25 mm on paper.
  QSize treeSize = RestoredPaintBox;
  // The date in the page header.
  QDate date = QDate::currentDate();
  // A title under the header of every page; none when empty.
  QString title;
};

// The exercises of a sheet: calls `each` with every tree, in order. It is
// called twice, once to lay out the pages and once to paint them, and each
// tree needs to live only during its own call of `each`.
using TSheetExercises = std::function<void(const std::function<void(const TBinBaum*)>& each)>;

// The one line above the exercises that says what to do, for a sheet of
// `count` exercises.
QString SheetInstruction(TSheetAnswers answers, int count);

// Paints the sheets on `device` (a printer, a PDF writer), laid out by the
// core's LayOutSheets (drawing/sheet_layout.h). Every page has a
// header with "Zelkor", the title and the date, and "Seite k von n" at its
// foot; the first page then the line for name, class and date (on a
// solution sheet "Lösungsblatt" in its place) and the instruction. Then one
// exercise after the other: the tree, node texts at least 11 pt with the
// operators drawn as large as the digits, and under it the rows "Präfix",
// "Infix" (with the parentheses the term needs), "Postfix" and "Wert". Each
// row has as many lines as its answer needs, on both kinds of sheet, so a
// worksheet and its solution sheet have the same pages with the same
// exercises at the same places. Exercises are numbered when there is more
// than one. No exercises give one page with the header only. Returns false
// when the device cannot be painted on.
bool PaintSheets(QPagedPaintDevice& device, const TSheetExercises& exercises,
                 const TSheetOptions& options);
bool PaintSheets(QPagedPaintDevice& device, std::span<const TBinBaum* const> trees,
                 const TSheetOptions& options);

// The sheets as a PDF file of A4 pages, written completely or not at all.
TWriteResult WriteSheetsPdf(const TFileName& fileName, const TSheetExercises& exercises,
                            const TSheetOptions& options);
TWriteResult WriteSheetsPdf(const TFileName& fileName, std::span<const TBinBaum* const> trees,
                            const TSheetOptions& options);
