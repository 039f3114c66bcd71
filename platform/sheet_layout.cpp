#include "platform/sheet_layout.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "drawing/tree_drawing.h"
#include "model/code_page_1252.h"
#include "notation/infix_text.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "platform/catalogue_text.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "platform/sheet_parts.h"
#include "platform/tree_picture.h"

namespace {

struct TAnswerRow {
  QString label;
  QString text;
};

std::array<QString, 4> AnswerLabels() {
  return {Translate("SheetLayout", "Präfix"), Translate("SheetLayout", "Infix"),
          Translate("SheetLayout", "Postfix"), Translate("SheetLayout", "Wert")};
}

// The answers are written on both kinds of sheet: a worksheet gives each
// row the lines its answer needs, and leaves them empty.
std::array<TAnswerRow, 4> AnswerRows(const TBinBaum* tree) {
  const std::array<QString, 4> labels = AnswerLabels();
  return {{{labels[0], ToUnicode(PreorderText(tree))},
           {labels[1], QString::fromStdString(ToUtf8(InfixText(tree)))},
           {labels[2], ToUnicode(PostorderText(tree))},
           {labels[3], ToUnicode(IntToStr(Evaluate(tree)))}}};
}

// One exercise as it goes on the page: the height of its tree's paint box,
// its answers broken into lines, and its height on the page.
struct TExerciseLayout {
  QSize treeBox;
  std::array<TAnswerRow, 4> rows;
  std::array<QStringList, 4> lines;
  qreal height = 0;
};

class TSheetPainter {
 public:
  TSheetPainter(QPagedPaintDevice& device, QPainter& painter, const TSheetOptions& options,
                int exerciseCount)
      : device_(device),
        painter_(painter),
        options_(options),
        parts_(device),
        count_(exerciseCount),
        numbered_(exerciseCount > 1),
        page_(0, 0, device.width(), device.height()),
        layoutSize_(options.treeSize.isEmpty() ? RestoredPaintBox : options.treeSize),
        tree_(parts_.PaperTree(page_.width(), layoutSize_.width(), layoutSize_.height())) {
    const qreal mm = parts_.Millimetre();
    rowHeight_ = std::max(parts_.LineSpacing() * 1.7, 8 * mm);
    // As wide as the widest label; in German that is "Postfix:".
    const QFontMetricsF bold(parts_.BoldFont(), &device_);
    labelWidth_ = bold.horizontalAdvance(QStringLiteral("Postfix:"));
    for (const QString& label : AnswerLabels())
      labelWidth_ = std::max(labelWidth_, bold.horizontalAdvance(label + u':'));
    labelWidth_ += 4 * mm;
  }

  TExerciseLayout LayOut(const TBinBaum* tree) const {
    TExerciseLayout exercise;
    exercise.rows = AnswerRows(tree);
    qreal rest = TitleHeight() + TreeGap();
    for (std::size_t i = 0; i < exercise.rows.size(); ++i) {
      exercise.lines[i] = Wrapped(exercise.rows[i].text);
      rest += exercise.lines[i].size() * rowHeight_;
    }
    int boxHeight = std::clamp(std::max(TreeHeight(tree), 1) * tree_.levelHeight, tree_.lowestBox,
                               layoutSize_.height());
    // An exercise never needs more than a page: its tree gives way first.
    const qreal room = Bottom() - FirstTop();
    if (boxHeight * tree_.scale + rest > room)
      boxHeight = std::max(tree_.lowestBox, int((room - rest) / tree_.scale));
    exercise.treeBox = QSize(layoutSize_.width(), boxHeight);
    exercise.height = rest + boxHeight * tree_.scale;
    return exercise;
  }

  // The page of each exercise, from 0, by their heights.
  std::vector<int> Paginate(const std::vector<qreal>& heights) const {
    std::vector<int> pages;
    const int perPage = std::max(options_.exercisesPerPage, 1);
    int page = 0;
    int onPage = 0;
    qreal y = FirstTop();
    for (const qreal height : heights) {
      if (onPage > 0 && (onPage == perPage || y + ExerciseGap() + height > Bottom())) {
        ++page;
        onPage = 0;
        y = Top();
      }
      if (onPage > 0) y += ExerciseGap();
      y += height;
      ++onPage;
      pages.push_back(page);
    }
    return pages;
  }

  void BeginPage(int page) {
    if (page > 0) device_.newPage();
    y_ = parts_.PaintHeader(painter_, page_.width(), options_.title, options_.date);
    if (page == 0 && count_ > 0) {
      if (options_.answers == TSheetAnswers::Blank) {
        y_ = parts_.PaintNameLine(painter_, y_, page_.width());
      } else {
        // The solution sheet keeps the worksheet's places.
        painter_.setFont(parts_.BoldFont());
        painter_.setPen(Qt::black);
        painter_.drawText(QPointF(0, parts_.Baseline(y_ + 2 * parts_.Millimetre())),
                          Translate("SheetLayout", "Lösungsblatt"));
        y_ += parts_.NameLineHeight();
      }
      y_ = parts_.PaintInstruction(painter_, y_, page_.width(),
                                   SheetInstruction(options_.answers, count_));
    }
    onPage_ = 0;
  }

  // Last, so that text taken from the page ends with it.
  void EndPage(int page, int pageCount) {
    parts_.PaintPageNumber(painter_, page_, page + 1, pageCount);
  }

  void Exercise(int number, const TBinBaum* tree) {
    const TExerciseLayout exercise = LayOut(tree);
    if (onPage_ > 0) y_ += ExerciseGap();
    if (numbered_) {
      painter_.setFont(parts_.BoldFont());
      painter_.setPen(Qt::black);
      painter_.drawText(QPointF(0, parts_.Baseline(y_)),
                        Translate("SheetLayout", "Aufgabe %1").arg(number));
      y_ += TitleHeight();
    }
    Tree(tree, exercise.treeBox);
    y_ += exercise.treeBox.height() * tree_.scale + TreeGap();
    for (std::size_t i = 0; i < exercise.rows.size(); ++i)
      Row(exercise.rows[i].label, exercise.lines[i]);
    ++onPage_;
  }

 private:
  qreal TitleHeight() const {
    return numbered_ ? parts_.LineSpacing() + 2 * parts_.Millimetre() : 0;
  }
  qreal TreeGap() const { return 3 * parts_.Millimetre(); }
  qreal ExerciseGap() const { return 6 * parts_.Millimetre(); }
  qreal AnswerWidth() const { return page_.width() - labelWidth_; }
  qreal Top() const { return parts_.HeaderHeight(options_.title); }
  qreal FirstTop() const { return Top() + parts_.NameLineHeight() + parts_.InstructionHeight(); }
  qreal Bottom() const { return page_.height() - parts_.FooterHeight(); }

  // The answer in lines of the answer column; a term has no words to break
  // between, so it breaks anywhere. The empty answer is one empty line.
  QStringList Wrapped(const QString& text) const {
    if (text.isEmpty()) return {QString()};
    QStringList lines;
    QTextLayout layout(text, parts_.TextFont(), &device_);
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(AnswerWidth());
      lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return lines;
  }

  void Tree(const TBinBaum* tree, QSize box) {
    TPictureStyle style = DocumentPictureStyle(1);
    style.margin = 0;
    style.font = tree_.nodeFont;
    style.legibleOperators = true;
    painter_.save();
    painter_.translate(0, y_);
    painter_.scale(tree_.scale, tree_.scale);
    PaintTree(painter_, tree, box, style);
    painter_.restore();
  }

  // The label, then on each line of the row the answer's part (or nothing
  // to write it on) over a rule.
  void Row(const QString& label, const QStringList& lines) {
    const qreal mm = parts_.Millimetre();
    const QFontMetricsF metrics(parts_.TextFont(), &device_);
    const qreal textBottom = rowHeight_ - 1.5 * mm - metrics.descent();
    painter_.setPen(Qt::black);
    painter_.setFont(parts_.BoldFont());
    painter_.drawText(QPointF(0, y_ + textBottom), label + u':');
    for (const QString& line : lines) {
      if (options_.answers == TSheetAnswers::Filled) {
        painter_.setPen(Qt::black);
        painter_.setFont(parts_.TextFont());
        painter_.drawText(QPointF(labelWidth_, y_ + textBottom), line);
      }
      y_ += rowHeight_;
      painter_.setPen(QPen(Qt::black, 0.2 * mm));
      painter_.drawLine(QPointF(labelWidth_, y_), QPointF(page_.width(), y_));
    }
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  const TSheetOptions& options_;
  TSheetParts parts_;
  int count_;
  bool numbered_;
  QRectF page_;
  QSize layoutSize_;
  TPaperTree tree_;
  qreal rowHeight_ = 0;
  qreal labelWidth_ = 0;
  qreal y_ = 0;
  int onPage_ = 0;
};

}  // namespace

QString SheetInstruction(TSheetAnswers answers, int count) {
  if (answers == TSheetAnswers::Blank) {
    return count > 1 ? Translate("SheetLayout",
                                 "Schreibe jeden Term in Präfix-, Infix- und Postfix-Notation und "
                                 "berechne seinen Wert.")
                     : Translate("SheetLayout",
                                 "Schreibe den Term in Präfix-, Infix- und Postfix-Notation und "
                                 "berechne seinen Wert.");
  }
  return count > 1 ? Translate("SheetLayout",
                               "Lösungen: jeder Term in Präfix-, Infix- und Postfix-Notation und "
                               "sein Wert.")
                   : Translate("SheetLayout",
                               "Lösung: der Term in Präfix-, Infix- und Postfix-Notation und sein "
                               "Wert.");
}

bool PaintSheets(QPagedPaintDevice& device, const TSheetExercises& exercises,
                 const TSheetOptions& options) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  int count = 0;
  exercises([&count](const TBinBaum*) { ++count; });
  TSheetPainter sheets(device, painter, options, count);
  std::vector<qreal> heights;
  heights.reserve(std::size_t(count));
  exercises([&](const TBinBaum* tree) { heights.push_back(sheets.LayOut(tree).height); });
  const std::vector<int> pages = sheets.Paginate(heights);
  const int pageCount = pages.empty() ? 1 : pages.back() + 1;
  sheets.BeginPage(0);
  int page = 0;
  std::size_t index = 0;
  exercises([&](const TBinBaum* tree) {
    if (index >= pages.size()) return;
    if (pages[index] != page) {
      sheets.EndPage(page, pageCount);
      sheets.BeginPage(++page);
    }
    sheets.Exercise(int(index) + 1, tree);
    ++index;
  });
  sheets.EndPage(page, pageCount);
  return painter.end();
}

bool PaintSheets(QPagedPaintDevice& device, std::span<const TBinBaum* const> trees,
                 const TSheetOptions& options) {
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
