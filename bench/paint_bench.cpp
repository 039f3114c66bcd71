// From OK to pixels under a real X server: a read command of Zelkor's window,
// from the input dialog's OK until its picture has reached the X server, next
// to the floor, one QPainter drawing the same texts on the same cells and the
// same lines into an image (each distinct text measured once, before the
// timing) and one blit of that image to a window of the same size. Each
// term's ratio of the medians is printed after the table.
//
// "Reached the X server" is: the event loop has handled the paint that the
// command asked for, so the window's backing store has been flushed to the
// window system, and then QGuiApplication::sync() makes a round trip to the
// server. The server handles requests in order, so when the answer comes
// back, it has put the picture into its framebuffer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QLine>
#include <QMenuBar>
#include <QPainter>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "bench/ratio_reporter.h"

#include "drawing/paint_box.h"
#include "drawing/tree_drawing.h"
#include "io/main_window.h"
#include "io/term_dialogs.h"
#include "notation/notation.h"
#include "platform/code_page.h"
#include "platform/paint_box_widget.h"

namespace {

const QSize PaintBoxSize(1904, 1009);

std::string Ones(int count) {
  std::string ones = "1";
  for (int i = 1; i < count; ++i) ones += "+1";
  return ones;
}

// A random term of `operators` operators and one operand more, in preorder.
std::string RandomPreorderTerm(std::mt19937& random, int operators) {
  static const std::string operandChars = "0123456789abcxyz";
  static const std::string operatorChars = "+-*/^";
  if (operators == 0) return std::string(1, operandChars[random() % operandChars.size()]);
  const int left = static_cast<int>(random() % operators);
  return operatorChars[random() % operatorChars.size()] + RandomPreorderTerm(random, left) +
         RandomPreorderTerm(random, operators - 1 - left);
}

// The largest texts a pupil can type (255 characters, 255 nodes), the same
// as bench/core_bench.cpp's, and a small one, each with the read command of
// its notation.
struct Term {
  const char* name;
  std::string text;
  Notation notation;
  void (TF_Baum::*command)();
};
const std::vector<Term>& Terms() {
  static const std::vector<Term> terms = [] {
    std::mt19937 random(255);
    return std::vector<Term>{
        {"inorder 128 ones", Ones(128), Notation::Inorder, &TF_Baum::MI_InorderClick},
        {"preorder 254 pluses", std::string(254, '+') + "1", Notation::Preorder,
         &TF_Baum::MI_PreOrderClick},
        {"random preorder term", RandomPreorderTerm(random, 127), Notation::Preorder,
         &TF_Baum::MI_PreOrderClick},
        {"inorder (1+2)*3", "(1+2)*3", Notation::Inorder, &TF_Baum::MI_InorderClick},
    };
  }();
  return terms;
}

// Dialogs that confirm the term at once, as a click on OK would.
class TOkAtOnce : public TTermDialogs {
 public:
  std::string term;

  bool InputQuery(const QString&, const QString&, TermText& text) override {
    text = TermText(term);
    return true;
  }
  TermText InputBox(const QString&, const QString&, const TermText& defaultText) override {
    return defaultText;
  }
  void ShowText(const QString&, const QString&, std::string_view) override {}
  // The benchmark neither saves nor prints.
  QString SaveFileName(const QString&, const QStringList&, QString&) override { return QString(); }
  bool PrintSetup(const QString&, QPrinter&) override { return false; }
  void ShowError(const QString&, const QString&) override {}
};

// Counts the paints of the widget it watches.
class TPaintCounter : public QObject {
 public:
  int paints = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return QObject::eventFilter(watched, event);
  }
};

// Until the paint is handled and its pixels are in the X server.
void ToPixels() {
  QCoreApplication::processEvents();
  QGuiApplication::sync();
}

// The window, shown with a paint box of PaintBoxSize. The paint box is a
// scroll area, so its drawing is painted on its viewport.
struct TZelkorWindow {
  TOkAtOnce dialogs;
  TF_Baum window{dialogs};
  TPaintBoxWidget* paintBox = window.findChild<TPaintBoxWidget*>("PB_Baum");
  TPaintCounter counter;

  TZelkorWindow() {
    window.resize(PaintBoxSize.width(),
                  PaintBoxSize.height() + window.menuBar()->sizeHint().height());
    window.show();
    if (!QTest::qWaitForWindowExposed(&window) || paintBox->size() != PaintBoxSize) std::abort();
    paintBox->viewport()->installEventFilter(&counter);
  }
};

// What DrawTree draws, in the window's font: the floor draws exactly this.
// Each text comes with its cell's width, measured once for each distinct
// text, so that the floor's timed loop only draws.
class TCapturedDrawing : public TPaintBox {
 public:
  struct Text {
    QPoint at;
    QString text;
    int width;
  };

  TCapturedDrawing(QSize size, const QFont& font) : size_(size), metrics_(font) {}

  void Refresh() override {
    texts.clear();
    lines.clear();
  }
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  int TextWidth(const TermText& text) const override {
    const std::string bytes(text.View());
    auto width = widths_.find(bytes);
    if (width == widths_.end())
      width = widths_.emplace(bytes, metrics_.horizontalAdvance(ToUnicode(text))).first;
    return width->second;
  }
  int TextHeight(const TermText&) const override { return metrics_.height(); }
  void TextOut(int x, int y, const TermText& text) override {
    texts.push_back({{x, y}, ToUnicode(text), TextWidth(text)});
  }
  void MoveTo(int x, int y) override { pen_ = QPoint(x, y); }
  void LineTo(int x, int y) override {
    lines.emplace_back(pen_, QPoint(x, y));
    pen_ = QPoint(x, y);
  }

  std::vector<Text> texts;
  std::vector<QLine> lines;

 private:
  QSize size_;
  QFontMetrics metrics_;
  mutable std::map<std::string, int> widths_;
  QPoint pen_;
};

// The floor: one painter on an image for the whole picture, one blit.
class TFloorWidget : public QWidget {
 public:
  TFloorWidget() {
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(PaintBoxSize);
    show();
    if (!QTest::qWaitForWindowExposed(this)) std::abort();
    image_ = QImage(size() * devicePixelRatioF(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(devicePixelRatioF());
  }

  void SetFont(const QFont& font) {
    const QFontMetrics metrics(font);
    height_ = metrics.height();
    ascent_ = metrics.ascent();
  }

  void Draw(const TCapturedDrawing& drawing, const QFont& font, QColor background, QColor ink) {
    {
      QPainter painter(&image_);
      painter.fillRect(rect(), background);
      painter.setFont(font);
      painter.setPen(ink);
      for (const TCapturedDrawing::Text& text : drawing.texts) {
        painter.fillRect(text.at.x(), text.at.y(), text.width, height_, background);
        painter.drawText(text.at.x(), text.at.y() + ascent_, text.text);
      }
      for (const QLine& line : drawing.lines) painter.drawLine(line);
    }
    update();
  }

  int paints = 0;

 protected:
  void paintEvent(QPaintEvent*) override {
    ++paints;
    QPainter(this).drawImage(QPoint(0, 0), image_);
  }

 private:
  QImage image_;
  int height_ = 0;
  int ascent_ = 0;
};

// Shows `shown` alone, so that no other window covers any of its pixels.
void ShowAlone(QWidget& shown, QWidget& other) {
  other.hide();
  shown.show();
  shown.raise();
  if (!QTest::qWaitForWindowExposed(&shown)) std::abort();
  ToPixels();
}

// One read command, from OK to pixels; never inlined, so that callgrind's
// --toggle-collect can count one command's instructions.
[[gnu::noinline]] void ZelkorCommand(TZelkorWindow& shown, const Term& term) {
  (shown.window.*term.command)();
  ToPixels();
}

void Zelkor(benchmark::State& state, TZelkorWindow& shown, TFloorWidget& floor, const Term& term) {
  ShowAlone(shown.window, floor);
  shown.dialogs.term = term.text;
  const int paintsBefore = shown.counter.paints;
  for (auto _ : state) ZelkorCommand(shown, term);
  if (shown.counter.paints - paintsBefore != static_cast<int>(state.iterations()))
    state.SkipWithError("not one paint a command");
}

// The floor's drawing of `term`, in the window's font and colours.
struct TFloorDrawing {
  TFloorDrawing(const TZelkorWindow& shown, const Term& term)
      : font(shown.paintBox->font()),
        drawing(PaintBoxSize, font),
        background(shown.paintBox->palette().color(QPalette::Window)),
        ink(shown.paintBox->palette().color(QPalette::WindowText)) {
    TermText text(term.text);
    DrawTree(ReaderOf(term.notation)(text).get(), drawing);
  }

  [[gnu::noinline]] void DrawOn(TFloorWidget& floor) const {
    floor.Draw(drawing, font, background, ink);
    ToPixels();
  }

  QFont font;
  TCapturedDrawing drawing;
  QColor background;
  QColor ink;
};

void Floor(benchmark::State& state, TZelkorWindow& shown, TFloorWidget& floor, const Term& term) {
  ShowAlone(floor, shown.window);
  const TFloorDrawing drawing(shown, term);
  floor.SetFont(drawing.font);
  const int paintsBefore = floor.paints;
  for (auto _ : state) drawing.DrawOn(floor);
  if (floor.paints - paintsBefore != static_cast<int>(state.iterations()))
    state.SkipWithError("not one paint a drawing");
}

// Whether each side shows each term with one paint, as the timing counts on;
// a benchmark that would time something else must not print a figure.
bool MeasuresWhatItNames(TZelkorWindow& shown, TFloorWidget& floor) {
  for (const Term& term : Terms()) {
    ShowAlone(shown.window, floor);
    shown.dialogs.term = term.text;
    const int zelkorBefore = shown.counter.paints;
    // Not through ZelkorCommand or DrawOn, which count only what is timed.
    (shown.window.*term.command)();
    ToPixels();
    if (shown.counter.paints - zelkorBefore != 1) {
      std::fprintf(stderr, "%s: Zelkor's command made %d paints of the paint box, not one\n",
                   term.name, shown.counter.paints - zelkorBefore);
      return false;
    }
    ShowAlone(floor, shown.window);
    const TFloorDrawing drawing(shown, term);
    floor.SetFont(drawing.font);
    const int floorBefore = floor.paints;
    floor.Draw(drawing.drawing, drawing.font, drawing.background, drawing.ink);
    ToPixels();
    if (floor.paints - floorBefore != 1) {
      std::fprintf(stderr, "%s: the floor made %d paints, not one\n", term.name,
                   floor.paints - floorBefore);
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Both windows live as long as the application, and no longer.
  TZelkorWindow shown;
  TFloorWidget floor;
  if (!MeasuresWhatItNames(shown, floor)) return 1;
  using Run = void (*)(benchmark::State&, TZelkorWindow&, TFloorWidget&, const Term&);
  const std::pair<const char*, Run> runs[] = {{"Zelkor", Zelkor}, {"Floor", Floor}};
  for (const Term& term : Terms()) {
    for (const auto& [name, run] : runs) {
      benchmark::RegisterBenchmark((std::string(name) + "/" + term.name).c_str(), run,
                                   std::ref(shown), std::ref(floor), std::cref(term))
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime();
    }
  }
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter("Zelkor/", "Floor/");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintRatios() ? 0 : 1;
}
