#include "platform/paint_box_widget.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QResizeEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "platform/code_page.h"

namespace {

constexpr double InchesPerMetre = 1 / 0.0254;
constexpr int ScrollStep = 20;

}  // namespace

TPaintBoxWidget::TPaintBoxWidget(QWidget* parent) : QAbstractScrollArea(parent) {
  // At the original size the viewport is the whole widget: no frame, and no
  // scroll bars while the surface fits.
  setFrameShape(QFrame::NoFrame);
  // paintEvent covers every pixel with the image; nothing needs erasing first.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  viewport()->setAutoFillBackground(false);
  horizontalScrollBar()->setSingleStep(ScrollStep);
  verticalScrollBar()->setSingleStep(ScrollStep);
}

QColor TPaintBoxWidget::Background() const { return palette().color(QPalette::Window); }

namespace {

::SurfaceSize AsSurface(QSize size) { return {size.width(), size.height()}; }

}  // namespace

QSize TPaintBoxWidget::SurfaceAt(int zoomLevel) const {
  // The area without scroll bars, so that their coming and going never
  // changes the surface.
  const ::SurfaceSize surface = ZoomedSurface(AsSurface(maximumViewportSize()), zoomLevel);
  return QSize(surface.width, surface.height);
}

int TPaintBoxWidget::EffectiveLevel() const {
  return EffectiveZoomLevel(AsSurface(maximumViewportSize()), zoomLevel_, devicePixelRatioF(),
                            DefaultSurfaceCap);
}

QSize TPaintBoxWidget::SurfaceSize() const { return SurfaceAt(EffectiveLevel()); }

double TPaintBoxWidget::Zoom() const { return ZoomSteps[EffectiveLevel()]; }

bool TPaintBoxWidget::CanZoomIn() const {
  return ::CanZoomIn(AsSurface(maximumViewportSize()), zoomLevel_, devicePixelRatioF(),
                     DefaultSurfaceCap);
}

bool TPaintBoxWidget::CanZoomOut() const { return EffectiveLevel() > 0; }

void TPaintBoxWidget::ZoomIn(std::optional<QPoint> anchor) {
  if (CanZoomIn()) SetZoomLevel(EffectiveLevel() + 1, anchor);
}

void TPaintBoxWidget::ZoomOut(std::optional<QPoint> anchor) {
  if (CanZoomOut()) SetZoomLevel(EffectiveLevel() - 1, anchor);
}

void TPaintBoxWidget::ResetZoom() { SetZoomLevel(0, std::nullopt); }

void TPaintBoxWidget::SetZoomLevel(int level, std::optional<QPoint> anchor) {
  const QSize before = SurfaceSize();
  const QPoint fixedPoint = anchor.value_or(viewport()->rect().center());
  const QPoint surfacePoint = SurfacePoint(fixedPoint);
  zoomLevel_ = level;
  const QSize after = SurfaceSize();
  if (after != before) {
    StartAfresh();
    // The layout is not a pure scaling (texts keep their size), so the point
    // stays in place as nearly as the new layout allows.
    if (before.width() > 0 && before.height() > 0) {
      horizontalScrollBar()->setValue(static_cast<int>(
          std::lround(double(surfacePoint.x()) * after.width() / before.width() - fixedPoint.x())));
      verticalScrollBar()->setValue(static_cast<int>(std::lround(
          double(surfacePoint.y()) * after.height() / before.height() - fixedPoint.y())));
    }
    viewport()->update();
  }
  emit ZoomChanged();
}

void TPaintBoxWidget::UpdateScrollRange() {
  const QSize surface = SurfaceSize();
  // A surface that fits the area without scroll bars needs none, even while
  // the bars still take their room from the viewport.
  const QSize shown =
      surface.boundedTo(maximumViewportSize()) == surface ? surface : viewport()->size();
  horizontalScrollBar()->setRange(0, std::max(0, surface.width() - shown.width()));
  horizontalScrollBar()->setPageStep(shown.width());
  verticalScrollBar()->setRange(0, std::max(0, surface.height() - shown.height()));
  verticalScrollBar()->setPageStep(shown.height());
}

QPoint TPaintBoxWidget::ScrollOffset() const {
  return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

QPoint TPaintBoxWidget::SurfacePoint(QPoint viewportPoint) const {
  return viewportPoint + ScrollOffset();
}

QPoint TPaintBoxWidget::ViewportPoint(QPoint surfacePoint) const {
  return surfacePoint - ScrollOffset();
}

void TPaintBoxWidget::ShowSurfaceArea(QRect area) {
  // The far edge first, so that the near one wins where the area is larger
  // than the viewport.
  const auto scroll = [](QScrollBar* bar, int first, int last, int shown) {
    if (last >= bar->value() + shown) bar->setValue(last - shown + 1);
    if (first < bar->value()) bar->setValue(first);
  };
  scroll(horizontalScrollBar(), area.left(), area.right(), viewport()->width());
  scroll(verticalScrollBar(), area.top(), area.bottom(), viewport()->height());
}

void TPaintBoxWidget::SetOverlay(TPaintBoxOverlay* overlay) {
  overlay_ = overlay;
  viewport()->update();
}

TPaintColours TPaintBoxWidget::Colours() const {
  const QColor ink = palette().color(QPalette::WindowText);
  return {Background(), ink, ink};
}

void TPaintBoxWidget::AllocateImage() {
  EndDrawing();
  const qreal ratio = devicePixelRatioF();
  imageSurface_ = SurfaceSize();
  image_ = QImage(imageSurface_ * ratio, QImage::Format_RGB32);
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
    drawing_.emplace(*painter_, imageSurface_, font(), fontMetrics(), Colours());
    // Whatever is drawn now shows at the next paint.
    viewport()->update();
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

int TPaintBoxWidget::Width() const { return SurfaceSize().width(); }

int TPaintBoxWidget::Height() const { return SurfaceSize().height(); }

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
  UpdateScrollRange();
  AllocateImage();
  emit NeedsDrawing();
}

void TPaintBoxWidget::paintEvent(QPaintEvent*) {
  // Qt 6.4 tells a widget of no change in its device pixel ratio, but a move
  // to another screen repaints the window; an image of the old ratio would
  // show blurred or at half its size.
  if (!image_.isNull() && image_.devicePixelRatio() != devicePixelRatioF()) StartAfresh();
  EndDrawing();
  QPainter painter(viewport());
  const QPoint offset = ScrollOffset();
  painter.drawImage(-offset, image_);
  if (overlay_) {
    painter.translate(-offset);
    overlay_->PaintOver(painter);
  }
}

void TPaintBoxWidget::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  UpdateScrollRange();
  // The scroll bars coming or going resize the viewport but not the surface;
  // only a new surface needs a new drawing.
  if (image_.isNull() || imageSurface_ != SurfaceSize()) {
    StartAfresh();
    emit ZoomChanged();
  }
}

void TPaintBoxWidget::changeEvent(QEvent* event) {
  QAbstractScrollArea::changeEvent(event);
  const bool looksDifferent = event->type() == QEvent::PaletteChange ||
                              event->type() == QEvent::StyleChange ||
                              event->type() == QEvent::FontChange;
  if (looksDifferent && !image_.isNull()) StartAfresh();
}

void TPaintBoxWidget::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    QAbstractScrollArea::wheelEvent(event);
    return;
  }
  event->accept();
  const QPoint anchor = event->position().toPoint();
  for (int steps = wheelZoom_.Add(event->angleDelta().y()); steps != 0;) {
    if (steps > 0) {
      ZoomIn(anchor);
      --steps;
    } else {
      ZoomOut(anchor);
      ++steps;
    }
  }
}

void TPaintBoxWidget::scrollContentsBy(int, int) {
  viewport()->update();
  emit Scrolled();
}
