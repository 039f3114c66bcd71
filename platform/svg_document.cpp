#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QPaintDevice>

#include "platform/catalogue_text.h"
#include "platform/svg_module.h"

#ifdef ZELKOR_SVG_BUILT_IN
extern "C" QPaintDevice* ZelkorNewSvgDocument(const TSvgDocument& document);
#endif

namespace {

#ifndef ZELKOR_SVG_BUILT_IN
struct TLoadedModule {
  TSvgModuleEntry entry = nullptr;
  QString error;
};

// Loaded once and never unloaded: the documents it made may outlive any
// one caller. The module sits where the build and the package put it, at
// the same place relative to the program (ZELKOR_MODULE_DIR).
const TLoadedModule& Module() {
  static const TLoadedModule module = [] {
    QLibrary library(QDir(QCoreApplication::applicationDirPath())
                         .filePath(QStringLiteral(ZELKOR_MODULE_DIR "/zelkor_svg")));
    TLoadedModule loaded;
    loaded.entry = reinterpret_cast<TSvgModuleEntry>(library.resolve(SvgModuleEntry));
    if (!loaded.entry) loaded.error = library.errorString();
    return loaded;
  }();
  return module;
}

// In the language of the moment, which may have changed since the module
// was looked for.
QString WhyNot() {
  return Translate("TreePicture",
                   "SVG-Bilder gehen nicht: Das Modul dafür lässt sich nicht laden (%1).")
      .arg(Module().error);
}
#endif

}  // namespace

bool SvgDocumentsPossible(QString* why) {
#ifdef ZELKOR_SVG_BUILT_IN
  Q_UNUSED(why);
  return true;
#else
  if (Module().entry) return true;
  if (why) *why = WhyNot();
  return false;
#endif
}

std::unique_ptr<QPaintDevice> NewSvgDocument(const TSvgDocument& document, QString* why) {
#ifdef ZELKOR_SVG_BUILT_IN
  Q_UNUSED(why);
  return std::unique_ptr<QPaintDevice>(ZelkorNewSvgDocument(document));
#else
  if (!Module().entry) {
    if (why) *why = WhyNot();
    return nullptr;
  }
  return std::unique_ptr<QPaintDevice>(Module().entry(document));
#endif
}
