#include "platform/exercise_sheet.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "drawing/tree_drawing.h"
#include "platform/catalogue_text.h"
#include "platform/sheet_parts.h"
#include "platform/tree_picture.h"
#include "platform/window_look.h"

namespace {

// A drawn tree as the worksheets of terms draw theirs (TSheetParts::
// PaperTree): laid out on a paint box as wide as the window's, scaled to the
// page width, never higher than the window's 443 pixels.
constexpr int TreeBoxWidth = RestoredPaintBoxSize.width;
constexpr int HighestTreeBox = RestoredPaintBoxSize.height;

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The kind's name in the heading, in the sheet's language: the German is
// the name --kind takes.
QString KindCaption(std::optional<ExerciseKind> kind) {
  static const char* const captions[] = {
      ZELKOR_TEXT("ExerciseSheet", "umschreiben"), ZELKOR_TEXT("ExerciseSheet", "ablesen"),
      ZELKOR_TEXT("ExerciseSheet", "auswerten"),   ZELKOR_TEXT("ExerciseSheet", "reihenfolge"),
      ZELKOR_TEXT("ExerciseSheet", "gemischt"),
  };
  const std::string name(KindName(kind));
  for (const char* caption : captions) {
    if (name == caption) return Translate("ExerciseSheet", caption);
  }
  return Utf8(name);
}

bool DrawsTree(const Exercise& exercise) {
  return exercise.kind == ExerciseKind::Ablesen || exercise.kind == ExerciseKind::Reihenfolge;
}

QString Instruction(bool solutions, std::size_t count) {
  if (solutions) {
    return count > 1 ? Translate("ExerciseSheet", "Lösungen: jede Aufgabe mit ihrer Antwort.")
                     : Translate("ExerciseSheet", "Lösung: die Aufgabe mit ihrer Antwort.");
  }
  return count > 1 ? Translate("ExerciseSheet",
                               "Löse jede Aufgabe und schreibe die Antwort auf ihre Linie.")
                   : Translate("ExerciseSheet",
                               "Löse die Aufgabe und schreibe die Antwort auf die Linie.");
}

// The layout is computed before anything is painted, so that every page
// knows how many there are.
class TExerciseSheetPainter {
 public:
  TExerciseSheetPainter(QPagedPaintDevice& device, QPainter& painter,
                        std::span<const Exercise> exercises, const TExerciseSheetOptions& options)
      : device_(device),
        painter_(painter),
        parts_(device),
        exercises_(exercises),
        options_(options),
        page_(0, 0, device.width(), device.height()),
        term_(parts_.TextFont()),
        tree_(parts_.PaperTree(page_.width(), TreeBoxWidth, HighestTreeBox)) {
    term_.setPointSizeF(14);
  }

  void Paint() {
    // Which task starts on which page.
    std::vector<int> pageOf;
    int pages = 1;
    qreal y = FirstTop();
    for (const Exercise& exercise : exercises_) {
      const qreal height = TaskHeight(exercise);
      if (y > Top() && y + height > Bottom()) {
        ++pages;
        y = Top();
      }
      pageOf.push_back(pages);
      y += height;
    }
    int page = 1;
    BeginPage(page);
    for (std::size_t i = 0; i < exercises_.size(); ++i) {
      if (pageOf[i] != page) {
        parts_.PaintPageNumber(painter_, page_, page, pages);
        device_.newPage();
        BeginPage(++page);
      }
      Task(exercises_[i]);
    }
    // Last, so that text taken from the page ends with it.
    parts_.PaintPageNumber(painter_, page_, page, pages);
  }

 private:
  qreal Millimetre() const { return parts_.Millimetre(); }
  qreal SeriesHeight() const { return parts_.LineSpacing() + 3 * Millimetre(); }
  qreal Top() const { return parts_.HeaderHeight(options_.title) + SeriesHeight(); }
  qreal FirstTop() const { return Top() + parts_.NameLineHeight() + parts_.InstructionHeight(); }
  qreal Bottom() const { return page_.height() - parts_.FooterHeight(); }
  qreal Gap() const { return 2 * Millimetre(); }
  qreal AnswerHeight() const { return parts_.LineSpacing() + 8 * Millimetre(); }
  qreal TaskGap() const { return 7 * Millimetre(); }

  QSize TreeBox(const Exercise& exercise) const {
    const int levels = std::max(TreeHeight(exercise.tree.get()), 1);
    return {TreeBoxWidth, std::clamp(levels * tree_.levelHeight, tree_.lowestBox, HighestTreeBox)};
  }

  QString Sentence(const Exercise& exercise) const {
    return Translate("ExerciseSheet", "Aufgabe %1: %2")
        .arg(exercise.number)
        .arg(Utf8(exercise.task));
  }

  qreal SentenceHeight(const Exercise& exercise) const {
    painter_.setFont(parts_.TextFont());
    return painter_
        .boundingRect(QRectF(0, 0, page_.width(), 1e9), Qt::TextWordWrap, Sentence(exercise))
        .height();
  }

  qreal TermHeight() const { return QFontMetricsF(term_, &device_).lineSpacing(); }

  qreal TaskHeight(const Exercise& exercise) const {
    const qreal shown =
        DrawsTree(exercise) ? TreeBox(exercise).height() * tree_.scale : TermHeight();
    return SentenceHeight(exercise) + Gap() + shown + Gap() + AnswerHeight() + TaskGap();
  }

  void BeginPage(int page) {
    y_ = parts_.PaintHeader(painter_, page_.width(), options_.title, options_.date);
    const ExerciseCode code = *ParseCode(exercises_.front().code);
    painter_.setPen(Qt::black);
    painter_.setFont(parts_.TextFont());
    painter_.drawText(QPointF(0, parts_.Baseline(y_)),
                      Translate("ExerciseSheet", "Aufgabencode: %1   Stufe %2, %3")
                          .arg(Utf8(exercises_.front().code))
                          .arg(code.level)
                          .arg(KindCaption(code.kind)));
    y_ += SeriesHeight();
    if (page > 1) return;
    if (options_.solutions) {
      // The solution sheet keeps the worksheet's places.
      painter_.setFont(parts_.BoldFont());
      painter_.drawText(QPointF(0, parts_.Baseline(y_ + 2 * Millimetre())),
                        Translate("ExerciseSheet", "Lösungsblatt"));
      y_ += parts_.NameLineHeight();
    } else {
      y_ = parts_.PaintNameLine(painter_, y_, page_.width());
    }
    y_ = parts_.PaintInstruction(painter_, y_, page_.width(),
                                 Instruction(options_.solutions, exercises_.size()));
  }

  void Task(const Exercise& exercise) {
    painter_.setPen(Qt::black);
    painter_.setFont(parts_.TextFont());
    const qreal sentenceHeight = SentenceHeight(exercise);
    painter_.drawText(QRectF(0, y_, page_.width(), sentenceHeight), Qt::TextWordWrap,
                      Sentence(exercise));
    y_ += sentenceHeight + Gap();
    if (DrawsTree(exercise)) {
      const QSize box = TreeBox(exercise);
      painter_.save();
      painter_.translate(0, y_);
      painter_.scale(tree_.scale, tree_.scale);
      TPictureStyle style = DocumentPictureStyle(1);
      style.margin = 0;
      style.font = tree_.nodeFont;
      style.legibleOperators = true;
      PaintTree(painter_, exercise.tree.get(), box, style);
      painter_.restore();
      y_ += box.height() * tree_.scale;
    } else {
      painter_.setFont(term_);
      const QFontMetricsF metrics(term_, &device_);
      painter_.drawText(QPointF(6 * Millimetre(), y_ + metrics.ascent()), Utf8(exercise.term));
      y_ += TermHeight();
    }
    y_ += Gap();
    Answer(exercise);
    y_ += TaskGap();
  }

  // "Antwort:", the line to write on, and on the solution sheet the answer.
  void Answer(const Exercise& exercise) {
    const qreal bottom = y_ + AnswerHeight();
    const qreal baseline = parts_.Baseline(bottom - 1.5 * Millimetre() - parts_.LineSpacing());
    const QString label = Translate("ExerciseSheet", "Antwort:");
    painter_.setPen(Qt::black);
    painter_.setFont(parts_.BoldFont());
    painter_.drawText(QPointF(0, baseline), label);
    const qreal lineStart =
        QFontMetricsF(parts_.BoldFont(), &device_).horizontalAdvance(label) + 3 * Millimetre();
    if (options_.solutions) {
      painter_.setFont(parts_.TextFont());
      painter_.drawText(QPointF(lineStart, baseline), Utf8(exercise.solution));
    }
    painter_.setPen(QPen(Qt::black, 0.2 * Millimetre()));
    painter_.drawLine(QPointF(lineStart, bottom), QPointF(page_.width(), bottom));
    y_ = bottom;
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  TSheetParts parts_;
  std::span<const Exercise> exercises_;
  const TExerciseSheetOptions& options_;
  QRectF page_;
  QFont term_;
  TPaperTree tree_;
  qreal y_ = 0;
};

}  // namespace

bool PaintExerciseSheets(QPagedPaintDevice& device, std::span<const Exercise> exercises,
                         const TExerciseSheetOptions& options) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  if (!exercises.empty()) TExerciseSheetPainter(device, painter, exercises, options).Paint();
  return painter.end();
}

TWriteResult WriteExerciseSheetsPdf(const TFileName& fileName, std::span<const Exercise> exercises,
                                    const TExerciseSheetOptions& options) {
  return WriteFileAtomically(fileName, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle(options.solutions ? Translate("ExerciseSheet", "Zelkor – Lösungen")
                                   : Translate("ExerciseSheet", "Zelkor – Aufgaben"));
    pdf.setCreator(QStringLiteral("Zelkor"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(SheetPdfMarginMillimetres, SheetPdfMarginMillimetres,
                                            SheetPdfMarginMillimetres, SheetPdfMarginMillimetres),
                                  QPageLayout::Millimeter));
    return PaintExerciseSheets(pdf, exercises, options);
  });
}
