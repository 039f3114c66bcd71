#include "platform/paint_box_widget.h"

#include <QFontMetrics>
#include <QPainter>
#include <QResizeEvent>

#include "platform/code_page.h"

namespace {

constexpr double InchesPerMetre = 1 / 0.0254;

}  // namespace

TPaintBoxWidget::TPaintBoxWidget(QWidget* parent) : QWidget(parent) {
  // paintEvent covers every pixel with the image; nothing needs erasing first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

QColor TPaintBoxWidget::Background() const { return palette().color(QPalette::Window); }

void TPaintBoxWidget::AllocateImage() {
  const qreal ratio = devicePixelRatioF();
  image_ = QImage(size() * ratio, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  // Text is measured against the widget's screen; the image must render a
  // font given in points at that same resolution.
  image_.setDotsPerMeterX(qRound(logicalDpiX() * InchesPerMetre));
  image_.setDotsPerMeterY(qRound(logicalDpiY() * InchesPerMetre));
  image_.fill(Background());
}

void TPaintBoxWidget::Refresh() {
  image_.fill(Background());
  repaint();
}

int TPaintBoxWidget::Width() const { return width(); }

int TPaintBoxWidget::Height() const { return height(); }

int TPaintBoxWidget::TextWidth(const TermText& text) const {
  return fontMetrics().horizontalAdvance(ToUnicode(text));
}

int TPaintBoxWidget::TextHeight(const TermText&) const { return fontMetrics().height(); }

void TPaintBoxWidget::TextOut(int x, int y, const TermText& text) {
  if (image_.isNull()) return;
  const QString string = ToUnicode(text);
  const QFontMetrics metrics = fontMetrics();
  QPainter painter(&image_);
  painter.fillRect(x, y, metrics.horizontalAdvance(string), metrics.height(), Background());
  painter.setFont(font());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(x, y + metrics.ascent(), string);
  update();
}

void TPaintBoxWidget::MoveTo(int x, int y) { pen_ = QPoint(x, y); }

void TPaintBoxWidget::LineTo(int x, int y) {
  const QPoint to(x, y);
  if (!image_.isNull()) {
    QPainter painter(&image_);
    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    painter.drawLine(pen_, to);
    update();
  }
  pen_ = to;
}

void TPaintBoxWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image_);
}

void TPaintBoxWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  AllocateImage();
  emit Resized();
}
