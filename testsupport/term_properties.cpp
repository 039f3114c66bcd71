#include "testsupport/term_properties.h"

#include "drawing/tree_drawing.h"
#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "testsupport/step_properties.h"
#include "testsupport/tree_shape.h"

namespace {

struct Reading {
  const char* name;
  Reader reader;
  TermNotation notation;
};

// Counts the texts drawn and checks that every point drawn to lies on the
// surface: x within the width, y within the height, lines included.
class TBoundsCheckingPaintBox : public TPaintBox {
 public:
  TBoundsCheckingPaintBox(int width, int height) : width_(width), height_(height) {}

  void Refresh() override { texts = 0; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int TextWidth(const TermText& text) const override { return 7 * static_cast<int>(text.Length()); }
  int TextHeight(const TermText&) const override { return 16; }
  void TextOut(int x, int y, const TermText& text) override {
    ++texts;
    Check(x + TextWidth(text) / 2, y);
  }
  void MoveTo(int x, int) override { Check(x, 0); }
  void LineTo(int x, int y) override { Check(x, y); }

  int texts = 0;
  bool outside = false;

 private:
  void Check(int x, int y) { outside |= x < 0 || x > width_ || y < 0 || y > height_; }

  int width_;
  int height_;
};

std::string CheckTree(const char* name, const TBinBaum* tree, std::size_t consumed) {
  const std::string prefix = std::string(name) + ": ";
  const int nodes = NodeCount(tree);
  if (static_cast<std::size_t>(nodes) > consumed) return prefix + "more nodes than read";
  if (TreeHeight(tree) > static_cast<int>(consumed)) return prefix + "more levels than read";
  for (const TermText& written : {PreorderText(tree), InorderText(tree), PostorderText(tree)}) {
    if (written.Length() > TermText::MaxLength) return prefix + "text longer than 255";
    if (written.Length() != static_cast<std::size_t>(nodes)) return prefix + "a writer lost a node";
  }
  Evaluate(tree);
  // A surface of a real size, one lower than the tree, and a degenerate one.
  for (const auto& [width, height] : {std::pair{736, 443}, std::pair{5, 3}, std::pair{0, 0}}) {
    TBoundsCheckingPaintBox box(width, height);
    DrawTree(tree, box);
    if (box.texts != nodes) return prefix + "drawing lost a node";
    if (box.outside) return prefix + "drawing left the surface";
  }
  return "";
}

}  // namespace

std::string BrokenTermProperty(std::string_view bytes) {
  const TermText input(bytes);
  const std::string_view all = input.View();
  const Reading readings[] = {{"preorder", ReadPreorder, TermNotation::Preorder},
                              {"postorder", ReadPostorder, TermNotation::Postorder},
                              {"inorder", ReadInorder, TermNotation::Inorder}};
  for (const Reading& reading : readings) {
    TermText text = input;
    const auto tree = reading.reader(text);
    const std::string_view rest = text.View();
    if (!all.ends_with(rest)) return std::string(reading.name) + ": rest is no suffix";
    const std::size_t consumed = all.size() - rest.size();
    const std::string broken = CheckTree(reading.name, tree.get(), consumed);
    if (!broken.empty()) return broken;
    const std::string brokenStep = BrokenStepProperty(reading.notation, bytes);
    if (!brokenStep.empty()) return std::string(reading.name) + ": " + brokenStep;
    if (reading.reader == ReadPreorder &&
        PreorderText(tree.get()).View() != all.substr(0, consumed))
      return "preorder: written text differs from what was read";
    if (reading.reader == ReadPostorder) {
      if (!rest.empty()) return "postorder: text not consumed";
      if (!all.ends_with(PostorderText(tree.get()).View()))
        return "postorder: written text is no suffix of the input";
    }
  }
  return "";
}
