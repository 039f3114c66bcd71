#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <memory>

class QIODevice;
class QPaintDevice;

// What an SVG document is made of: where it goes, its size in pixels, the
// user units of its view box, the resolution its lengths are given for and
// its title.
struct TSvgDocument {
  QIODevice* device = nullptr;
  QSize size;
  QRect viewBox;
  int resolution = 96;
  QString title;
};

// Qt's SVG writer lives in a module of its own, zelkor_svg (platform/
// module.h), loaded at the first SVG picture: linked into the program, the
// library and its relocations would be paid at every start, by every window
// that never writes a picture. Empty if the module cannot be loaded; `why`
// then says why, in the current language.
std::unique_ptr<QPaintDevice> NewSvgDocument(const TSvgDocument& document, QString* why = nullptr);

// Whether SVG documents can be made; if not, `why` says why.
bool SvgDocumentsPossible(QString* why);

// The module's one entry, which the program finds by this name.
inline constexpr char SvgModuleEntry[] = "ZelkorNewSvgDocument";
using TSvgModuleEntry = QPaintDevice* (*)(const TSvgDocument& document);
