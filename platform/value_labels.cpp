#include "platform/value_labels.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// Of the drawing's font size, for the values beside the nodes.
constexpr double ValueFontScale = 0.8;
// Between a node's text and its value: beyond the frame the window draws
// around a selected node (io/tree_explorer.cpp), so that its value stays
// whole beside it.
constexpr int ValueGap = 6;

QFont ValueFont(const QFont& font) {
  QFont small = font;
  if (font.pixelSize() > 0)
    small.setPixelSize(std::max(8, qRound(font.pixelSize() * ValueFontScale)));
  else
    small.setPointSizeF(std::max(6.0, font.pointSizeF() * ValueFontScale));
  return small;
}

}  // namespace

void PaintValueLabels(QPainter& painter, const TreeLayout& layout,
                      const std::vector<SubtermValue>& values, const QFont& nodeFont,
                      const QColor& background, const TValueColours& colours) {
  if (values.size() != layout.nodes.size()) return;
  const QFont font = ValueFont(nodeFont);
  const QFontMetrics metrics(font);
  painter.setFont(font);
  for (std::size_t i = 0; i < layout.nodes.size(); ++i) {
    if (!HasValueLabel(*layout.nodes[i].node)) continue;
    const TextCell& cell = layout.nodes[i].cell;
    const QString label = QString::fromStdString(ValueLabel(values[i]));
    // On a cell of its own, so that an edge running behind it does not
    // cross the digits.
    const QRect box(cell.left + cell.width + ValueGap, cell.top + cell.height - metrics.height(),
                    metrics.horizontalAdvance(label), metrics.height());
    painter.fillRect(box, background);
    const SubtermValue& value = values[i];
    painter.setPen(value.dividesByZero ? colours.divisionByZero
                   : value.overflowed  ? colours.overflow
                                       : colours.value);
    painter.drawText(box.left(), box.top() + metrics.ascent(), label);
  }
}
