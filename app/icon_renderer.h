#pragma once

#include <QImage>
#include <QString>

// The SVG file at `svgPath` drawn into a square image of `size` pixels a side,
// transparent where the SVG paints nothing. A null image when the file is no
// readable SVG.
QImage RenderIcon(const QString& svgPath, int size);
