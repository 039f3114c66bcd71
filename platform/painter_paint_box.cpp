#include "platform/painter_paint_box.h"

#include <QPainter>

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
  painter_.drawText(x, y + metrics_.ascent(), measured.text);
}

void TPainterPaintBox::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.setPen(QPen(colours_.lines, 1, Qt::SolidLine));
  painter_.drawLine(pen_, to);
  pen_ = to;
}
