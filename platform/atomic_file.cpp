#include "platform/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString Quoted(const QString& path) {
  return QStringLiteral("„%1“").arg(QDir::toNativeSeparators(path));
}

// Why the file could not be opened. The checks come only after the failure,
// so that nothing is refused on a guess; the system's own words remain when
// none of them applies.
QString OpenFailure(const QString& fileName, const QString& systemReason) {
  const QFileInfo target(fileName);
  if (target.isDir()) return QStringLiteral("Unter diesem Namen gibt es schon einen Ordner.");
  const QFileInfo folder(target.absolutePath());
  if (!folder.exists()) {
    return QStringLiteral("Den Ordner %1 gibt es nicht.").arg(Quoted(folder.filePath()));
  }
  if (!folder.isDir()) {
    return QStringLiteral("%1 ist kein Ordner.").arg(Quoted(folder.filePath()));
  }
  if (!folder.isWritable()) {
    return QStringLiteral("In den Ordner %1 darf nicht geschrieben werden.")
        .arg(Quoted(folder.filePath()));
  }
  if (target.exists() && !target.isWritable()) {
    return QStringLiteral("Die Datei ist schreibgeschützt.");
  }
  return QStringLiteral("Die Datei lässt sich nicht anlegen (%1).").arg(systemReason);
}

}  // namespace

TWriteResult WriteFileAtomically(const QString& fileName,
                                 const std::function<bool(QIODevice& device)>& write) {
  if (fileName.isEmpty()) return {false, QStringLiteral("Es ist kein Dateiname angegeben.")};
  QSaveFile file(fileName);
  // Writing in place when the folder refuses a temporary file could leave a
  // half-written file behind.
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) return {false, OpenFailure(fileName, file.errorString())};
  if (!write(file) || file.error() != QFileDevice::NoError) {
    file.cancelWriting();
    return {false, QStringLiteral("Die Datei ließ sich nicht vollständig schreiben. Ist der "
                                  "Datenträger voll?")};
  }
  if (!file.commit()) {
    return {false,
            QStringLiteral("Die Datei ließ sich nicht speichern (%1).").arg(file.errorString())};
  }
  return {true, QString()};
}
