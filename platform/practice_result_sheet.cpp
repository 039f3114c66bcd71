/*
 * Paints a result sheet in two passes over the tasks. The first measures each task's texts and
 * assigns it a page, which gives the total that the foot of page one already needs. The second
 * paints, starting a new page where the assigned number changes. Both build their texts with
 * TaskLines and measure with the same metrics and width, so their vertical steps agree.
 */
#include "platform/practice_result_sheet.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <vector>

#include "platform/catalogue_text.h"
#include "platform/sheet_parts.h"

namespace {

QString OutcomeText(TResultOutcome outcome) {
  switch (outcome) {
    case TResultOutcome::Right:
      return Translate("PracticeResultSheet", "richtig");
    case TResultOutcome::Wrong:
      return Translate("PracticeResultSheet", "falsch");
    case TResultOutcome::Shown:
      return Translate("PracticeResultSheet", "Lösung gezeigt");
  }
  return {};
}

// The texts of one task, one a line; long ones are wrapped by the painter.
QStringList TaskLines(int number, const TResultLine& line) {
  // The line must point to an exercise; the field's default null may not reach here.
  const Exercise& exercise = *line.exercise;
  const QString answer =
      line.answer.trimmed().isEmpty() ? Translate("PracticeResultSheet", "keine") : line.answer;
  // Passing two texts in one arg call fills both in a single pass, so a "%2" typed in an answer
  // stays as it is instead of taking the outcome.
  return {
      Translate("PracticeResultSheet", "%1. %2 %3")
          .arg(number)
          .arg(QString::fromStdString(exercise.task), QString::fromStdString(exercise.term)),
      Translate("PracticeResultSheet", "Antwort: %1 — %2").arg(answer, OutcomeText(line.outcome)),
      Translate("PracticeResultSheet", "Lösung: %1").arg(QString::fromStdString(exercise.solution)),
  };
}

}  // namespace

bool PaintResultSheet(QPagedPaintDevice& device, const QString& code,
                      std::span<const TResultLine> lines, QDate date) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  const TSheetParts parts(device);
  const QRectF page(0, 0, device.width(), device.height());
  const qreal width = page.width();
  const QString title = Translate("PracticeResultSheet", "Ergebnis");
  const int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
  const QFontMetricsF metrics(parts.TextFont(), &device);
  const auto heightOf = [&](const QStringList& texts) {
    qreal height = 0;
    for (const QString& text : texts)
      height += metrics.boundingRect(QRectF(0, 0, width, 1e6), flags, text).height();
    return height + parts.LineSpacing() * 0.6;
  };
  const qreal bottom = page.height() - parts.FooterHeight();
  // These two tops must equal what startPage returns for later pages and for the first, or tasks
  // are painted lower or higher than planned.
  const qreal top = parts.HeaderHeight(title) + parts.LineSpacing() * 1.5;
  const qreal firstTop = top + parts.NameLineHeight();

  // Which task starts on which page, before anything is painted.
  std::vector<int> pageOf;
  int pages = 1;
  qreal y = firstTop;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const qreal height = heightOf(TaskLines(int(k) + 1, lines[k]));
    // With top 100 and bottom 1000, a task 150 high at 900 would end at 1050, so it starts the
    // next page at 100. One already at the top stays there even if too tall, which avoids leaving
    // a page without tasks.
    if (y + height > bottom && y > top) {
      ++pages;
      y = top;
    }
    pageOf.push_back(pages);
    y += height;
  }

  const auto startPage = [&](int number) {
    qreal at = parts.PaintHeader(painter, width, title, date);
    painter.setFont(parts.TextFont());
    painter.drawText(QRectF(0, at, width, parts.LineSpacing()), Qt::AlignLeft | Qt::AlignTop,
                     Translate("PracticeResultSheet", "Aufgabencode: %1").arg(code));
    at += parts.LineSpacing() * 1.5;
    if (number == 1) at = parts.PaintNameLine(painter, at, width);
    parts.PaintPageNumber(painter, page, number, pages);
    return at;
  };

  int current = 1;
  y = startPage(current);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (pageOf[k] != current) {
      // One new page is enough, because the assigned number rises by at most one from task to
      // task.
      if (!device.newPage()) return false;
      current = pageOf[k];
      y = startPage(current);
    }
    const QStringList texts = TaskLines(int(k) + 1, lines[k]);
    for (int i = 0; i < texts.size(); ++i) {
      painter.setFont(i == 0 ? parts.BoldFont() : parts.TextFont());
      const QRectF box = metrics.boundingRect(QRectF(0, 0, width, 1e6), flags, texts[i]);
      painter.drawText(QRectF(0, y, width, box.height()), flags, texts[i]);
      y += box.height();
    }
    // The same gap as in heightOf; the two must change together.
    y += parts.LineSpacing() * 0.6;
  }
  return painter.end();
}
