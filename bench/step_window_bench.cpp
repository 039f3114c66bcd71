// Going from one step to the next in the window "Schritt für Schritt": the
// window takes the step and renders itself, offscreen, into an image, for
// the texts whose steps hold the most to draw. Next to it the floor: a full
// repaint of the main window with the same term's tree, of the size the
// window has on a screen of 1920 × 1080, rendered the same way; each
// reading's ratio of the medians is printed after the table.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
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

void NextStep(benchmark::State& state, const Reading& reading) {
  TStepWindow window;
  window.ShowReading(reading.notation, TermText(reading.text));
  window.show();
  QImage picture(window.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(window.devicePixelRatio());
  for (auto _ : state) {
    if (window.Step() + 1 >= window.StepCount()) window.First();
    window.Forward();
    QPainter painter(&picture);
    window.render(&painter);
  }
}

void MainWindowRepaint(benchmark::State& state, const Reading& reading) {
  TStandardDialogs dialogs;
  TF_Baum window(dialogs);
  window.resize(1904, 1009 + window.menuBar()->sizeHint().height());
  window.ReadTerm(reading.notation, TermText(reading.text));
  window.show();
  QImage picture(window.size() * window.devicePixelRatio(), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(window.devicePixelRatio());
  for (auto _ : state) {
    QPainter painter(&picture);
    window.render(&painter);
  }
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
