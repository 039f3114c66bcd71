#pragma once

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QList>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "drawing/paint_box.h"

class QPainter;

// The colours a tree is drawn in.
struct TPaintColours {
  QColor background;
  QColor text;
  QColor lines;
};

// Every distinct text a drawing has met in one font, in Unicode with its
// width, and for writing on an image its glyphs laid out once: a tree repeats
// a few texts many times, and a window draws its trees in one font until that
// changes, so each text is converted, measured and shaped once, not at every
// node of every drawing. Whoever changes the font makes a new table.
class TTextTable {
 public:
  struct TText {
    QString unicode;
    int width = 0;
    // Where writing it may put ink, from its cell's top-left corner: the
    // cell and the glyphs' bounds, a pixel more for antialiasing.
    QRect ink;
    // Laid out at the first writing; the baseline is at y = 0.
    std::optional<QList<QGlyphRun>> glyphs;
  };

  TTextTable(const QFont& font, const QFontMetrics& metrics);

  const QFont& Font() const { return font_; }
  const QFontMetrics& Metrics() const { return metrics_; }
  int LineHeight() const { return lineHeight_; }
  int Ascent() const { return ascent_; }

  TText& Find(const TermText& text);
  // The glyphs of `text`, or null where only QPainter::drawText gives its
  // pixels (see the source).
  const QList<QGlyphRun>* Glyphs(TText& text) const;

 private:
  QFont font_;
  QFontMetrics metrics_;
  int lineHeight_;
  int ascent_;
  // A node's text is one character: those are looked up by their byte.
  std::array<std::unique_ptr<TText>, 256> single_;
  std::unordered_map<std::string, TText> others_;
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
// Texts are measured and shaped through `texts`, which must use `font` and
// `metrics` and outlive the box, so that a window's table serves all its
// drawings; without one the box keeps a table of its own for one drawing.
// On a raster device (an image) texts are written from their cached glyphs,
// which gives exactly QPainter::drawText's pixels; elsewhere (SVG, PDF,
// printers) by drawText, so that the texts stay texts.
class TPainterPaintBox : public TPaintBox {
 public:
  TPainterPaintBox(QPainter& painter, QSize size, const QFont& font, const QFontMetrics& metrics,
                   const TPaintColours& colours, TTextTable* texts = nullptr);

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
  void DrawOperator(int x, int y, const TTextTable::TText& entry);

  QPainter& painter_;
  QSize size_;
  TPaintColours colours_;
  QPen textPen_;
  QPen linePen_;
  QPoint pen_;
  std::optional<TTextTable> ownTexts_;
  TTextTable* texts_;
  bool writesGlyphs_;
  bool legibleOperators_ = false;
};
