/*
 * Draws a tree as a PNG, SVG or PDF picture. All formats go through PaintTree and differ in the
 * paint device beneath the painter. WriteTreePicture turns an empty size away first; it then
 * encodes a PNG completely before asking for the file, while SVG and PDF are made inside the
 * callback given to WriteFileAtomically. In all of this `size` is the area the tree is laid out
 * in, and PictureSize adds the margin around it.
 */
#include "platform/tree_picture.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPalette>
#include <QPdfWriter>

#include "drawing/tree_drawing.h"
#include "drawing/tree_layout.h"
#include "notation/subterm_values.h"
#include "platform/catalogue_text.h"
#include "platform/svg_module.h"
#include "platform/value_labels.h"

namespace {

// The resolution the window's pixels are measured at; a picture's logical
// pixel is 1/96 inch on paper and in SVG.
constexpr int ScreenDpi = 96;
constexpr qreal PointsPerInch = 72;

const QString PictureTitle = QStringLiteral("Zelkor");

// Looks at single UTF-16 units: both halves of a surrogate pair pass, so characters beyond 0xFFFF
// stay whole.
bool IsXmlChar(QChar c) {
  const char16_t unit = c.unicode();
  return unit >= 0x20 || unit == u'\t' || unit == u'\n' || unit == u'\r';
}

QString EmptyPicture(QSize size) {
  return Translate("TreePicture", "Ein Bild von %1 × %2 Pixeln ist leer.")
      .arg(size.width())
      .arg(size.height());
}

bool WriteSvg(QIODevice& device, const TBinBaum* tree, QSize size, const TPictureStyle& style) {
  const QByteArray svg = TreeSvg(tree, size, style);
  // TreeSvg reports failure as an empty array, and a write that takes fewer bytes than offered
  // counts as failed too.
  return !svg.isEmpty() && device.write(svg) == svg.size();
}

bool WritePdf(QIODevice& device, const TBinBaum* tree, QSize size, const TPictureStyle& style) {
  QPdfWriter pdf(&device);
  pdf.setTitle(PictureTitle);
  pdf.setCreator(PictureTitle);
  // A picture 416 pixels wide, margin included, becomes 416 * 72 / 96 = 312 points. PointsPerInch
  // is a qreal, so the quotient is 0.75 and not an integer 0.
  const QSizeF points = QSizeF(PictureSize(size, style)) * (PointsPerInch / ScreenDpi);
  // ExactMatch keeps Qt from replacing the size by a standard paper size close to it, and the
  // empty margins let the picture start at the page's corner.
  pdf.setPageLayout(
      QPageLayout(QPageSize(points, QPageSize::Point, QString(), QPageSize::ExactMatch),
                  QPageLayout::Portrait, QMarginsF()));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  // PaintTree works in pixels of 1/96 inch, the writer in its own resolution: at 1200 dpi the
  // factor is 12.5.
  const qreal scale = qreal(pdf.resolution()) / ScreenDpi;
  painter.scale(scale, scale);
  PaintTree(painter, tree, size, style);
  return painter.end();
}

}  // namespace

std::optional<TPictureFormat> PictureFormatOf(const QString& fileName) {
  // Only what follows the last dot counts, in either case: "tree.v2.PDF" is a PDF, and a name
  // without a dot has no format.
  const QString extension = QFileInfo(fileName).suffix().toLower();
  if (extension == u"png") return TPictureFormat::Png;
  if (extension == u"svg") return TPictureFormat::Svg;
  if (extension == u"pdf") return TPictureFormat::Pdf;
  return std::nullopt;
}

TPictureStyle WindowPictureStyle(qreal devicePixelRatio) {
  const QPalette palette = QGuiApplication::palette();
  const QColor ink = palette.color(QPalette::WindowText);
  return {TreeFont(), {palette.color(QPalette::Button), ink, ink}, devicePixelRatio};
}

QSize DocumentPictureSize(QSize paintBoxSize) {
  // Width and height are capped separately, so the proportions can change.
  return paintBoxSize.boundedTo(LargestDocumentLayout);
}

// Takes font and pixel ratio from the window's style, but fixes black on white, so a dark palette
// does not reach the document.
TPictureStyle DocumentPictureStyle(qreal devicePixelRatio) {
  TPictureStyle style = WindowPictureStyle(devicePixelRatio);
  style.colours = {Qt::white, Qt::black, Qt::black};
  style.margin = 8;
  return style;
}

QSize PictureSize(QSize size, const TPictureStyle& style) {
  // With a margin of 8, a layout of 400 × 300 gives a picture of 416 × 316.
  return size + QSize(2 * style.margin, 2 * style.margin);
}

void PaintTree(QPainter& painter, const TBinBaum* tree, QSize size, const TPictureStyle& style) {
  painter.save();
  if (style.margin > 0) {
    // Filled before the translation, while the origin is still the picture's outer corner, so that
    // the margin is covered too.
    painter.fillRect(QRect(QPoint(0, 0), PictureSize(size, style)), style.colours.background);
    painter.translate(style.margin, style.margin);
  }
  TPainterPaintBox paintBox(painter, size, style.font, QFontMetrics(style.font), style.colours);
  paintBox.SetLegibleOperators(style.legibleOperators);
  DrawTree(tree, paintBox, style.arrangement);
  if (style.showValues) {
    // Laid out from the same tree, box and arrangement as DrawTree was given, so that the labels
    // match the drawing, and painted after it.
    PaintValueLabels(painter, LayOutTree(tree, paintBox, style.arrangement), ValuesInPreorder(tree),
                     style.font, style.colours.background,
                     ValueColoursOn(style.colours.background, style.colours.text));
  }
  painter.restore();
}

QImage TreeImage(const TBinBaum* tree, QSize size, const TPictureStyle& style) {
  if (size.isEmpty()) return QImage();
  // The image has physical pixels: 416 × 316 at a ratio of 2 makes 832 × 632. Setting the ratio
  // before the painter begins lets PaintTree keep to logical pixels. If the memory does not
  // suffice, the image is null, which WriteTreePicture checks.
  QImage image(PictureSize(size, style) * style.devicePixelRatio, QImage::Format_RGB32);
  image.setDevicePixelRatio(style.devicePixelRatio);
  QPainter painter(&image);
  PaintTree(painter, tree, size, style);
  return image;
}

QByteArray TreeSvg(const TBinBaum* tree, QSize size, const TPictureStyle& style) {
  if (size.isEmpty()) return QByteArray();
  // Declared before the device and the painter, so that it is destroyed after both.
  QBuffer buffer;
  const std::unique_ptr<QPaintDevice> svg =
      NewSvgDocument({&buffer, PictureSize(size, style),
                      QRect(QPoint(0, 0), PictureSize(size, style)), ScreenDpi, PictureTitle});
  if (!svg) return QByteArray();
  QPainter painter;
  if (!painter.begin(svg.get())) return QByteArray();
  PaintTree(painter, tree, size, style);
  // The generator writes its document out when painting ends, so the buffer must not be read
  // before this.
  if (!painter.end()) return QByteArray();
  // The generator copies node texts verbatim, and a control character would
  // make the whole document unreadable as XML.
  QString document = QString::fromUtf8(buffer.data());
  document.removeIf([](QChar c) { return !IsXmlChar(c); });
  return document.toUtf8();
}

TWriteResult WriteTreePicture(const TFileName& fileName, TPictureFormat format,
                              const TBinBaum* tree, QSize size, const TPictureStyle& style) {
  if (size.isEmpty()) return {false, EmptyPicture(size)};
  switch (format) {
    case TPictureFormat::Png: {
      // Rendered before the file is touched: an image too large for the
      // memory is a reason of its own, not a failed write.
      const QImage image = TreeImage(tree, size, style);
      if (image.isNull()) {
        return {false, Translate("TreePicture",
                                 "Für ein Bild von %1 × %2 Pixeln reicht der Speicher nicht.")
                           .arg(size.width())
                           .arg(size.height())};
      }
      // Encoded in memory first: libpng reports a failed write with a line
      // of its own on standard error, and the writer's reason says it better.
      QByteArray png;
      QBuffer buffer(&png);
      if (!image.save(&buffer, "PNG")) {
        return {false, Translate("TreePicture", "Das Bild lässt sich nicht als PNG kodieren.")};
      }
      return WriteFileAtomically(
          fileName, [&png](QIODevice& device) { return device.write(png) == png.size(); });
    }
    case TPictureFormat::Svg: {
      // A missing module is its own reason, and leaves an existing file as
      // it is.
      QString why;
      if (!SvgDocumentsPossible(&why)) return {false, why};
      return WriteFileAtomically(
          fileName, [&](QIODevice& device) { return WriteSvg(device, tree, size, style); });
    }
    case TPictureFormat::Pdf:
      return WriteFileAtomically(
          fileName, [&](QIODevice& device) { return WritePdf(device, tree, size, style); });
  }
  // Each case above returns, so only a value outside the enumeration gets here.
  return {false, Translate("TreePicture", "Dieses Bildformat gibt es nicht.")};
}
