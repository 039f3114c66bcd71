#pragma once

#include <QDate>
#include <QString>
#include <span>

#include "practice/exercise.h"

class QPagedPaintDevice;

enum class TResultOutcome { Right, Wrong, Shown };

// One task of a practised series and what the pupil made of it.
struct TResultLine {
  const Exercise* exercise = nullptr;
  QString answer;
  TResultOutcome outcome = TResultOutcome::Shown;
};

// Paints the result of a series on `device` with the parts every sheet
// shares: the header with "Ergebnis" and `date`, "Aufgabencode: …", the name
// line, then each task: its number and sentence with the term, the pupil's
// answer with "richtig", "falsch" or "Lösung gezeigt", and the solution. A
// task is never split between pages; "Seite k von n" at every foot. Returns
// false when the device cannot be painted on.
bool PaintResultSheet(QPagedPaintDevice& device, const QString& code,
                      std::span<const TResultLine> lines, QDate date);
