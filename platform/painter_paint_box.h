#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPoint>
#include <QSize>
#include <QString>
#include <optional>
#include <string>

#include "drawing/paint_box.h"

class QPainter;

// The colours a tree is drawn in.
struct TPaintColours {
  QColor background;
  QColor text;
  QColor lines;
};

// A paint box that draws through a QPainter that is already active on any
// paint device: the window's image, a PNG, an SVG generator, a PDF writer, a
// printer. Every picture of a tree goes through DrawTree on one of these, so
// that all of them show the same layout by the same rules.
//
// Coordinates are the logical pixels of a surface of `size`; the painter's
// transformation maps them onto its device. Texts are measured with
// `metrics`, the screen's measure of `font`, so that a tree is laid out on
// paper exactly as in the window.
//
// The drawing measures each text right before it writes it; the last text
// measured is kept in Unicode with its width, so that writing it converts and
// shapes it no second time.
class TPainterPaintBox : public TPaintBox {
 public:
  TPainterPaintBox(QPainter& painter, QSize size, const QFont& font, const QFontMetrics& metrics,
                   const TPaintColours& colours);

  void Refresh() override;
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  int TextWidth(const TermText& text) const override;
  int TextHeight(const TermText& text) const override;
  // The cell behind the text, as wide as its advance and as high as a line,
  // is filled with the background first.
  void TextOut(int x, int y, const TermText& text) override;
  void MoveTo(int x, int y) override { pen_ = QPoint(x, y); }
  // Arial's '*', '^' and '-' are a fraction of a digit's size and sit high
  // or low, hard to make out on paper. With this on, a node text that is one
  // operator is drawn as large as three quarters of a digit's height (the
  // minus as the wider sign U+2212), centred on the digits' middle, in the
  // same cell; what the drawing measures and lays out stays the same.
  void SetLegibleOperators(bool legible) { legibleOperators_ = legible; }
  // A solid line one pixel wide, not antialiased, that includes both end points.
  void LineTo(int x, int y) override;

 private:
  struct TMeasured {
    std::string bytes;
    QString text;
    int width = 0;
  };
  // `text` in Unicode and its width, from the last measure if it was of the
  // same bytes.
  const TMeasured& Measure(const TermText& text) const;
  void DrawOperator(int x, int y, const TMeasured& measured);

  QPainter& painter_;
  QSize size_;
  QFont font_;
  QFontMetrics metrics_;
  TPaintColours colours_;
  QPoint pen_;
  mutable std::optional<TMeasured> measured_;
  bool legibleOperators_ = false;
};
