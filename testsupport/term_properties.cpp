#include "testsupport/term_properties.h"

#include "drawing/tree_drawing.h"
#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/tree_shape.h"

namespace {

struct Reading {
  const char* name;
  Reader reader;
};

std::string CheckTree(const char* name, const TBinBaum* tree, std::size_t consumed) {
  const std::string prefix = std::string(name) + ": ";
  if (static_cast<std::size_t>(NodeCount(tree)) > consumed) return prefix + "more nodes than read";
  if (TreeHeight(tree) > static_cast<int>(consumed)) return prefix + "more levels than read";
  for (const TermText& written : {PreorderText(tree), InorderText(tree), PostorderText(tree)}) {
    if (written.Length() > TermText::MaxLength) return prefix + "text longer than 255";
    if (written.Length() != static_cast<std::size_t>(NodeCount(tree)))
      return prefix + "a writer lost a node";
  }
  Evaluate(tree);
  // A surface of a real size, one lower than the tree, and a degenerate one.
  for (const auto& [width, height] : {std::pair{736, 443}, std::pair{5, 3}, std::pair{0, 0}}) {
    TRecordingPaintBox box(width, height);
    DrawTree(tree, box);
    std::size_t texts = 0;
    for (const std::string& call : box.Calls()) texts += call.starts_with("TextOut");
    if (texts != static_cast<std::size_t>(NodeCount(tree))) return prefix + "drawing lost a node";
  }
  return "";
}

}  // namespace

std::string BrokenTermProperty(std::string_view bytes) {
  const TermText input(bytes);
  const std::string_view all = input.View();
  const Reading readings[] = {
      {"preorder", ReadPreorder}, {"postorder", ReadPostorder}, {"inorder", ReadInorder}};
  for (const Reading& reading : readings) {
    TermText text = input;
    const auto tree = reading.reader(text);
    const std::string_view rest = text.View();
    if (!all.ends_with(rest)) return std::string(reading.name) + ": rest is no suffix";
    const std::size_t consumed = all.size() - rest.size();
    const std::string broken = CheckTree(reading.name, tree.get(), consumed);
    if (!broken.empty()) return broken;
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
