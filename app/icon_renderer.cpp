/*
 * Parses the SVG anew on each call and paints it over the whole square.
 */
#include "app/icon_renderer.h"

#include <QPainter>
#include <QSvgRenderer>

QImage RenderIcon(const QString& svgPath, int size) {
  QSvgRenderer renderer(svgPath);
  if (!renderer.isValid()) return {};
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  // A new QImage starts with undefined pixels.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  renderer.render(&painter, QRectF(0, 0, size, size));
  return image;
}
