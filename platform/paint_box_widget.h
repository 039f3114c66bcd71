#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QWidget>
#include <optional>

#include "drawing/paint_box.h"
#include "platform/painter_paint_box.h"

// The paint box PB_Baum: the drawing goes into an image of the widget's size,
// and painting the widget only shows that image, so whatever covered it (a
// dialog, another window) leaves the drawing intact. The colour is the
// palette's Window role; texts and lines are drawn in its WindowText role, so
// that a dark palette shows them light on dark. The font is the widget's font.
//
// One painter serves a whole drawing: the first call after a paint opens it
// on the image, and the next paint event closes it and shows the image, so
// that a drawing costs one repaint however many calls it makes.
//
// Whatever makes the image stale clears it and emits NeedsDrawing(): a
// resize, a change of palette, style or font, and a move to a screen with a
// device pixel ratio of its own. Whoever draws on the box then draws anew.
// Before the widget has been shown it has no image, and drawing does nothing.
class TPaintBoxWidget : public QWidget, public TPaintBox {
  Q_OBJECT

 public:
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

  // The colours the box draws in, so that a picture of it elsewhere can match.
  TPaintColours Colours() const;

 signals:
  void NeedsDrawing();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  QColor Background() const;
  void AllocateImage();
  // A new, cleared image, and a word to whoever draws on the box.
  void StartAfresh();
  // The paint box on the image, with the painter opened if it is not yet;
  // null while there is no image.
  TPainterPaintBox* Drawing();
  void EndDrawing();

  QImage image_;
  QPoint pen_;
  std::optional<QPainter> painter_;
  std::optional<TPainterPaintBox> drawing_;
};
