// The module zelkor_svg: the only code that touches Qt's SVG library.
#include "platform/svg_module.h"

#include <QSvgGenerator>

extern "C" Q_DECL_EXPORT QPaintDevice* ZelkorNewSvgDocument(const TSvgDocument& document) {
  auto* svg = new QSvgGenerator;
  svg->setOutputDevice(document.device);
  svg->setSize(document.size);
  svg->setViewBox(document.viewBox);
  svg->setResolution(document.resolution);
  svg->setTitle(document.title);
  return svg;
}
