#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include "drawing/window_look.h"

// The window's look (drawing/window_look.h) in Qt's terms.

// The nodes' font: "Arial" of 13 pixels.
inline QFont TreeFont() {
  QFont font(QString::fromLatin1(WindowFontFamily));
  font.setPixelSize(TreeFontPixels);
  return font;
}

inline constexpr QSize RestoredPaintBox{RestoredPaintBoxSize.width, RestoredPaintBoxSize.height};
