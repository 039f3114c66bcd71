// Going from one step to the next in the window "Schritt für Schritt": the
// window takes the step, and the event loop's next turn runs the layouts it
// asked for and repaints what it changed into the window's backing store
// (offscreen), for the texts whose steps hold the most to draw. Next to it
// the floor: a full repaint of the main window with the same term's tree, of
// the size the window has on a screen of 1920 × 1080, the same way; each
// reading's ratio of the medians is printed after the table. A side that
// paints nothing fails instead of timing an empty loop.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMenuBar>
#include <string>

#include "bench/ratio_reporter.h"
#include "io/main_window.h"
#include "io/step_window.h"
#include "io/term_dialogs.h"
#include "model/term_text.h"

namespace {

struct Reading {
  const char* name;
  Notation notation;
  std::string text;
};

std::string Ones(int count) {
  std::string ones = "1";
  for (int i = 1; i < count; ++i) ones += "+1";
  return ones;
}

const Reading Readings[] = {
    {"inorder 128 ones", Notation::Inorder, Ones(128)},
    {"inorder 127 nested levels", Notation::Inorder,
     std::string(127, '(') + "1" + std::string(127, ')')},
    {"postorder 255 operands", Notation::Postorder, std::string(255, '1')},
    {"preorder 254 pluses", Notation::Preorder, std::string(254, '+') + "1"},
};

// Counts the paint events the application's widgets get.
class TPaintCounter : public QObject {
 public:
  TPaintCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~TPaintCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  long Paints() const { return paints_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints_;
    return QObject::eventFilter(watched, event);
  }

 private:
  long paints_ = 0;
};

// The event loop's next turn: posted layouts, then the repaint.
void TurnOfTheEventLoop() { QCoreApplication::sendPostedEvents(); }

// Fails the case when an iteration went by without a paint.
void ExpectPaints(benchmark::State& state, const TPaintCounter& counter) {
  state.counters["paints"] = static_cast<double>(counter.Paints()) / state.iterations();
  if (counter.Paints() < static_cast<long>(state.iterations()))
    state.SkipWithError("not one paint an iteration: nothing reached the backing store");
}

void NextStep(benchmark::State& state, const Reading& reading) {
  TStepWindow window;
  window.ShowReading(reading.notation, TermText(reading.text));
  window.show();
  QCoreApplication::processEvents();
  const TPaintCounter counter;
  for (auto _ : state) {
    if (window.Step() + 1 >= window.StepCount()) window.First();
    window.Forward();
    TurnOfTheEventLoop();
  }
  ExpectPaints(state, counter);
}

void MainWindowRepaint(benchmark::State& state, const Reading& reading) {
  TStandardDialogs dialogs;
  TF_Baum window(dialogs);
  window.resize(1904, 1009 + window.menuBar()->sizeHint().height());
  window.ReadTerm(reading.notation, TermText(reading.text));
  window.show();
  QCoreApplication::processEvents();
  const TPaintCounter counter;
  // Every widget of the window, as when it is uncovered: a widget's own
  // update leaves its children that paint their whole area as they are.
  QList<QWidget*> widgets = window.findChildren<QWidget*>();
  widgets << &window;
  for (auto _ : state) {
    for (QWidget* widget : widgets) widget->update();
    TurnOfTheEventLoop();
  }
  ExpectPaints(state, counter);
}

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  for (const Reading& reading : Readings) {
    benchmark::RegisterBenchmark((std::string("Step/") + reading.name).c_str(), NextStep, reading)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("Floor/") + reading.name).c_str(), MainWindowRepaint,
                                 reading)
        ->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  TRatioReporter reporter("Step/", "Floor/");
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return reporter.PrintRatios() ? 0 : 1;
}
