#include "platform/module.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <map>
#include <memory>
#include <string>

QFunctionPointer ModuleEntry(const char* module, const char* entry, QString* error) {
  // Never unloaded: what a module made (a paint device, a printer) may live
  // on after any one caller.
  static std::map<std::string, std::unique_ptr<QLibrary>> loaded;
  std::unique_ptr<QLibrary>& library = loaded[module];
  if (!library) {
    library = std::make_unique<QLibrary>(
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral(ZELKOR_MODULE_DIR "/") + QLatin1String(module)));
  }
  const QFunctionPointer function = library->resolve(entry);
  if (!function && error) *error = library->errorString();
  return function;
}
