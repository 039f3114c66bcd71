// Going from one step to the next in the window "Schritt für Schritt": the
// window takes the step and renders itself, offscreen, into an image, for
// the texts whose steps hold the most to draw.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <string>

#include "io/step_window.h"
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

void BM_NextStep(benchmark::State& state) {
  const Reading& reading = Readings[state.range(0)];
  state.SetLabel(reading.name);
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

BENCHMARK(BM_NextStep)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
