#include "platform/exercise_sheet.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextOption>
#include <algorithm>
#include <vector>

#include "drawing/tree_drawing.h"
#include "platform/tree_picture.h"

namespace {

constexpr qreal MillimetresPerInch = 25.4;
constexpr qreal PdfMarginMillimetres = 20;
// The paint box a drawn tree is laid out on, as the window would at that
// size, before it is scaled to the page width: wide enough for the window's
// spread, and a level of about two lines of text.
constexpr int TreeBoxWidth = 736;
constexpr int TreeLevelPixels = 34;

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

bool DrawsTree(const Exercise& exercise) {
  return exercise.kind == ExerciseKind::Ablesen || exercise.kind == ExerciseKind::Reihenfolge;
}

QString KindTitle(std::optional<ExerciseKind> kind) {
  if (!kind) return QStringLiteral("gemischt");
  return Utf8(std::string(KindName(kind)));
}

TPictureStyle PaperStyle() {
  TPictureStyle style = WindowPictureStyle();
  style.colours = {Qt::white, Qt::black, Qt::black};
  return style;
}

// Every length from the device's resolution, so that the sheet looks the
// same on any printer; the layout is computed before anything is painted,
// so that every page knows how many there are.
class TExerciseSheetPainter {
 public:
  TExerciseSheetPainter(QPagedPaintDevice& device, QPainter& painter,
                        std::span<const Exercise> exercises, const TExerciseSheetOptions& options)
      : device_(device),
        painter_(painter),
        exercises_(exercises),
        options_(options),
        millimetre_(device.logicalDpiY() / MillimetresPerInch),
        width_(device.width()),
        height_(device.height()),
        text_(QStringLiteral("Arial")),
        bold_(text_),
        term_(text_) {
    text_.setPointSizeF(11);
    bold_.setPointSizeF(11);
    bold_.setBold(true);
    term_.setPointSizeF(14);
    const QFontMetricsF metrics(text_, &device_);
    lineSpacing_ = metrics.lineSpacing();
    descent_ = metrics.descent();
    scale_ = width_ / TreeBoxWidth;
  }

  void Paint() {
    // Which task starts on which page.
    std::vector<int> pageOf;
    int pages = 1;
    qreal y = HeaderHeight();
    for (const Exercise& exercise : exercises_) {
      const qreal height = TaskHeight(exercise);
      if (y > HeaderHeight() && y + height > height_) {
        ++pages;
        y = HeaderHeight();
      }
      pageOf.push_back(pages);
      y += height;
    }
    int page = 1;
    Header(page, pages);
    for (std::size_t i = 0; i < exercises_.size(); ++i) {
      if (pageOf[i] != page) {
        device_.newPage();
        Header(++page, pages);
      }
      Task(exercises_[i]);
    }
  }

 private:
  // Two lines, and on the worksheet a third for the pupil's name.
  int HeaderLines() const { return options_.solutions ? 2 : 3; }
  qreal HeaderHeight() const { return HeaderLines() * lineSpacing_ + 10 * millimetre_; }
  qreal Gap() const { return 2 * millimetre_; }
  qreal AnswerHeight() const { return lineSpacing_ + 8 * millimetre_; }
  qreal TaskGap() const { return 7 * millimetre_; }

  QSize TreeBox(const Exercise& exercise) const {
    return {TreeBoxWidth, TreeLevelPixels * std::max(TreeHeight(exercise.tree.get()), 2)};
  }

  QString Sentence(const Exercise& exercise) const {
    return QStringLiteral("Aufgabe %1: ").arg(exercise.number) + Utf8(exercise.task);
  }

  qreal SentenceHeight(const Exercise& exercise) const {
    painter_.setFont(text_);
    return painter_.boundingRect(QRectF(0, 0, width_, 1e9), Qt::TextWordWrap, Sentence(exercise))
        .height();
  }

  qreal TermHeight() const { return QFontMetricsF(term_, &device_).lineSpacing(); }

  qreal TaskHeight(const Exercise& exercise) const {
    const qreal shown = DrawsTree(exercise) ? TreeBox(exercise).height() * scale_ : TermHeight();
    return SentenceHeight(exercise) + Gap() + shown + Gap() + AnswerHeight() + TaskGap();
  }

  void Header(int page, int pages) {
    y_ = 0;
    const ExerciseCode code = *ParseCode(exercises_.front().code);
    painter_.setPen(Qt::black);
    const qreal baseline = lineSpacing_ - descent_;
    painter_.setFont(bold_);
    const QString title = options_.solutions ? QStringLiteral("Zelkor – Lösungen")
                                             : QStringLiteral("Zelkor – Aufgaben");
    painter_.drawText(QPointF(0, baseline), title);
    painter_.setFont(text_);
    const QString date = options_.date.toString(QStringLiteral("dd.MM.yyyy"));
    const QFontMetricsF metrics(text_, &device_);
    painter_.drawText(QPointF(width_ - metrics.horizontalAdvance(date), baseline), date);
    const QString series = QStringLiteral("Aufgabencode: %1   Stufe %2, %3")
                               .arg(Utf8(exercises_.front().code))
                               .arg(code.level)
                               .arg(KindTitle(code.kind));
    painter_.drawText(QPointF(0, lineSpacing_ + baseline), series);
    const QString pageText = QStringLiteral("Seite %1 von %2").arg(page).arg(pages);
    painter_.drawText(
        QPointF(width_ - metrics.horizontalAdvance(pageText), lineSpacing_ + baseline), pageText);
    if (!options_.solutions) {
      const QString name = QStringLiteral("Name:");
      const qreal nameBaseline = 2 * lineSpacing_ + baseline + millimetre_;
      painter_.drawText(QPointF(0, nameBaseline), name);
      const qreal start = metrics.horizontalAdvance(name) + 2 * millimetre_;
      painter_.setPen(QPen(Qt::black, 0.2 * millimetre_));
      painter_.drawLine(QPointF(start, nameBaseline + descent_),
                        QPointF(width_ / 2, nameBaseline + descent_));
    }
    const qreal rule = HeaderLines() * lineSpacing_ + 3 * millimetre_;
    painter_.setPen(QPen(Qt::black, 0.3 * millimetre_));
    painter_.drawLine(QPointF(0, rule), QPointF(width_, rule));
    y_ = HeaderHeight();
  }

  void Task(const Exercise& exercise) {
    painter_.setPen(Qt::black);
    painter_.setFont(text_);
    const qreal sentenceHeight = SentenceHeight(exercise);
    painter_.drawText(QRectF(0, y_, width_, sentenceHeight), Qt::TextWordWrap, Sentence(exercise));
    y_ += sentenceHeight + Gap();
    if (DrawsTree(exercise)) {
      const QSize box = TreeBox(exercise);
      painter_.save();
      painter_.translate(0, y_);
      painter_.scale(scale_, scale_);
      PaintTree(painter_, exercise.tree.get(), box, PaperStyle());
      painter_.restore();
      y_ += box.height() * scale_;
    } else {
      painter_.setFont(term_);
      const QFontMetricsF metrics(term_, &device_);
      painter_.drawText(QPointF(6 * millimetre_, y_ + metrics.ascent()), Utf8(exercise.term));
      y_ += TermHeight();
    }
    y_ += Gap();
    Answer(exercise);
    y_ += TaskGap();
  }

  // "Antwort:", the line to write on, and on the solution sheet the answer.
  void Answer(const Exercise& exercise) {
    const qreal bottom = y_ + AnswerHeight();
    const qreal baseline = bottom - 1.5 * millimetre_ - descent_;
    painter_.setPen(Qt::black);
    painter_.setFont(bold_);
    const QString label = QStringLiteral("Antwort:");
    painter_.drawText(QPointF(0, baseline), label);
    const qreal lineStart =
        QFontMetricsF(bold_, &device_).horizontalAdvance(label) + 3 * millimetre_;
    if (options_.solutions) {
      painter_.setFont(text_);
      painter_.drawText(QPointF(lineStart, baseline), Utf8(exercise.solution));
    }
    painter_.setPen(QPen(Qt::black, 0.2 * millimetre_));
    painter_.drawLine(QPointF(lineStart, bottom), QPointF(width_, bottom));
    y_ = bottom;
  }

  QPagedPaintDevice& device_;
  QPainter& painter_;
  std::span<const Exercise> exercises_;
  const TExerciseSheetOptions& options_;
  qreal millimetre_;
  qreal width_;
  qreal height_;
  QFont text_;
  QFont bold_;
  QFont term_;
  qreal lineSpacing_ = 0;
  qreal descent_ = 0;
  qreal scale_ = 1;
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

TWriteResult WriteExerciseSheetsPdf(const QString& fileName, std::span<const Exercise> exercises,
                                    const TExerciseSheetOptions& options) {
  return WriteFileAtomically(fileName, [&](QIODevice& file) {
    QPdfWriter pdf(&file);
    pdf.setTitle(options.solutions ? QStringLiteral("Zelkor – Lösungen")
                                   : QStringLiteral("Zelkor – Aufgaben"));
    pdf.setCreator(QStringLiteral("Zelkor"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                  QMarginsF(PdfMarginMillimetres, PdfMarginMillimetres,
                                            PdfMarginMillimetres, PdfMarginMillimetres),
                                  QPageLayout::Millimeter));
    return PaintExerciseSheets(pdf, exercises, options);
  });
}
