/*
 * Has the SVG module build the paint device for a document, with Entry looking up the module's
 * function on each call and turning a failure into a translated reason.
 */
#include <QPaintDevice>

#include "platform/catalogue_text.h"
#include "platform/module.h"
#include "platform/svg_module.h"

namespace {

TSvgModuleEntry Entry(QString* why) {
  QString error;
  const auto entry =
      reinterpret_cast<TSvgModuleEntry>(ModuleEntry("zelkor_svg", SvgModuleEntry, &error));
  if (!entry && why) {
    *why = Translate("TreePicture",
                     "SVG-Bilder gehen nicht: Das Modul dafür lässt sich nicht laden (%1).")
               .arg(error);
  }
  return entry;
}

}  // namespace

bool SvgDocumentsPossible(QString* why) { return Entry(why) != nullptr; }

std::unique_ptr<QPaintDevice> NewSvgDocument(const TSvgDocument& document, QString* why) {
  const TSvgModuleEntry entry = Entry(why);
  // The module's function returns a bare pointer, which is owned from here on.
  return entry ? std::unique_ptr<QPaintDevice>(entry(document)) : nullptr;
}
