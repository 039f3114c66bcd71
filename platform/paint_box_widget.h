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
// bars. Zooming in multiplies its width only, so that DrawTree spreads the
// tree over a wider surface while the levels keep the window's height, and
// the widget becomes a window onto it with a horizontal scroll bar. The
// surface is capped (MaxSurfaceSide, MaxSurfacePixels, in device pixels) so
// that the image stays quick to fill and to scroll whatever the zoom: the
// last step is the widest surface the cap allows. Whoever draws may also ask
// for a smaller surface than they need (SetMinimumSurface).
//
// One painter serves a whole drawing: the first call after a paint opens it
// on the image, and the next paint event closes it and shows the image, so
// that a drawing costs one repaint however many calls it makes. That repaint
// covers only what changed: the part of the old drawing that Refresh cleared
// and the part the new one drew on (the whole viewport where that is most of
// it, which a window system puts faster); Refresh clears only the old drawing's
// bounding rectangle, since the rest is background already. Each distinct
// text is measured and shaped once while the font stays (TTextTable).
//
// Whatever makes the image stale clears it and emits NeedsDrawing(): a new
// surface size (a resize, a zoom), a change of palette, style or font, and a
// move to a screen with a device pixel ratio of its own. Whoever draws on the
// box then draws anew. Before the widget has been shown it has no surface,
// and drawing does nothing. A blank surface needs no image: it is made at the
// first text or line, so that a window that has drawn nothing yet holds no
// screen-sized image.
class TPaintBoxWidget : public QAbstractScrollArea, public TPaintBox {
  Q_OBJECT

 public:
  // The zoom factors and the cap are the core's (drawing/zoom.h), which the
  // web page zooms by too.
  static constexpr int MaxSurfaceSide = DefaultSurfaceCap.maxSide;
  static constexpr qint64 MaxSurfacePixels = DefaultSurfaceCap.maxPixels;
  static constexpr int FocusFrameWidth = 2;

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

  // The factor the surface's width has now: ZoomSteps' entry at the zoom
  // level, or less where the cap does not let the box grow that far.
  double Zoom() const;
  bool CanZoomIn() const;
  // Whether the surface is as wide as the cap allows: then no zoom step
  // widens it.
  bool AtSurfaceCap() const;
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

  // The surface is never smaller than `size` (logical pixels) on either
  // side, within the cap; an empty size asks for nothing. A new surface
  // gets a cleared image but no NeedsDrawing(): the caller draws next.
  void SetMinimumSurface(QSize size);

  // Painted over the image at every paint; null for none. Must outlive the
  // box or be unset first.
  void SetOverlay(TPaintBoxOverlay* overlay);

  // The colours the box draws in, so that a picture of it elsewhere can match.
  TPaintColours Colours() const;
  // Whether the box holds an image of its surface now: not while it is blank.
  bool HoldsImage() const { return !image_.isNull(); }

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
  // The focus that the keyboard brought (Tab, a shortcut) is shown as a
  // frame 2 pixels wide in the highlight colour, as a browser shows
  // :focus-visible; focus that came with the window or a click is not.
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  QColor Background() const;
  QSize SurfaceSize() const;
  QSize SurfaceAt(int zoomLevel) const;
  // What the surface is made for now, by the core's zoom rule.
  ZoomArea ZoomAreaNow() const;
  // The lowest level whose surface is the chosen level's: above the cap,
  // levels no longer differ.
  int EffectiveLevel() const;
  // The first level above it with a wider surface; -1 when there is none.
  int WiderLevel() const;
  void SetZoomLevel(int level, std::optional<QPoint> anchor);
  // Fits the scroll bars to the surface and the viewport.
  void UpdateScrollRange();
  QPoint ScrollOffset() const;
  // The image of a blank surface, made when the first ink reaches it.
  void AllocateImage();
  // The part of the surface that changed shows at the next paint.
  void Changed(QRect area);
  TTextTable& Texts() const;
  // The surface's new size with no drawing on it yet: no image until the
  // first text or line.
  void NewSurface();
  // A new, blank surface, and a word to whoever draws on the box.
  void StartAfresh();
  // The paint box on the image, with the painter opened if it is not yet;
  // null while there is no image.
  TPainterPaintBox* Drawing();
  void EndDrawing();

  int zoomLevel_ = 0;
  QSize minimumSurface_;
  // Ctrl+wheel steps arrive in eighths of a degree, 120 a notch; touchpads
  // send small ones.
  ZoomWheel wheelZoom_{120};
  // Null while the surface is blank.
  QImage image_;
  // The surface there is, once the widget has been shown, and its device
  // pixel ratio.
  bool hasSurface_ = false;
  QSize imageSurface_;
  qreal imageRatio_ = 1;
  // Where the image is not background, and what the next paint must show
  // anew, in surface coordinates.
  QRect inked_;
  QRect changed_;
  mutable std::optional<TTextTable> texts_;
  QPoint pen_;
  std::optional<QPainter> painter_;
  std::optional<TPainterPaintBox> drawing_;
  TPaintBoxOverlay* overlay_ = nullptr;
  bool showsFocus_ = false;
};
