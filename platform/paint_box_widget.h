#pragma once

#include <QAbstractScrollArea>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QSize>
#include <optional>

#include "drawing/paint_box.h"
#include "drawing/zoom.h"
#include "platform/painter_paint_box.h"

// Paints over the tree after the image: a highlight, values beside the nodes.
// The painter works in surface coordinates, the ones the drawing used.
class TPaintBoxOverlay {
 public:
  virtual ~TPaintBoxOverlay() = default;
  virtual void PaintOver(QPainter& painter) = 0;
};

// The paint box PB_Baum: the drawing goes into an image of the surface's
// size, and painting the widget only shows that image, so whatever covered it
// (a dialog, another window) leaves the drawing intact. The colour is the
// palette's Window role; texts and lines are drawn in its WindowText role, so
// that a dark palette shows them light on dark. The font is the widget's font.
//
// The surface is what the drawing sees as Width() and Height(). At the
// original size it is exactly the widget's area, and the box shows no scroll
// bars. Zooming in multiplies it, so that DrawTree spreads the tree over a
// larger surface, and the widget becomes a window onto it with scroll bars.
// The surface is capped (MaxSurfaceSide, MaxSurfacePixels, in device pixels)
// so that the image stays quick to fill and to scroll whatever the zoom.
//
// One painter serves a whole drawing: the first call after a paint opens it
// on the image, and the next paint event closes it and shows the image, so
// that a drawing costs one repaint however many calls it makes.
//
// Whatever makes the image stale clears it and emits NeedsDrawing(): a new
// surface size (a resize, a zoom), a change of palette, style or font, and a
// move to a screen with a device pixel ratio of its own. Whoever draws on the
// box then draws anew. Before the widget has been shown it has no image, and
// drawing does nothing.
class TPaintBoxWidget : public QAbstractScrollArea, public TPaintBox {
  Q_OBJECT

 public:
  // The zoom factors and the cap are the core's (drawing/zoom.h), which the
  // web page zooms by too.
  static constexpr int MaxSurfaceSide = DefaultSurfaceCap.maxSide;
  static constexpr qint64 MaxSurfacePixels = DefaultSurfaceCap.maxPixels;

  explicit TPaintBoxWidget(QWidget* parent = nullptr);

  void Refresh() override;
  int Width() const override;
  int Height() const override;
  int TextWidth(const TermText& text) const override;
  int TextHeight(const TermText& text) const override;
  void TextOut(int x, int y, const TermText& text) override;
  void MoveTo(int x, int y) override;
  // Draws a solid line in the text colour, one pixel wide and not
  // antialiased, that includes both end points.
  void LineTo(int x, int y) override;

  // The factor the surface has now: ZoomSteps' entry at the zoom level,
  // or a lower one where the cap does not let the box grow that far.
  double Zoom() const;
  bool CanZoomIn() const;
  bool CanZoomOut() const;
  // One step in or out, or back to the original size. Zooming keeps the
  // surface point under `anchor` (viewport coordinates) in place; without
  // one, the viewport's centre.
  void ZoomIn(std::optional<QPoint> anchor = std::nullopt);
  void ZoomOut(std::optional<QPoint> anchor = std::nullopt);
  void ResetZoom();

  // The surface point under a point of the viewport.
  QPoint SurfacePoint(QPoint viewportPoint) const;
  // The viewport point showing a surface point.
  QPoint ViewportPoint(QPoint surfacePoint) const;
  // Scrolls as little as needed to show `area` of the surface, or as much of
  // it as the viewport holds.
  void ShowSurfaceArea(QRect area);

  // Painted over the image at every paint; null for none. Must outlive the
  // box or be unset first.
  void SetOverlay(TPaintBoxOverlay* overlay);

  // The colours the box draws in, so that a picture of it elsewhere can match.
  TPaintColours Colours() const;

 signals:
  void NeedsDrawing();
  void ZoomChanged();
  // The viewport shows another part of the surface.
  void Scrolled();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void changeEvent(QEvent* event) override;

 private:
  QColor Background() const;
  QSize SurfaceSize() const;
  QSize SurfaceAt(int zoomLevel) const;
  // The highest level up to the chosen one whose surface fits the cap.
  int EffectiveLevel() const;
  void SetZoomLevel(int level, std::optional<QPoint> anchor);
  // Fits the scroll bars to the surface and the viewport.
  void UpdateScrollRange();
  QPoint ScrollOffset() const;
  void AllocateImage();
  // A new, cleared image, and a word to whoever draws on the box.
  void StartAfresh();
  // The paint box on the image, with the painter opened if it is not yet;
  // null while there is no image.
  TPainterPaintBox* Drawing();
  void EndDrawing();

  int zoomLevel_ = 0;
  // Ctrl+wheel steps arrive in eighths of a degree, 120 a notch; touchpads
  // send small ones.
  ZoomWheel wheelZoom_{120};
  QImage image_;
  // The surface the image was made for.
  QSize imageSurface_;
  QPoint pen_;
  std::optional<QPainter> painter_;
  std::optional<TPainterPaintBox> drawing_;
  TPaintBoxOverlay* overlay_ = nullptr;
};
