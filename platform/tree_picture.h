#pragma once

#include <QByteArray>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

#include "model/term_tree.h"
#include "platform/atomic_file.h"
#include "platform/painter_paint_box.h"

class QPainter;

enum class TPictureFormat { Png, Svg, Pdf };

// The format a file name's extension asks for: .png, .svg or .pdf in any
// case; nothing for any other extension or none.
std::optional<TPictureFormat> PictureFormatOf(const QString& fileName);

// How a picture of a tree looks: the font its texts are measured and drawn
// in, its colours, and the device pixel ratio a PNG is rendered at.
struct TPictureStyle {
  QFont font;
  TPaintColours colours;
  qreal devicePixelRatio = 1;
};

// The style of the main window's paint box: "Arial" 13 pixels, the palette's
// button face behind, texts and lines in the palette's window text, as the
// window draws them. Lets a picture made without a window look the same as
// the window's. Needs the QGuiApplication.
TPictureStyle WindowPictureStyle(qreal devicePixelRatio = 1);

// Draws the tree through DrawTree on `painter`, active on any paint device,
// as on a paint box of `size` logical pixels with its top-left corner at the
// painter's origin; the painter's transformation maps the picture onto the
// device.
void PaintTree(QPainter& painter, const TBinBaum* tree, QSize size, const TPictureStyle& style);

// The tree drawn by DrawTree on a paint box of `size` logical pixels, as the
// window lays it out at that size. The image has `size` times the style's
// device pixel ratio in pixels and carries that ratio.
QImage TreeImage(const TBinBaum* tree, QSize size, const TPictureStyle& style);

// The same picture as an SVG document of `size` pixels, every node's text a
// <text> element of its own. Characters that XML cannot hold (the control
// characters other than tab, line feed and carriage return) are left out.
QByteArray TreeSvg(const TBinBaum* tree, QSize size, const TPictureStyle& style);

// Writes the picture to `fileName` in `format`: PNG at the style's device
// pixel ratio, SVG, or PDF on one page of the picture's size with its texts
// as real, selectable text. The file is written completely or not at all.
TWriteResult WriteTreePicture(const TFileName& fileName, TPictureFormat format,
                              const TBinBaum* tree, QSize size, const TPictureStyle& style);
