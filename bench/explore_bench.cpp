// What exploring the drawn tree costs at the largest zoom, on the offscreen
// platform: the deepest tree a reader builds (the preorder text of 254 plus
// signs and a 1), in a paint box of the maximized window's client size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <memory>
#include <string>

#include "drawing/tree_drawing.h"
#include "io/tree_explorer.h"
#include "model/term_text.h"
#include "notation/preorder_reader.h"
#include "platform/paint_box_widget.h"
#include "platform/window_look.h"

namespace {

struct ZoomedBox {
  ZoomedBox() {
    TermText text(std::string(254, '+') + "1");
    tree = ReadPreorder(text);
    box.setFont(TreeFont());
    box.resize(1904, 1009);
    box.show();
    QCoreApplication::processEvents();
    QObject::connect(&box, &TPaintBoxWidget::NeedsDrawing, [this] {
      DrawTree(tree.get(), box);
      explorer.TreeRedrawn();
    });
    while (box.CanZoomIn()) box.ZoomIn();
    explorer.SetTree(tree.get());
    explorer.SetShowValues(true);
  }

  void MoveTo(int node) {
    const TextCell& cell = explorer.Layout().nodes.at(node).cell;
    const QPointF at = box.ViewportPoint(QPoint(cell.left + 1, cell.top + 1));
    QMouseEvent move(QEvent::MouseMove, at, box.viewport()->mapToGlobal(at), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(box.viewport(), &move);
  }

  std::unique_ptr<TBinBaum> tree;
  TPaintBoxWidget box;
  TTreeExplorer explorer{box};
};

// Out one step and in again: two new surfaces, each cleared, drawn and laid out.
void BM_ZoomStepAtTheCap(benchmark::State& state) {
  ZoomedBox zoomed;
  for (auto _ : state) {
    zoomed.box.ZoomOut();
    zoomed.box.ZoomIn();
  }
  state.counters["surface_w"] = zoomed.box.Width();
  state.counters["surface_h"] = zoomed.box.Height();
}
BENCHMARK(BM_ZoomStepAtTheCap)->Unit(benchmark::kMillisecond);

// The pointer onto the root, which highlights all 255 nodes, and one repaint
// of the viewport with the highlight and every value.
void BM_RepaintWithTheWholeTreeHighlighted(benchmark::State& state) {
  ZoomedBox zoomed;
  zoomed.MoveTo(0);
  for (auto _ : state) zoomed.box.viewport()->repaint();
}
BENCHMARK(BM_RepaintWithTheWholeTreeHighlighted)->Unit(benchmark::kMillisecond);

// From node to node: the hit test and the highlight's change.
void BM_PointerMove(benchmark::State& state) {
  ZoomedBox zoomed;
  int node = 0;
  for (auto _ : state) {
    zoomed.MoveTo(node);
    node = (node + 37) % 255;
  }
}
BENCHMARK(BM_PointerMove)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
