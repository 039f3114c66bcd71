#include "platform/paint_box_widget.h"

#include <QEvent>
#include <QFontMetrics>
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

TPaintColours TPaintBoxWidget::Colours() const {
  const QColor ink = palette().color(QPalette::WindowText);
  return {Background(), ink, ink};
}

void TPaintBoxWidget::AllocateImage() {
  EndDrawing();
  const qreal ratio = devicePixelRatioF();
  image_ = QImage(size() * ratio, QImage::Format_RGB32);
  image_.setDevicePixelRatio(ratio);
  // Text is measured against the widget's screen; the image must render a
  // font given in points at that same resolution.
  image_.setDotsPerMeterX(qRound(logicalDpiX() * InchesPerMetre));
  image_.setDotsPerMeterY(qRound(logicalDpiY() * InchesPerMetre));
  image_.fill(Background());
}

TPainterPaintBox* TPaintBoxWidget::Drawing() {
  if (image_.isNull()) return nullptr;
  if (!drawing_) {
    painter_.emplace(&image_);
    drawing_.emplace(*painter_, size(), font(), fontMetrics(), Colours());
    // Whatever is drawn now shows at the next paint.
    update();
  }
  return &*drawing_;
}

void TPaintBoxWidget::EndDrawing() {
  drawing_.reset();
  painter_.reset();
}

void TPaintBoxWidget::Refresh() {
  if (TPainterPaintBox* drawing = Drawing()) drawing->Refresh();
}

int TPaintBoxWidget::Width() const { return width(); }

int TPaintBoxWidget::Height() const { return height(); }

// While a drawing is open, its paint box measures: in the same font, and it
// keeps what it measured for the text that is written next.
int TPaintBoxWidget::TextWidth(const TermText& text) const {
  if (drawing_) return drawing_->TextWidth(text);
  return fontMetrics().horizontalAdvance(ToUnicode(text));
}

int TPaintBoxWidget::TextHeight(const TermText& text) const {
  if (drawing_) return drawing_->TextHeight(text);
  return fontMetrics().height();
}

void TPaintBoxWidget::TextOut(int x, int y, const TermText& text) {
  if (TPainterPaintBox* drawing = Drawing()) drawing->TextOut(x, y, text);
}

void TPaintBoxWidget::MoveTo(int x, int y) { pen_ = QPoint(x, y); }

void TPaintBoxWidget::LineTo(int x, int y) {
  if (TPainterPaintBox* drawing = Drawing()) {
    drawing->MoveTo(pen_.x(), pen_.y());
    drawing->LineTo(x, y);
  }
  pen_ = QPoint(x, y);
}

void TPaintBoxWidget::StartAfresh() {
  AllocateImage();
  emit NeedsDrawing();
}

void TPaintBoxWidget::paintEvent(QPaintEvent*) {
  // Qt 6.4 tells a widget of no change in its device pixel ratio, but a move
  // to another screen repaints the window; an image of the old ratio would
  // show blurred or at half its size.
  if (!image_.isNull() && image_.devicePixelRatio() != devicePixelRatioF()) StartAfresh();
  EndDrawing();
  QPainter painter(this);
  painter.drawImage(QPoint(0, 0), image_);
}

void TPaintBoxWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  StartAfresh();
}

void TPaintBoxWidget::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  const bool looksDifferent = event->type() == QEvent::PaletteChange ||
                              event->type() == QEvent::StyleChange ||
                              event->type() == QEvent::FontChange;
  if (looksDifferent && !image_.isNull()) StartAfresh();
}
