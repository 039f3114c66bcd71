#include "platform/sheet_layout.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <algorithm>
#include <array>

#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "platform/code_page.h"
#include "platform/number_text.h"
#include "platform/tree_picture.h"

namespace {

constexpr qreal MillimetresPerInch = 25.4;
constexpr qreal PdfMarginMillimetres = 20;
constexpr qreal MinimumTreeMillimetres = 25;

// On paper a tree is black on white whatever the screen's theme; it keeps
// the window's font so that it is laid out as the window lays it out.
TPictureStyle PaperStyle() {
  TPictureStyle style = WindowPictureStyle();
  style.colours = {Qt::white, Qt::black, Qt::black};
  return style;
}

struct TAnswerRow {
  QString label;
  QString text;
};

std::array<TAnswerRow, 4> AnswerRows(const TBinBaum* tree, TSheetAnswers answers) {
  std::array<TAnswerRow, 4> rows{{{QStringLiteral("Präfix"), QString()},
                                  {QStringLiteral("Infix"), QString()},
                                  {QStringLiteral("Postfix"), QString()},
                                  {QStringLiteral("Wert"), QString()}}};
  if (answers == TSheetAnswers::Filled) {
    rows[0].text = ToUnicode(PreorderText(tree));
    rows[1].text = ToUnicode(InorderText(tree));
    rows[2].text = ToUnicode(PostorderText(tree));
    rows[3].text = ToUnicode(IntToStr(Evaluate(tree)));
  }
  return rows;
}

// The pages in the device's own units, with every length derived from the
// device's resolution, so that the sheet looks the same on any printer.
class TSheetPainter {
 public:
  TSheetPainter(QPagedPaintDevice& device, QPainter& painter, const TSheetOptions& options,
                int exerciseCount)
      : device_(device),
        painter_(painter),
        options_(options),
        numbered_(exerciseCount > 1),
        millimetre_(device.logicalDpiY() / MillimetresPerInch),
        page_(0, 0, device.width(), device.height()),
        text_(QStringLiteral("Arial")),
        bold_(text_) {
    text_.setPointSizeF(11);
    bold_.setPointSizeF(11);
    bold_.setBold(true);
    const QFontMetricsF metrics(text_, &device_);
    lineSpacing_ = metrics.lineSpacing();
    descent_ = metrics.descent();
    rowHeight_ = std::max(lineSpacing_ * 1.7, 8 * millimetre_);
    const QFontMetricsF labels(bold_, &device_);
    labelWidth_ = labels.horizontalAdvance(QStringLiteral("Postfix:")) + 4 * millimetre_;
    LayOutTreeBox();
  }

  void FirstPage() { Header(); }

  void Exercise(int number, const TBinBaum* tree) {
    const std::array<TAnswerRow, 4> rows = AnswerRows(tree, options_.answers);
    qreal answersHeight = 0;
    for (const TAnswerRow& row : rows) answersHeight += RowHeight(row.text);
    const qreal height = TitleHeight() + treeHeight_ + TreeGap() + answersHeight;
    const bool pageFull = onPage_ == std::max(options_.exercisesPerPage, 1);
    if (onPage_ > 0 && (pageFull || y_ + height > page_.bottom())) {
      device_.newPage();
      Header();
    }
    if (numbered_) {
      painter_.setFont(bold_);
      painter_.setPen(Qt::black);
      painter_.drawText(QPointF(0, y_ + lineSpacing_ - descent_),
                        QStringLiteral("Aufgabe %1").arg(number));
      y_ += TitleHeight();
    }
    Tree(tree);
    y_ += treeHeight_ + TreeGap();
    for (const TAnswerRow& row : rows) Row(row);
    y_ += ExerciseGap();
    ++onPage_;
  }

 private:
  qreal TitleHeight() const { return numbered_ ? lineSpacing_ + 2 * millimetre_ : 0; }
  qreal TreeGap() const { return 3 * millimetre_; }
  qreal ExerciseGap() const { return 6 * millimetre_; }
  qreal HeaderHeight() const { return lineSpacing_ + 8 * millimetre_; }
  qreal AnswerWidth() const { return page_.width() - labelWidth_; }

  // The tree spans the page width; with several exercises a page its box is
  // made lower, so that a page of worksheet exercises fits exactly, but never
  // so low that its levels run together: then fewer share a page.
  void LayOutTreeBox() {
    const QSize size = options_.treeSize.isEmpty() ? QSize(736, 443) : options_.treeSize;
    scale_ = page_.width() / size.width();
    const int perPage = std::max(options_.exercisesPerPage, 1);
    const qreal slot = (page_.height() - HeaderHeight()) / perPage;
    const qreal room = slot - TitleHeight() - TreeGap() - 4 * rowHeight_ - ExerciseGap();
    const int lowest = std::min(int(MinimumTreeMillimetres * millimetre_ / scale_), size.height());
    const int height = std::clamp(int(room / scale_), lowest, size.height());
    treeBox_ = QSize(size.width(), height);
    treeHeight_ = height * scale_;
  }

  // Long answers wrap anywhere: a term has no words to break between.
  QTextOption Wrapping() const {
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAnywhere);
    return option;
  }

  qreal TextHeight(const QString& text) const {
    if (text.isEmpty()) return lineSpacing_;
    painter_.setFont(text_);
    return painter_.boundingRect(QRectF(0, 0, AnswerWidth(), 1e9), text, Wrapping()).height();
  }

  qreal RowHeight(const QString& text) const {
    return rowHeight_ + std::max(TextHeight(text) - lineSpacing_, qreal(0));
  }

  void Header() {
    y_ = 0;
    onPage_ = 0;
    painter_.setPen(Qt::black);
    painter_.setFont(bold_);
    const qreal baseline = lineSpacing_ - descent_;
    painter_.drawText(QPointF(0, baseline), QStringLiteral("Zelkor"));
    painter_.setFont(text_);
    const QString date = options_.date.toString(QStringLiteral("dd.MM.yyyy"));
    const qreal dateWidth = QFontMetricsF(text_, &device_).horizontalAdvance(date);
    painter_.drawText(QPointF(page_.width() - dateWidth, baseline), date);
    const qreal rule = lineSpacing_ + 2 * millimetre_;
    painter_.setPen(QPen(Qt::black, 0.3 * millimetre_));
    painter_.drawLine(QPointF(0, rule), QPointF(page_.width(), rule));
    y_ = HeaderHeight();
  }

  void Tree(const TBinBaum* tree) {
    painter_.save();
    painter_.translate(0, y_);
    painter_.scale(scale_, scale_);
    PaintTree(painter_, tree, treeBox_, PaperStyle());
    painter_.restore();
  }

  // A label, the answer (or nothing to write it on), and a line under both.
  void Row(const TAnswerRow& row) {
    const qreal height = RowHeight(row.text);
    const qreal bottom = y_ + height;
    const qreal textHeight = TextHeight(row.text);
    const qreal textTop = bottom - 1.5 * millimetre_ - textHeight;
    painter_.setPen(Qt::black);
    painter_.setFont(bold_);
    painter_.drawText(QPointF(0, textTop + lineSpacing_ - descent_), row.label + u':');
    if (!row.text.isEmpty()) {
      painter_.setFont(text_);
      painter_.drawText(QRectF(labelWidth_, textTop, AnswerWidth(), textHeight), row.text,
                        Wrapping());
    }
    painter_.setPen(QPen(Qt::black, 0.2 * millimetre_));
    painter_.drawLine(QPointF(labelWidth_, bottom), QPointF(page_.width(), bottom));
    y_ = bottom;
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  const TSheetOptions& options_;
  bool numbered_;
  qreal millimetre_;
  QRectF page_;
  QFont text_;
  QFont bold_;
  qreal lineSpacing_ = 0;
  qreal descent_ = 0;
  qreal rowHeight_ = 0;
  qreal labelWidth_ = 0;
  qreal scale_ = 1;
  QSize treeBox_;
  qreal treeHeight_ = 0;
  qreal y_ = 0;
  int onPage_ = 0;
};

}  // namespace

namespace {

template <typename EachExercise>
bool PaintEach(QPagedPaintDevice& device, const TSheetOptions& options, int exerciseCount,
               const EachExercise& each) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  TSheetPainter sheets(device, painter, options, exerciseCount);
  sheets.FirstPage();
  each(sheets);
  return painter.end();
}

template <typename Paint>
TWriteResult WritePdf(const TFileName& fileName, const Paint& paint) {
  return WriteFileAtomically(fileName, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle(QStringLiteral("Zelkor"));
    pdf.setCreator(QStringLiteral("Zelkor"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres,
                                            PdfMarginMillimetres, PdfMarginMillimetres),
                                  QPageLayout::Millimeter));
    return paint(pdf);
  });
}

}  // namespace

bool PaintSheets(QPagedPaintDevice& device, std::span<const TBinBaum* const> trees,
                 const TSheetOptions& options) {
  return PaintEach(device, options, int(trees.size()), [&](TSheetPainter& sheets) {
    int number = 0;
    for (const TBinBaum* tree : trees) sheets.Exercise(++number, tree);
  });
}

bool PaintSheets(QPagedPaintDevice& device, TExerciseSource& exercises,
                 const TSheetOptions& options) {
  // One exercise ahead: whether there is a second decides the numbering.
  std::unique_ptr<TBinBaum> current;
  std::unique_ptr<TBinBaum> following;
  bool hasCurrent = exercises.Next(current);
  bool hasFollowing = hasCurrent && exercises.Next(following);
  const bool painted =
      PaintEach(device, options, hasFollowing ? 2 : int(hasCurrent), [&](TSheetPainter& sheets) {
        for (int number = 1; hasCurrent; ++number) {
          sheets.Exercise(number, current.get());
          current = std::move(following);
          hasCurrent = hasFollowing;
          hasFollowing = hasCurrent && exercises.Next(following);
        }
      });
  return painted && exercises.Complete();
}

TWriteResult WriteSheetsPdf(const TFileName& fileName, std::span<const TBinBaum* const> trees,
                            const TSheetOptions& options) {
  return WritePdf(fileName, [&](QPdfWriter& pdf) { return PaintSheets(pdf, trees, options); });
}

TWriteResult WriteSheetsPdf(const TFileName& fileName, TExerciseSource& exercises,
                            const TSheetOptions& options) {
  return WritePdf(fileName, [&](QPdfWriter& pdf) { return PaintSheets(pdf, exercises, options); });
}
