/*
 * Draws texts and lines through a QPainter, taking the Unicode, width and glyphs of a text from a
 * table that works them out once. The widths given to the layout and the cells TextOut fills come
 * from the same table entries, so both agree. TextOut clears the cell, then writes an enlarged
 * operator, cached glyph runs on a raster engine, or plain drawText. LineTo continues from the
 * point the last MoveTo or LineTo left.
 */
#include "platform/painter_paint_box.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>
#include <algorithm>

#include "model/term_tree.h"
#include "platform/code_page.h"

namespace {

constexpr QChar SoftHyphen(0x00AD);

}  // namespace

TTextTable::TTextTable(const QFont& font, const QFontMetrics& metrics)
    : font_(font), metrics_(metrics), lineHeight_(metrics.height()), ascent_(metrics.ascent()) {}

// One-byte texts index an array; others, the empty text included, go through the map. Returned
// references stay good as the table grows, since the array holds pointers and an unordered_map
// does not move its elements.
TTextTable::TText& TTextTable::Find(const TermText& text) {
  const std::string_view bytes = text.View();
  const auto measured = [this, &text] {
    TText entry;
    entry.unicode = ToUnicode(text);
    entry.width = metrics_.horizontalAdvance(entry.unicode);
    // The metrics give bounds relative to the baseline; adding the ascent makes them relative to
    // the cell's top-left corner. With an ascent of 15, glyphs whose top is at -12 start at 3.
    const QRect glyphs = metrics_.boundingRect(entry.unicode).translated(0, ascent_);
    entry.ink = (QRect(0, 0, entry.width, lineHeight_) | glyphs).adjusted(-1, -1, 1, 1);
    return entry;
  };
  if (bytes.size() == 1) {
    std::unique_ptr<TText>& entry = single_[static_cast<unsigned char>(bytes[0])];
    if (!entry) entry = std::make_unique<TText>(measured());
    return *entry;
  }
  const std::string key(bytes);
  auto found = others_.find(key);
  if (found == others_.end()) found = others_.emplace(key, measured()).first;
  return found->second;
}

const QList<QGlyphRun>* TTextTable::Glyphs(TText& text) const {
  // drawText shows a soft hyphen as nothing, a laid-out line ending in one as
  // a hyphen; such a text is written as drawText writes it.
  if (text.unicode.contains(SoftHyphen)) return nullptr;
  if (!text.glyphs) {
    QTextLayout layout(text.unicode, font_);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    for (QGlyphRun& run : runs) {
      QList<QPointF> positions = run.positions();
      // The layout counts y from the line's top, so the baseline lies at the line's ascent; taking
      // that off puts it at 0, and drawGlyphRun can then shift it to the caller's baseline.
      for (QPointF& position : positions) position.ry() -= line.ascent();
      run.setPositions(positions);
    }
    text.glyphs = std::move(runs);
  }
  return &*text.glyphs;
}

TPainterPaintBox::TPainterPaintBox(QPainter& painter, QSize size, const QFont& font,
                                   const QFontMetrics& metrics, const TPaintColours& colours,
                                   TTextTable* texts)
    : painter_(painter),
      size_(size),
      colours_(colours),
      textPen_(colours.text),
      linePen_(colours.lines, 1, Qt::SolidLine),
      texts_(texts),
      writesGlyphs_(painter.paintEngine() &&
                    painter.paintEngine()->type() == QPaintEngine::Raster) {
  if (!texts_) texts_ = &ownTexts_.emplace(font, metrics);
  painter_.setFont(font);
  painter_.setRenderHint(QPainter::Antialiasing, false);
}

void TPainterPaintBox::Refresh() {
  painter_.fillRect(QRect(QPoint(0, 0), size_), colours_.background);
}

int TPainterPaintBox::TextWidth(const TermText& text) const { return texts_->Find(text).width; }

int TPainterPaintBox::TextHeight(const TermText&) const { return texts_->LineHeight(); }

void TPainterPaintBox::TextOut(int x, int y, const TermText& text) {
  TTextTable::TText& entry = texts_->Find(text);
  painter_.fillRect(x, y, entry.width, texts_->LineHeight(), colours_.background);
  painter_.setPen(textPen_);
  if (legibleOperators_ && text.View().size() == 1 &&
      OperatorChars.Contains(static_cast<unsigned char>(text.View()[0]))) {
    DrawOperator(x, y, entry);
    return;
  }
  const QPoint baseline(x, y + texts_->Ascent());
  const QList<QGlyphRun>* glyphs = writesGlyphs_ ? texts_->Glyphs(entry) : nullptr;
  if (!glyphs) {
    painter_.drawText(baseline, entry.unicode);
    return;
  }
  for (const QGlyphRun& run : *glyphs) painter_.drawGlyphRun(baseline, run);
}

void TPainterPaintBox::DrawOperator(int x, int y, const TTextTable::TText& entry) {
  const QString glyph = entry.unicode == u"-" ? QString(QChar(0x2212)) : entry.unicode;
  // The outlines' bounds: the font engine's tight rectangles reach up to the
  // ascent whatever the glyph.
  const auto inkOf = [this](const QString& text) {
    QPainterPath outline;
    outline.addText(0, 0, texts_->Font(), text);
    return outline.boundingRect();
  };
  const QRectF digit = inkOf(QStringLiteral("0"));
  const QRectF ink = inkOf(glyph);
  const qreal larger = std::max(ink.width(), ink.height());
  if (larger <= 0) return;
  // With a digit 12 high the aim is 9: an operator whose longer side is 4 grows 2.25 times, one of
  // 2 stops at 3 instead of 4.5, and one of 10 keeps its size rather than shrinking.
  const qreal scale = std::clamp(0.75 * digit.height() / larger, 1.0, 3.0);
  // The glyph's ink centre goes to the middle of the cell and of the digits.
  const QPointF centre(x + entry.width / 2.0, y + texts_->Ascent() + digit.center().y());
  // The glyph can reach past the cell TextOut cleared, as U+2212 is wider than the hyphen that
  // cell was measured for.
  painter_.fillRect(
      QRectF(centre.x() - ink.width() * scale / 2, centre.y() - ink.height() * scale / 2,
             ink.width() * scale, ink.height() * scale),
      colours_.background);
  painter_.save();
  // Moving the origin before scaling makes the glyph grow about the centre; drawing at minus the
  // ink's centre then brings its middle there.
  painter_.translate(centre);
  painter_.scale(scale, scale);
  painter_.drawText(-ink.center(), glyph);
  painter_.restore();
}

void TPainterPaintBox::LineTo(int x, int y) {
  const QPoint to(x, y);
  painter_.setPen(linePen_);
  painter_.drawLine(pen_, to);
  pen_ = to;
}
