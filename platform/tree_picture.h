#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "drawing/tree_drawing.h"
#include "model/term_tree.h"
#include "platform/atomic_file.h"
#include "platform/painter_paint_box.h"
#include "platform/window_look.h"

class QPainter;

enum class TPictureFormat { Png, Svg, Pdf };

// The format a file name's extension asks for: .png, .svg or .pdf in any
// case; nothing for any other extension or none.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName);

// How a picture of a tree looks: the font its texts are measured and drawn
// in, its colours, the device pixel ratio a PNG is rendered at, the blank
// margin around the drawing, what is drawn besides the tree, and the
// arrangement of the nodes.
struct TPictureStyle {
  QFont font;
  TPaintColours colours;
  qreal devicePixelRatio = 1;
  // Logical pixels of background on every side of the paint box's area.
  int margin = 0;
  // "Teilergebnisse": every operator's value beside it, as the window shows
  // them.
  bool showValues = false;
  // See TPainterPaintBox::SetLegibleOperators.
  bool legibleOperators = false;
  TreeArrangement arrangement = TreeArrangement::Halving;
};

// The style of the main window's paint box: "Arial" 13 pixels, the palette's
// button face behind, texts and lines in the palette's window text, as the
// window draws them. Lets a picture made without a window look the same as
// the window's. Needs the QGuiApplication.
TPictureStyle WindowPictureStyle(qreal devicePixelRatio = 1);

// Pictures that go into documents (saved, copied, --picture) are laid out on
// a paint box no larger than the restored window's, 736 × 443: scaled to the
// width of an A4 page (160 mm between the margins of a document) its 13-pixel
// texts are still at least 8 pt high. A smaller paint box stays as it is.
inline constexpr QSize LargestDocumentLayout = RestoredPaintBox;
QSize DocumentPictureSize(QSize paintBoxSize);

// Such a picture's look: the window's font, black on white whatever the
// desktop's theme, with a margin of 8 pixels, rendered at
// `devicePixelRatio` (at least two device pixels a pixel, so that the
// picture stays sharp on paper).
TPictureStyle DocumentPictureStyle(qreal devicePixelRatio = 2);

// Draws the tree through DrawTree on `painter`, active on any paint device,
// as on a paint box of `size` logical pixels whose top-left corner stands
// the style's margin right of and below the painter's origin; the margin
// around it is filled with the background too, and the values go beside the
// operators when the style shows them. The painter's transformation maps the
// picture onto the device.
void PaintTree(QPainter& painter, const TBinBaum* tree, QSize size, const TPictureStyle& style);

// The size of the whole picture of a paint box of `size`: with the margin.
QSize PictureSize(QSize size, const TPictureStyle& style);

// The tree drawn by DrawTree on a paint box of `size` logical pixels, as the
// window lays it out at that size. The image has PictureSize times the
// style's device pixel ratio in pixels and carries that ratio.
QImage TreeImage(const TBinBaum* tree, QSize size, const TPictureStyle& style);

// The same picture as an SVG document of PictureSize pixels, every node's text a
// <text> element of its own. Characters that XML cannot hold (the control
// characters other than tab, line feed and carriage return) are left out.
QByteArray TreeSvg(const TBinBaum* tree, QSize size, const TPictureStyle& style);

// Writes the picture to `fileName` in `format`: PNG at the style's device
// pixel ratio, SVG, or PDF on one page of the picture's size with its texts
// as real, selectable text. The file is written completely or not at all.
TWriteResult WriteTreePicture(const TFileName& fileName, TPictureFormat format,
                              const TBinBaum* tree, QSize size, const TPictureStyle& style);
