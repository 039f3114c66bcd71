#include "platform/sheet_parts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/catalogue_text.h"
#include "platform/window_look.h"

namespace {

constexpr qreal MillimetresPerInch = 25.4;
constexpr qreal TextPoints = 11;
constexpr qreal TitlePoints = 14;
constexpr qreal PointsPerInch = 72;
// A tree's node texts on paper are as large as the sheet's text; a level
// is three of their lines high, and a tree never lower than this.
constexpr int LinesPerLevel = 3;
constexpr qreal LowestTreeMillimetres = 25;

}  // namespace

TSheetParts::TSheetParts(const QPaintDevice& device)
    : device_(device),
      millimetre_(device.logicalDpiY() / MillimetresPerInch),
      text_(QString::fromLatin1(WindowFontFamily)),
      bold_(text_) {
  text_.setPointSizeF(TextPoints);
  bold_.setPointSizeF(TextPoints);
  bold_.setBold(true);
  const QFontMetricsF metrics(text_, &device_);
  lineSpacing_ = metrics.lineSpacing();
  descent_ = metrics.descent();
}

QFont TSheetParts::TitleFont() const {
  QFont title = bold_;
  title.setPointSizeF(TitlePoints);
  return title;
}

qreal TSheetParts::HeaderHeight(const QString& title) const {
  qreal height = lineSpacing_ + 8 * millimetre_;
  if (!title.simplified().isEmpty())
    height += QFontMetricsF(TitleFont(), &device_).lineSpacing() + 3 * millimetre_;
  return height;
}

qreal TSheetParts::PaintHeader(QPainter& painter, qreal width, const QString& title,
                               QDate date) const {
  painter.setPen(Qt::black);
  painter.setFont(bold_);
  painter.drawText(QPointF(0, Baseline(0)), QStringLiteral("Zelkor"));
  painter.setFont(text_);
  // The date's format is the language's: Qt writes the months' names in
  // English, which a format in words needs.
  //: The date's format, as QDate::toString takes it.
  const QString dateText = date.toString(Translate("SheetParts", "dd.MM.yyyy"));
  const qreal dateWidth = QFontMetricsF(text_, &device_).horizontalAdvance(dateText);
  painter.drawText(QPointF(width - dateWidth, Baseline(0)), dateText);
  const qreal rule = lineSpacing_ + 2 * millimetre_;
  painter.setPen(QPen(Qt::black, 0.3 * millimetre_));
  painter.drawLine(QPointF(0, rule), QPointF(width, rule));
  // One line: line breaks and tabs are blanks.
  const QString line = title.simplified();
  if (!line.isEmpty()) {
    const QFont font = TitleFont();
    const QFontMetricsF metrics(font, &device_);
    painter.setPen(Qt::black);
    painter.setFont(font);
    // A title too long for the line keeps its start and ends in "…".
    const QString shown = metrics.elidedText(line, Qt::ElideRight, width);
    painter.drawText(QPointF(0, rule + 5 * millimetre_ + metrics.ascent()), shown);
  }
  return HeaderHeight(title);
}

qreal TSheetParts::NameLineHeight() const { return lineSpacing_ + 6 * millimetre_; }

qreal TSheetParts::PaintNameLine(QPainter& painter, qreal y, qreal width) const {
  // The name takes half the line's blanks, class and date a quarter each.
  const struct {
    QString label;
    qreal share;
  } fields[] = {{Translate("SheetParts", "Name:"), 0.5},
                {Translate("SheetParts", "Klasse:"), 0.2},
                {Translate("SheetParts", "Datum:"), 0.3}};
  const QFontMetricsF metrics(text_, &device_);
  const qreal gap = 4 * millimetre_;
  qreal labels = 0;
  for (const auto& field : fields) labels += metrics.horizontalAdvance(field.label) + millimetre_;
  const qreal blanks = width - labels - 2 * gap;
  const qreal baseline = Baseline(y + 2 * millimetre_);
  qreal x = 0;
  painter.setFont(text_);
  for (const auto& field : fields) {
    painter.setPen(Qt::black);
    painter.drawText(QPointF(x, baseline), field.label);
    x += metrics.horizontalAdvance(field.label) + millimetre_;
    const qreal end = x + blanks * field.share;
    painter.setPen(QPen(Qt::black, 0.2 * millimetre_));
    painter.drawLine(QPointF(x, baseline + descent_), QPointF(end, baseline + descent_));
    x = end + gap;
  }
  return y + NameLineHeight();
}

qreal TSheetParts::InstructionHeight() const { return lineSpacing_ + 5 * millimetre_; }

qreal TSheetParts::PaintInstruction(QPainter& painter, qreal y, qreal width,
                                    const QString& text) const {
  painter.setPen(Qt::black);
  painter.setFont(text_);
  const QString shown = QFontMetricsF(text_, &device_).elidedText(text, Qt::ElideRight, width);
  painter.drawText(QPointF(0, Baseline(y + 2 * millimetre_)), shown);
  return y + InstructionHeight();
}

qreal TSheetParts::FooterHeight() const { return lineSpacing_ + 4 * millimetre_; }

void TSheetParts::PaintPageNumber(QPainter& painter, const QRectF& page, int number,
                                  int count) const {
  const QString text = Translate("SheetParts", "Seite %1 von %2").arg(number).arg(count);
  const qreal width = QFontMetricsF(text_, &device_).horizontalAdvance(text);
  painter.setPen(Qt::black);
  painter.setFont(text_);
  painter.drawText(QPointF(page.left() + (page.width() - width) / 2, page.bottom() - descent_),
                   text);
}

TPaperTree TSheetParts::PaperTree(qreal pageWidth, int layoutWidth, int highest) const {
  TPaperTree tree;
  tree.scale = pageWidth / layoutWidth;
  const qreal nodeHeight = TextPoints / PointsPerInch * device_.logicalDpiY();
  tree.nodeFont = QFont(QString::fromLatin1(WindowFontFamily));
  tree.nodeFont.setPixelSize(std::max(1, int(std::ceil(nodeHeight / tree.scale))));
  tree.levelHeight = LinesPerLevel * QFontMetrics(tree.nodeFont).height();
  tree.lowestBox =
      std::min(int(std::ceil(LowestTreeMillimetres * millimetre_ / tree.scale)), highest);
  return tree;
}
