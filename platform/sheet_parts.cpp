/*
 * Joins the sheet layout to Qt. TDeviceSheetMeasures answers the layout's questions about text
 * with Qt's font metrics for the device, and TSheetParts has frame_ place texts and lines as
 * items, which Paint then draws with a QPainter. Texts go to the layout as UTF-8 and come back
 * through Text as QString. The measures keep a reference to the device, so it must outlive them.
 */
#include "platform/sheet_parts.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>
#include <algorithm>
#include <cmath>

#include "platform/catalogue_text.h"
#include "platform/window_look.h"

namespace {

constexpr qreal TextPoints = 11;
constexpr qreal TitlePoints = 14;

// A string_view need not end in a zero byte, so its length is passed along.
QString Text(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

}  // namespace

TDeviceSheetMeasures::TDeviceSheetMeasures(const QPaintDevice& device)
    : device_(device), text_(QString::fromLatin1(WindowFontFamily)) {
  // The order matters: bold_ copies text_ once its size is set, and title_ copies bold_, so the
  // title is bold as well and only its size is replaced.
  text_.setPointSizeF(TextPoints);
  bold_ = text_;
  bold_.setBold(true);
  title_ = bold_;
  title_.setPointSizeF(TitlePoints);
}

// The reference points into this object and lasts no longer than it does.
const QFont& TDeviceSheetMeasures::Font(TSheetFont font) const {
  switch (font) {
    case TSheetFont::Bold:
      return bold_;
    case TSheetFont::Title:
      return title_;
    case TSheetFont::Text:
      break;
  }
  return text_;
}

double TDeviceSheetMeasures::Dpi() const { return device_.logicalDpiY(); }

// The device goes into the metrics because the fonts are sized in points: 11 pt are about 183
// units at 1200 dpi, but about 15 at 96 dpi.
double TDeviceSheetMeasures::TextWidth(TSheetFont font, std::string_view text) const {
  return QFontMetricsF(Font(font), &device_).horizontalAdvance(Text(text));
}

double TDeviceSheetMeasures::LineSpacing(TSheetFont font) const {
  return QFontMetricsF(Font(font), &device_).lineSpacing();
}

double TDeviceSheetMeasures::Ascent(TSheetFont font) const {
  return QFontMetricsF(Font(font), &device_).ascent();
}

double TDeviceSheetMeasures::Descent(TSheetFont font) const {
  return QFontMetricsF(Font(font), &device_).descent();
}

// The size is given in pixels, so unlike the point sizes above it needs no conversion by the
// device's resolution.
int TDeviceSheetMeasures::NodeTextHeight(int pixelSize) const {
  return QFontMetrics(SheetNodeFont(pixelSize)).height();
}

std::string TDeviceSheetMeasures::Elided(TSheetFont font, std::string_view text,
                                         double width) const {
  return QFontMetricsF(Font(font), &device_)
      .elidedText(Text(text), Qt::ElideRight, width)
      .toStdString();
}

std::vector<std::string> TDeviceSheetMeasures::Wrapped(TSheetFont font, std::string_view text,
                                                       double width) const {
  // An empty text still takes up a line, so the result is one empty string and not an empty list.
  if (text.empty()) return {std::string()};
  const QString whole = Text(text);
  std::vector<std::string> lines;
  QTextLayout layout(whole, Font(font), &device_);
  QTextOption option(Qt::AlignLeft);
  // Lines may break between any two characters, even inside a word, so a long term without blanks
  // still wraps.
  option.setWrapMode(QTextOption::WrapAnywhere);
  layout.setTextOption(option);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    // The width has to be set before the line is read, since it decides how many characters the
    // line takes. Start and length count UTF-16 units, which is why the piece is cut from `whole`
    // and not from the UTF-8 `text`.
    line.setLineWidth(width);
    lines.push_back(whole.mid(line.textStart(), line.textLength()).toStdString());
  }
  layout.endLayout();
  return lines;
}

QFont SheetNodeFont(int pixelSize) {
  QFont font(QString::fromLatin1(WindowFontFamily));
  font.setPixelSize(pixelSize);
  return font;
}

// Members are initialised in the order of their declaration, so measures_ must stay declared
// before frame_, which is built from it.
TSheetParts::TSheetParts(const QPaintDevice& device) : measures_(device), frame_(measures_) {}

void TSheetParts::Paint(QPainter& painter, const TSheetItem& item) const {
  switch (item.kind) {
    case TSheetItem::Kind::Text:
      painter.setPen(Qt::black);
      painter.setFont(measures_.Font(item.font));
      // With a point, drawText takes y as the baseline, not as the top of the text.
      painter.drawText(QPointF(item.x, item.y), Text(item.text));
      break;
    case TSheetItem::Kind::Line:
      painter.setPen(QPen(Qt::black, item.penWidth));
      painter.drawLine(QPointF(item.x, item.y), QPointF(item.toX, item.toY));
      break;
    case TSheetItem::Kind::Tree:
      break;
  }
}

// Items are drawn in their order, later ones over earlier ones, and the painter keeps the pen and
// font of the last.
void TSheetParts::Paint(QPainter& painter, std::span<const TSheetItem> items) const {
  for (const TSheetItem& item : items) Paint(painter, item);
}

qreal TSheetParts::HeaderHeight(const QString& title) const {
  // Simplified just as in PaintHeader, so that the height reserved beforehand belongs to the same
  // text that is painted.
  return frame_.HeaderHeight(title.simplified().toStdString());
}

qreal TSheetParts::PaintHeader(QPainter& painter, qreal width, const QString& title,
                               QDate date) const {
  // The date's format is the language's: Qt writes the months' names in
  // English, which a format in words needs.
  //: The date's format, as QDate::toString takes it.
  const QString dateText = date.toString(Translate("SheetParts", "dd.MM.yyyy"));
  TSheetPage items;
  const qreal height =
      frame_.Header(items, width, title.simplified().toStdString(), dateText.toStdString());
  Paint(painter, items);
  return height;
}

qreal TSheetParts::NameLineHeight() const { return frame_.NameLineHeight(); }

qreal TSheetParts::PaintNameLine(QPainter& painter, qreal y, qreal width) const {
  TSheetPage items;
  const qreal below = frame_.NameLine(items, y, width);
  Paint(painter, items);
  return below;
}

qreal TSheetParts::InstructionHeight() const { return frame_.InstructionHeight(); }

qreal TSheetParts::PaintInstruction(QPainter& painter, qreal y, qreal width,
                                    const QString& text) const {
  TSheetPage items;
  const qreal below = frame_.Instruction(items, y, width, text.toStdString());
  Paint(painter, items);
  return below;
}

qreal TSheetParts::FooterHeight() const { return frame_.FooterHeight(); }

void TSheetParts::PaintPageNumber(QPainter& painter, const QRectF& page, int number,
                                  int count) const {
  TSheetPage items;
  // QRectF::bottom() is top plus height, the true lower edge, whereas QRect's would lie one unit
  // higher.
  frame_.PageNumber(items, page.left(), page.width(), page.bottom(), number, count);
  Paint(painter, items);
}

TPaperTree TSheetParts::PaperTree(qreal pageWidth, int layoutWidth, int highest) const {
  const TSheetTreeScale scale = frame_.PaperTree(pageWidth, layoutWidth, highest);
  TPaperTree tree;
  tree.scale = scale.scale;
  tree.nodeFont = SheetNodeFont(scale.nodePixelSize);
  tree.levelHeight = scale.levelHeight;
  tree.lowestBox = scale.lowestBox;
  return tree;
}
