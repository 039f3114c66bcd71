#include "platform/value_labels.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Of the drawing's font size, for the values beside the nodes.
constexpr double ValueFontScale = 0.8;
// Between a node's text and its value.
constexpr int ValueGap = 2;

QFont ValueFont(const QFont& font) {
  QFont small = font;
  if (font.pixelSize() > 0)
    small.setPixelSize(std::max(8, qRound(font.pixelSize() * ValueFontScale)));
  else
    small.setPointSizeF(std::max(6.0, font.pointSizeF() * ValueFontScale));
  return small;
}

}  // namespace

TValueColours ValueColoursOn(const QColor& background, const QColor& text) {
  const QColor quiet((text.red() + background.red()) / 2, (text.green() + background.green()) / 2,
                     (text.blue() + background.blue()) / 2);
  const QColor overflow = background.lightness() < 128 ? QColor(255, 120, 120) : QColor(190, 0, 0);
  return {background, quiet, overflow};
}

QString ValueLabel(const SubtermValue& value) {
  QString text = QString::number(value.value);
  if (value.value < 0) text[0] = QChar(0x2212);
  return value.overflowed ? text + u'!' : text;
}

bool HasValueLabel(const TBinBaum& node) {
  return OperatorChars.Contains(AsZelkor(node).Value) || !IsEmpty(GetLeft(node)) ||
         !IsEmpty(GetRight(node));
}

void PaintValueLabels(QPainter& painter, const TreeLayout& layout,
                      const std::vector<SubtermValue>& values, const QFont& nodeFont,
                      const TValueColours& colours) {
  if (values.size() != layout.nodes.size()) return;
  const QFont font = ValueFont(nodeFont);
  const QFontMetrics metrics(font);
  painter.setFont(font);
  for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
    if (!HasValueLabel(*layout.nodes[i].node)) continue;
    const TextCell& cell = layout.nodes[i].cell;
    const QString label = ValueLabel(values[i]);
    // On a cell of its own, so that an edge running behind it does not
    // cross the digits.
    const QRect box(cell.left + cell.width + ValueGap, cell.top + cell.height - metrics.height(),
                    metrics.horizontalAdvance(label), metrics.height());
    painter.fillRect(box, colours.background);
    painter.setPen(values[i].overflowed ? colours.overflow : colours.quiet);
    painter.drawText(box.left(), box.top() + metrics.ascent(), label);
  }
}
