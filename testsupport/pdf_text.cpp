/*
 * Reads PDF files by running pdftotext as a child process and taking its standard output. One
 * helper runs the tool and reports its failures to the test; the page count comes from the plain
 * text, the word boxes from the -bbox markup.
 */
#include "testsupport/pdf_text.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QXmlStreamReader>

namespace {

// What pdftotext writes with `mode` (-layout, -bbox) for the file.
QString Pdftotext(const QString& mode, const QString& fileName) {
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) {
    ADD_FAILURE() << "pdftotext is missing (Debian poppler-utils)";
    return QString();
  }
  QProcess process;
  // The final "-" sends the text to standard output instead of a file.
  process.start(pdftotext, {mode, QStringLiteral("-enc"), QStringLiteral("UTF-8"), fileName,
                            QStringLiteral("-")});
  // waitForFinished is also false when the tool never started or took over 30 seconds.
  if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
      process.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext cannot read " << fileName.toStdString() << ": "
                  << process.readAllStandardError().toStdString();
    return QString();
  }
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

QString PdfText(const QString& fileName) { return Pdftotext(QStringLiteral("-layout"), fileName); }

std::vector<TPdfWord> PdfWords(const QString& fileName) {
  std::vector<TPdfWord> words;
  QXmlStreamReader xml(Pdftotext(QStringLiteral("-bbox"), fileName));
  // Each page element raises the number before its words are read, so the first page is 0.
  int page = -1;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    if (xml.name() == u"page") ++page;
    if (xml.name() != u"word") continue;
    const QXmlStreamAttributes at = xml.attributes();
    const QPointF topLeft(at.value(QStringLiteral("xMin")).toDouble(),
                          at.value(QStringLiteral("yMin")).toDouble());
    const QPointF bottomRight(at.value(QStringLiteral("xMax")).toDouble(),
                              at.value(QStringLiteral("yMax")).toDouble());
    // readElementText moves the reader on to the end tag, so the attributes are fetched before it.
    words.push_back({page, xml.readElementText(), QRectF(topLeft, bottomRight)});
  }
  if (xml.hasError()) ADD_FAILURE() << "pdftotext -bbox: " << xml.errorString().toStdString();
  return words;
}

int PdfPageCount(const QString& fileName) {
  // pdftotext ends every page with a form feed.
  return int(PdfText(fileName).count(u'\f'));
}
