#pragma once

#include <QDate>
#include <QSize>
#include <QString>
#include <memory>
#include <span>

#include "model/term_tree.h"
#include "platform/atomic_file.h"

class QPagedPaintDevice;

// What stands under each tree: the term in the three notations and its value
// (a solution sheet), or the same labels with empty lines to write on (a
// worksheet).
enum class TSheetAnswers { Filled, Blank };

struct TSheetOptions {
  TSheetAnswers answers = TSheetAnswers::Filled;
  // At most this many exercises share a page; fewer when long answers need
  // the room or the trees would get lower than 25 mm (on A4, 3 fit).
  int exercisesPerPage = 1;
  // The paint box each tree is laid out on, as the window would at that
  // size, before it is scaled to the page width with its proportions kept.
  // With several exercises a page it is made lower to fit, never higher.
  QSize treeSize{736, 443};
  // The date in the page header.
  QDate date = QDate::currentDate();
};

// Paints the sheets on `device` (a printer, a PDF writer): every page has a
// header with "Zelkor" and the date, then one exercise after the other, each
// the tree and under it the rows "Präfix", "Infix", "Postfix" and "Wert".
// Exercises are numbered when there is more than one. No exercises give one
// page with the header only. Returns false when the device cannot be
// painted on.
bool PaintSheets(QPagedPaintDevice& device, std::span<const TBinBaum* const> trees,
                 const TSheetOptions& options);

// The exercises one at a time, made while the pages are drawn.
class TExerciseSource {
 public:
  virtual ~TExerciseSource() = default;
  // Sets `tree` to the next exercise's tree and returns true, or returns
  // false when there is none left.
  virtual bool Next(std::unique_ptr<TBinBaum>& tree) = 0;
  // Asked at the end: whether every exercise was there. An input that
  // failed halfway must not become a shorter sheet.
  virtual bool Complete() const { return true; }
};

// The same sheets from a source: only the exercise being drawn and the one
// after it are kept, so that a sheet of any length takes no more memory than
// a short one. Returns false as well when the source was not complete.
bool PaintSheets(QPagedPaintDevice& device, TExerciseSource& exercises,
                 const TSheetOptions& options);

// The sheets as a PDF file of A4 pages, written completely or not at all.
TWriteResult WriteSheetsPdf(const TFileName& fileName, std::span<const TBinBaum* const> trees,
                            const TSheetOptions& options);
TWriteResult WriteSheetsPdf(const TFileName& fileName, TExerciseSource& exercises,
                            const TSheetOptions& options);
