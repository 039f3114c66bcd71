/*
 * Paints terms as trees with their answer rows onto the pages of a paint device, or into a PDF
 * file. TSheetLayout decides what goes where and yields a list of items; the trees among them are
 * drawn here, the other parts by TSheetParts. The exercises come from a function that PaintSheets
 * calls three times, to count, to measure and to draw, so it has to give the same trees in the
 * same order each time. The overloads for a span wrap it in such a function.
 */
#include "platform/sheet_layout.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <vector>

#include "drawing/tree_drawing.h"
#include "model/code_page_1252.h"
#include "notation/infix_text.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "platform/catalogue_text.h"
#include "platform/number_text.h"
#include "platform/sheet_parts.h"
#include "platform/tree_picture.h"

namespace {

// The answers are written on both kinds of sheet: a worksheet gives each
// row the lines its answer needs, and leaves them empty.
TSheetExercise SheetExercise(const TBinBaum* tree) {
  // The answers stand in the order of the rows: prefix, infix, postfix, value. Both the measuring
  // and the drawing pass build them here, so the heights fit what is drawn.
  return {TreeHeight(tree),
          {ToUtf8(PreorderText(tree).View()), ToUtf8(InfixText(tree)),
           ToUtf8(PostorderText(tree).View()), ToUtf8(IntToStr(Evaluate(tree)).View())}};
}

void PaintSheetTree(QPainter& painter, const TSheetItem& item, const TBinBaum* tree) {
  TPictureStyle style = DocumentPictureStyle(1);
  style.margin = 0;
  style.font = SheetNodeFont(item.nodePixelSize);
  style.legibleOperators = true;
  // Translated before scaled, so the item's position is not scaled with the tree: with x = 100 and
  // a scale of 0.5 the box starts at 100, not at 50. Restoring keeps both away from the items
  // painted next.
  painter.save();
  painter.translate(item.x, item.y);
  painter.scale(item.scale, item.scale);
  PaintTree(painter, tree, QSize(item.boxWidth, item.boxHeight), style);
  painter.restore();
}

}  // namespace

QString SheetInstruction(TSheetAnswers answers, int count) {
  return QString::fromUtf8(SheetInstructionText(answers, count));
}

bool PaintSheets(QPagedPaintDevice& device, const TSheetExercises& exercises,
                 const TSheetOptions& options) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  const TSheetParts parts(device);
  TSheetLayoutOptions layout;
  layout.answers = options.answers;
  layout.exercisesPerPage = options.exercisesPerPage;
  // With an empty size the layout keeps its own defaults.
  if (!options.treeSize.isEmpty()) {
    layout.treeWidth = options.treeSize.width();
    layout.treeHeight = options.treeSize.height();
  }
  layout.pageWidth = device.width();
  layout.pageHeight = device.height();
  // Line breaks become blanks, and a title of blanks alone becomes empty.
  layout.title = options.title.simplified().toStdString();
  //: The date's format, as QDate::toString takes it.
  layout.date = options.date.toString(Translate("SheetParts", "dd.MM.yyyy")).toStdString();
  // Two passes, each tree made only for its own: the heights for the page
  // breaks and the page count, then each page drawn as it is laid out.
  int count = 0;
  // The layout needs the count before it can measure the first exercise.
  exercises([&count](const TBinBaum*) { ++count; });
  TSheetLayout sheets(parts.Measures(), layout, count);
  std::vector<double> heights;
  heights.reserve(std::size_t(count));
  exercises([&](const TBinBaum* tree) { heights.push_back(sheets.Height(SheetExercise(tree))); });
  // For each exercise the index of its page, from 0. Five exercises, two to a page, give 0, 0, 1,
  // 1, 2, and the last entry plus 1 is the page count of 3.
  const std::vector<int> pages = sheets.Paginate(heights);
  const int pageCount = pages.empty() ? 1 : pages.back() + 1;
  TSheetPage items;
  // Begun outside the loop, so that a sheet without exercises still gets its one page.
  sheets.BeginPage(items, 0);
  int page = 0;
  std::size_t index = 0;
  // Draws the collected items and empties the list. Each tree item in it is drawn with the one
  // `tree` passed in, so an exercise has to be painted before the next is added.
  const auto paint = [&](const TBinBaum* tree) {
    for (const TSheetItem& item : items) {
      if (item.kind == TSheetItem::Kind::Tree) {
        PaintSheetTree(painter, item, tree);
      } else {
        parts.Paint(painter, item);
      }
    }
    items.clear();
  };
  exercises([&](const TBinBaum* tree) {
    // `pages` has one entry for each tree measured; trees beyond that are skipped rather than
    // looked up past its end.
    if (index >= pages.size()) return;
    // The foot of the old page has to be painted before newPage, as the painter cannot go back.
    // Headers and feet are painted with no tree.
    if (pages[index] != page) {
      sheets.EndPage(items, page, pageCount);
      paint(nullptr);
      device.newPage();
      sheets.BeginPage(items, ++page);
    }
    sheets.Exercise(items, int(index), SheetExercise(tree));
    paint(tree);
    ++index;
  });
  // The loop closes a page only when the next one starts, so the last is closed here.
  sheets.EndPage(items, page, pageCount);
  paint(nullptr);
  return painter.end();
}

bool PaintSheets(QPagedPaintDevice& device, std::span<const TBinBaum* const> trees,
                 const TSheetOptions& options) {
  // The span is copied but the trees are not: they have to live until the call returns.
  return PaintSheets(
      device,
      [trees](const std::function<void(const TBinBaum*)>& each) {
        for (const TBinBaum* tree : trees) each(tree);
      },
      options);
}

TWriteResult WriteSheetsPdf(const TFileName& fileName, const TSheetExercises& exercises,
                            const TSheetOptions& options) {
  return WriteFileAtomically(fileName, [&](QIODevice& file) {
    // Lives inside the callback, so the writer is finished with `file` before WriteFileAtomically
    // goes on with it.
    QPdfWriter pdf(&file);
    pdf.setTitle(options.title.isEmpty() ? QStringLiteral("Zelkor") : options.title);
    pdf.setCreator(QStringLiteral("Zelkor"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(SheetPdfMarginMillimetres, SheetPdfMarginMillimetres,
                                            SheetPdfMarginMillimetres, SheetPdfMarginMillimetres),
                                  QPageLayout::Millimeter));
    return PaintSheets(pdf, exercises, options);
  });
}

TWriteResult WriteSheetsPdf(const TFileName& fileName, std::span<const TBinBaum* const> trees,
                            const TSheetOptions& options) {
  return WriteSheetsPdf(
      fileName,
      [trees](const std::function<void(const TBinBaum*)>& each) {
        for (const TBinBaum* tree : trees) each(tree);
      },
      options);
}
