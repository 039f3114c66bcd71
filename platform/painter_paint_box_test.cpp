/*
 * Checks that text from the paint box matches QPainter::drawText pixel for pixel and that the text
 * table measures as QFontMetrics does. WriteBothWays paints one text on two equal images, once by
 * the box and once by hand, for the test to compare. Passing the same table to repeated calls
 * makes later drawings use entries that earlier ones filled.
 */
#include "platform/painter_paint_box.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QString>
#include <string>

#include "platform/code_page.h"

namespace {

const QColor Background(200, 220, 240);
const QColor Ink(40, 0, 0);

QFont Arial(int pixels) {
  QFont arial("Arial");
  arial.setPixelSize(pixels);
  return arial;
}

// `text` written by the paint box and by QPainter::drawText on the same
// cell, on images of `ratio` device pixels a pixel.
struct TWritten {
  QImage byBox;
  QImage byDrawText;
};

TWritten WriteBothWays(const TermText& text, const QFont& font, qreal ratio, TTextTable* table) {
  const QSize size(90, 40);
  // The images are sized in device pixels, 135 by 60 at ratio 1.5, while the painters work in the
  // logical 90 by 40. Text running past the edge is cut off in both.
  TWritten written{QImage(size * ratio, QImage::Format_RGB32),
                   QImage(size * ratio, QImage::Format_RGB32)};
  const QFontMetrics metrics(font);
  for (QImage* image : {&written.byBox, &written.byDrawText}) {
    image->setDevicePixelRatio(ratio);
    image->fill(Background);
  }
  {
    QPainter painter(&written.byBox);
    TPainterPaintBox box(painter, size, font, metrics, {Background, Ink, Ink}, table);
    box.TextOut(7, 9, text);
  }
  {
    QPainter painter(&written.byDrawText);
    painter.setFont(font);
    const QString unicode = ToUnicode(text);
    painter.fillRect(7, 9, metrics.horizontalAdvance(unicode), metrics.height(), Background);
    painter.setPen(Ink);
    // drawText takes a baseline where TextOut takes the cell's top, hence the added ascent.
    painter.drawText(7, 9 + metrics.ascent(), unicode);
  }
  return written;
}

// Texts are written from glyphs shaped once; they must give drawText's
// pixels exactly, whatever the text, the font size and the screen's scale.
TEST(PainterPaintBox, WritesTextsPixelForPixelAsDrawTextDoes) {
  std::string everyByte;
  for (int byte = 0; byte < 256; ++byte) everyByte += static_cast<char>(byte);
  const std::string texts[] = {"1",
                               "+",
                               "W\xe4",
                               "\x80",
                               "12+A*",
                               "\xad",
                               "a\xad",
                               "\t",
                               " ",
                               "",
                               everyByte.substr(0, 40),
                               everyByte.substr(40, 80),
                               everyByte.substr(1)};
  for (const int pixels : {13, 20}) {
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
      const QFont font = Arial(pixels);
      // The table belongs to one font and is shared by all writings below, so the byte loop also
      // meets entries left by the text list, such as the one for "1".
      TTextTable table(font, QFontMetrics(font));
      for (const std::string& text : texts) {
        SCOPED_TRACE(std::to_string(pixels) + " px, ratio " + std::to_string(ratio) + ", " + text);
        // Twice: the second writing comes from what the first one kept.
        for (int writing = 0; writing < 2; ++writing) {
          const TWritten written = WriteBothWays(TermText(text), font, ratio, &table);
          EXPECT_TRUE(written.byBox == written.byDrawText);
        }
      }
      for (int byte = 0; byte < 256; ++byte) {
        SCOPED_TRACE(std::to_string(pixels) + " px, ratio " + std::to_string(ratio) + ", byte " +
                     std::to_string(byte));
        const TWritten written =
            WriteBothWays(TermText(std::string(1, static_cast<char>(byte))), font, ratio, &table);
        // A mismatch here ends the whole test, whereas the EXPECT above goes on to the next
        // writing.
        ASSERT_TRUE(written.byBox == written.byDrawText);
      }
    }
  }
}

// The list mixes one-byte texts, longer ones and the empty one, so both of the table's stores are
// used; the repeated "W" and "1" check that an entry found again still holds the right measures.
TEST(TextTable, MeasuresEachTextInItsFont) {
  const QFont font = Arial(17);
  const QFontMetrics metrics(font);
  TTextTable table(font, metrics);
  const std::pair<std::string, QString> texts[] = {
      {"1", "1"}, {"W", "W"}, {"\x80\xe4", "€ä"}, {"12", "12"}, {"", ""}, {"W", "W"}, {"1", "1"}};
  for (const auto& [bytes, unicode] : texts) {
    SCOPED_TRACE(bytes);
    const TTextTable::TText& entry = table.Find(TermText(bytes));
    EXPECT_EQ(entry.unicode, unicode);
    EXPECT_EQ(entry.width, metrics.horizontalAdvance(unicode));
    // An empty text has a null bounding rectangle, which QRect::contains rejects, so the checks on
    // ink are left out.
    if (unicode.isEmpty()) continue;
    // The glyphs' ink lies within it.
    EXPECT_TRUE(entry.ink.contains(metrics.boundingRect(unicode).translated(0, metrics.ascent())));
    EXPECT_TRUE(entry.ink.contains(QRect(0, 0, entry.width, metrics.height())));
  }
  EXPECT_EQ(table.LineHeight(), metrics.height());
}

}  // namespace
