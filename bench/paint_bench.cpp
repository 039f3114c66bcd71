// From OK to pixels under a real X server: a read command of Zelkor's window,
// from the input dialog's OK until its picture has reached the X server, next
// to the floor, one QPainter drawing the same texts and lines into an image
// and one blit of that image to a window of the same size.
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
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "drawing/paint_box.h"
#include "drawing/tree_drawing.h"
#include "io/main_window.h"
#include "io/term_dialogs.h"
#include "notation/inorder_reader.h"
#include "platform/code_page.h"
#include "platform/paint_box_widget.h"

namespace {

const QSize PaintBoxSize(1904, 1009);

std::string Ones(int count) {
  std::string ones = "1";
  for (int i = 1; i < count; ++i) ones += "+1";
  return ones;
}

// The terms, in inorder: the largest a pupil can type (255 characters, 255
// nodes) and a small one.
struct Term {
  const char* name;
  std::string text;
};
const Term Terms[] = {{"255 characters", Ones(128)}, {"small term", "(1+2)*3"}};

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

// Counts the paints `watched` has handled.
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

// The window, shown with a paint box of PaintBoxSize.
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
    paintBox->installEventFilter(&counter);
  }
};

// What DrawTree draws, in the window's font: the floor draws exactly this.
class TCapturedDrawing : public TPaintBox {
 public:
  struct Text {
    QPoint at;
    QString text;
  };

  TCapturedDrawing(QSize size, const QFont& font) : size_(size), metrics_(font) {}

  void Refresh() override {
    texts.clear();
    lines.clear();
  }
  int Width() const override { return size_.width(); }
  int Height() const override { return size_.height(); }
  int TextWidth(const TermText& text) const override {
    return metrics_.horizontalAdvance(ToUnicode(text));
  }
  int TextHeight(const TermText&) const override { return metrics_.height(); }
  void TextOut(int x, int y, const TermText& text) override {
    texts.push_back({{x, y}, ToUnicode(text)});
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

  void Draw(const TCapturedDrawing& drawing, const QFont& font, QColor background, QColor ink) {
    {
      QPainter painter(&image_);
      painter.fillRect(rect(), background);
      painter.setFont(font);
      painter.setPen(ink);
      const QFontMetrics metrics(font);
      for (const TCapturedDrawing::Text& text : drawing.texts) {
        painter.fillRect(text.at.x(), text.at.y(), metrics.horizontalAdvance(text.text),
                         metrics.height(), background);
        painter.drawText(text.at.x(), text.at.y() + metrics.ascent(), text.text);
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
};

// Shows `shown` alone, so that no other window covers any of its pixels.
void ShowAlone(QWidget& shown, QWidget& other) {
  other.hide();
  shown.show();
  shown.raise();
  if (!QTest::qWaitForWindowExposed(&shown)) std::abort();
  ToPixels();
}

void Zelkor(benchmark::State& state, TZelkorWindow& shown, TFloorWidget& floor, const Term& term) {
  ShowAlone(shown.window, floor);
  shown.dialogs.term = term.text;
  const int paintsBefore = shown.counter.paints;
  for (auto _ : state) {
    shown.window.MI_InorderClick();
    ToPixels();
  }
  if (shown.counter.paints - paintsBefore != static_cast<int>(state.iterations()))
    state.SkipWithError("not one paint a command");
}

// The floor takes the window's font and colours.
void Floor(benchmark::State& state, TZelkorWindow& shown, TFloorWidget& floor, const Term& term) {
  ShowAlone(floor, shown.window);
  const QFont font = shown.paintBox->font();
  TCapturedDrawing drawing(PaintBoxSize, font);
  TermText text(term.text);
  DrawTree(ReadInorder(text).get(), drawing);
  const QColor background = shown.paintBox->palette().color(QPalette::Window);
  const QColor ink = shown.paintBox->palette().color(QPalette::WindowText);
  const int paintsBefore = floor.paints;
  for (auto _ : state) {
    floor.Draw(drawing, font, background, ink);
    ToPixels();
  }
  if (floor.paints - paintsBefore != static_cast<int>(state.iterations()))
    state.SkipWithError("not one paint a drawing");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // Both windows live as long as the application, and no longer.
  TZelkorWindow shown;
  TFloorWidget floor;
  using Run = void (*)(benchmark::State&, TZelkorWindow&, TFloorWidget&, const Term&);
  const std::pair<const char*, Run> runs[] = {{"Zelkor", Zelkor}, {"Floor", Floor}};
  for (const Term& term : Terms) {
    for (const auto& [name, run] : runs) {
      benchmark::RegisterBenchmark((std::string(name) + "/" + term.name).c_str(), run,
                                   std::ref(shown), std::ref(floor), std::cref(term))
          ->Unit(benchmark::kMicrosecond)
          ->UseRealTime();
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
