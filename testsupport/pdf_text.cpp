#include "testsupport/pdf_text.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>

QString PdfText(const QString& fileName) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) {
    ADD_FAILURE() << "pdftotext is missing (Debian poppler-utils)";
    return QString();
  }
  QProcess process;
  process.start(pdftotext, {QStringLiteral("-layout"), QStringLiteral("-enc"),
                            QStringLiteral("UTF-8"), fileName, QStringLiteral("-")});
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext cannot read " << fileName.toStdString() << ": "
                  << process.readAllStandardError().toStdString();
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

int PdfPageCount(const QString& fileName) {
  // pdftotext ends every page with a form feed.
  return int(PdfText(fileName).count(u'\f'));
}
