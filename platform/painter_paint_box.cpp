#include "platform/painter_paint_box.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "model/term_tree.h"
#include "platform/code_page.h"

TPainterPaintBox::TPainterPaintBox(QPainter& painter, QSize size, const QFont& font,
                                   const QFontMetrics& metrics, const TPaintColours& colours)
    : painter_(painter), size_(size), font_(font), metrics_(metrics), colours_(colours) {
  painter_.setFont(font_);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void TPainterPaintBox::Refresh() {
  painter_.fillRect(QRect(QPoint(0, 0), size_), colours_.background);
}

const TPainterPaintBox::TMeasured& TPainterPaintBox::Measure(const TermText& text) const {
  if (!measured_ || measured_->bytes != text.View()) {
    const QString unicode = ToUnicode(text);
    measured_ = TMeasured{std::string(text.View()), unicode, metrics_.horizontalAdvance(unicode)};
  }
  return *measured_;
}

int TPainterPaintBox::TextWidth(const TermText& text) const { return Measure(text).width; }

int TPainterPaintBox::TextHeight(const TermText&) const { return metrics_.height(); }

void TPainterPaintBox::TextOut(int x, int y, const TermText& text) {
  const TMeasured& measured = Measure(text);
  painter_.fillRect(x, y, measured.width, metrics_.height(), colours_.background);
  painter_.setPen(colours_.text);
  if (legibleOperators_ && text.View().size() == 1 &&
      OperatorChars.Contains(static_cast<unsigned char>(text.View()[0]))) {
    DrawOperator(x, y, measured);
    return;
  }
  painter_.drawText(x, y + metrics_.ascent(), measured.text);
}

void TPainterPaintBox::DrawOperator(int x, int y, const TMeasured& measured) {
  const QString glyph = measured.text == u"-" ? QString(QChar(0x2212)) : measured.text;
  // The outlines' bounds: the font engine's tight rectangles reach up to the
  // ascent whatever the glyph.
  const auto inkOf = [this](const QString& text) {
    QPainterPath outline;
    outline.addText(0, 0, font_, text);
    return outline.boundingRect();
  };
  const QRectF digit = inkOf(QStringLiteral("0"));
  const QRectF ink = inkOf(glyph);
  const qreal larger = std::max(ink.width(), ink.height());
  if (larger <= 0) return;
  const qreal scale = std::clamp(0.75 * digit.height() / larger, 1.0, 3.0);
  // The glyph's ink centre goes to the middle of the cell and of the digits.
  const QPointF centre(x + measured.width / 2.0, y + metrics_.ascent() + digit.center().y());
  painter_.fillRect(
      QRectF(centre.x() - ink.width() * scale / 2, centre.y() - ink.height() * scale / 2,
             ink.width() * scale, ink.height() * scale),
      colours_.background);
  painter_.save();
  painter_.translate(centre);
  painter_.scale(scale, scale);
  painter_.drawText(-ink.center(), glyph);
  painter_.restore();
}

void TPainterPaintBox::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.setPen(QPen(colours_.lines, 1, Qt::SolidLine));
  painter_.drawLine(pen_, to);
  pen_ = to;
}
