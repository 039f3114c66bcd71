#pragma once

#include <QDate>
#include <QFont>
#include <QRectF>
#include <QString>
#include <span>

#include "drawing/sheet_layout.h"

class QPaintDevice;
class QPainter;

// The parts every sheet Zelkor prints shares, whatever its exercises are:
// the header ("Zelkor", an optional title, the date), the line for the
// pupil's name, class and date, a one-line instruction, and the page number
// at the foot. Lengths are in the device's own units, derived from its
// resolution, so that a sheet looks the same on any printer; texts are Arial
// 11 pt. Each Paint… function draws from the top `y` across `width` and
// returns the `y` below what it drew; its …Height function says that height
// beforehand, for laying out a page before painting it.
// The margin of a sheet's PDF pages on every side.
inline constexpr qreal SheetPdfMarginMillimetres = 20;

// How a tree laid out on a paint box `layoutWidth` pixels wide is drawn
// across a page: the scale of its pixels onto the page, the node font that
// comes out at the sheet's text size once scaled, the height of a level
// (three lines of node text: one for the text, two for the edges, so that a
// tree is never squashed flat) and the lowest box, 25 mm or `highest`.
struct TPaperTree {
  qreal scale = 1;
  QFont nodeFont;
  int levelHeight = 0;
  int lowestBox = 0;
};

// The sheet's texts as measured on a Qt device: Arial 11 pt plain and bold,
// the title 14 pt bold; lines wrap and elide as Qt's text layout does.
class TDeviceSheetMeasures : public TSheetMeasures {
 public:
  explicit TDeviceSheetMeasures(const QPaintDevice& device);

  const QFont& Font(TSheetFont font) const;

  double Dpi() const override;
  double TextWidth(TSheetFont font, std::string_view text) const override;
  double LineSpacing(TSheetFont font) const override;
  double Ascent(TSheetFont font) const override;
  double Descent(TSheetFont font) const override;
  int NodeTextHeight(int pixelSize) const override;
  std::string Elided(TSheetFont font, std::string_view text, double width) const override;
  std::vector<std::string> Wrapped(TSheetFont font, std::string_view text,
                                   double width) const override;

 private:
  const QPaintDevice& device_;
  QFont text_;
  QFont bold_;
  QFont title_;
};

// The node font of a tree drawn on a sheet.
QFont SheetNodeFont(int pixelSize);

class TSheetParts {
 public:
  explicit TSheetParts(const QPaintDevice& device);

  const TDeviceSheetMeasures& Measures() const { return measures_; }
  const TSheetFrame& Frame() const { return frame_; }
  // Draws a page's texts and lines; its trees are the caller's.
  void Paint(QPainter& painter, const TSheetItem& item) const;
  void Paint(QPainter& painter, std::span<const TSheetItem> items) const;

  qreal Millimetre() const { return frame_.Millimetre(); }
  // Arial 11 pt, plain and bold, as measured on the device.
  const QFont& TextFont() const { return measures_.Font(TSheetFont::Text); }
  const QFont& BoldFont() const { return measures_.Font(TSheetFont::Bold); }
  qreal LineSpacing() const { return frame_.LineSpacing(); }
  // Where the text of a line starting at `top` stands.
  qreal Baseline(qreal top) const { return frame_.Baseline(top); }

  // "Zelkor" at the left, the date at the right, a rule under both, and the
  // title below the rule, larger and bold, on one line: its line breaks are
  // blanks, and what is too long for the line ends in "…". A title of
  // blanks only is none.
  qreal HeaderHeight(const QString& title) const;
  qreal PaintHeader(QPainter& painter, qreal width, const QString& title, QDate date) const;

  // "Name: ____  Klasse: ____  Datum: ____", the blanks shared out across
  // the width.
  qreal NameLineHeight() const;
  qreal PaintNameLine(QPainter& painter, qreal y, qreal width) const;

  // What the pupil is to do, in one line.
  qreal InstructionHeight() const;
  qreal PaintInstruction(QPainter& painter, qreal y, qreal width, const QString& text) const;

  // "Seite k von n", centred at the bottom of `page`, in the room that
  // FooterHeight reserves there.
  qreal FooterHeight() const;
  void PaintPageNumber(QPainter& painter, const QRectF& page, int number, int count) const;

  TPaperTree PaperTree(qreal pageWidth, int layoutWidth, int highest) const;

 private:
  TDeviceSheetMeasures measures_;
  TSheetFrame frame_;
};
