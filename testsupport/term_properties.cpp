/*
 * Drives a text through the three readers and reports the first property that fails as a message,
 * with the empty string for success. BrokenTermProperty makes the trees and passes each to
 * CheckTree, which writes, evaluates, draws and lays it out. The drawing is observed by a paint
 * box whose formatter keeps positions instead of log lines; BrokenLayout then compares these with
 * a layout computed on the same box, and BrokenValues compares node values. Checks run in order
 * and later ones lean on earlier ones, for instance for valid indices.
 */
#include "testsupport/term_properties.h"

#include <vector>

#include "drawing/compact_layout.h"
#include "drawing/tree_drawing.h"
#include "drawing/tree_layout.h"
#include "drawing/window_look.h"
#include "notation/inorder_reader.h"
#include "notation/postorder_reader.h"
#include "notation/preorder_reader.h"
#include "notation/subterm_values.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/step_properties.h"
#include "testsupport/tree_shape.h"

namespace {

struct Reading {
  const char* name;
  Reader reader;
  Notation notation;
};

// Counts the texts drawn and checks that every point drawn to lies on the
// surface: x within the width, y within the height, lines included. Keeps
// where each text and line went, to hold the layout against.
struct TBoundsCheck {
  TBoundsCheck(int width, int height) : width_(width), height_(height) {}

  void operator()(const TPaintCall& call) {
    switch (call.kind) {
      case TPaintCall::Refresh:
        // A refresh starts the record anew, but `outside` stays set, so a point off the surface is
        // still reported after a later refresh.
        texts = 0;
        corners.clear();
        lines.clear();
        break;
      case TPaintCall::TextOut:
        ++texts;
        corners.push_back({call.x, call.y});
        // The middle of the text is checked, not its left corner, so a text may stick out at the
        // sides. On a surface of width 0, one character at x = -3 passes: 7 * 1 / 2 is 3, and -3 +
        // 3 is 0.
        Check(call.x + TestCharWidth * static_cast<int>(call.text->Length()) / 2, call.y);
        break;
      case TPaintCall::MoveTo:
        // Only x is checked for a move; the 0 stands in for y and passes on a surface of any
        // height from 0 up.
        Check(call.x, 0);
        pen_ = {call.x, call.y};
        break;
      case TPaintCall::LineTo:
        Check(call.x, call.y);
        lines.push_back({pen_, {call.x, call.y}});
        // The pen moves along, so a further LineTo without a MoveTo starts where this line ended.
        pen_ = {call.x, call.y};
        break;
      default:
        break;
    }
  }

  int texts = 0;
  bool outside = false;
  std::vector<CanvasPoint> corners;
  std::vector<CanvasLine> lines;

 private:
  // Both borders count as inside: x = width passes, and a 0 by 0 surface still admits the point 0,
  // 0.
  void Check(int x, int y) { outside |= x < 0 || x > width_ || y < 0 || y > height_; }

  int width_;
  int height_;
  CanvasPoint pen_;
};

class TBoundsCheckingPaintBox : public TCallRecorder<TBoundsCheck> {
 public:
  // The first pair is what the recorder answers to Width and Height; the second goes on to the
  // constructor of TBoundsCheck.
  TBoundsCheckingPaintBox(int width, int height) : TCallRecorder(width, height, width, height) {}
};

// The layout against what the drawing drew on the same surface: a text at
// each cell and a line at each edge, in drawing order; subtrees as preorder
// ranges; and the hit test finding each node at its text centre, or a node
// drawn later whose cell covers that point.
std::string BrokenLayout(const TBinBaum* tree, const TBoundsCheckingPaintBox& box,
                         TreeArrangement arrangement) {
  // Laying out after the drawing is harmless to the record: the box is const here, and the queries
  // it can still answer fall into the formatter's default case.
  const TreeLayout layout = LayOutTree(tree, box, arrangement);
  const TBoundsCheck& drawn = box.Format();
  const int count = static_cast<int>(layout.nodes.size());
  if (count != drawn.texts) return "layout and drawing differ in nodes";
  // Counts the lines matched so far, one for each node with a parent; comparing it with the total
  // after the loop finds surplus lines.
  std::size_t line = 0;
  for (int i = 0; i < count; ++i) {
    const LaidOutNode& node = layout.nodes[i];
    if (CanvasPoint{node.cell.left, node.cell.top} != drawn.corners[i])
      return "a text is drawn elsewhere than the layout has it";
    if (node.parent != NoNode) {
      if (line >= drawn.lines.size() || drawn.lines[line++] != node.edge)
        return "a line is drawn elsewhere than the layout has it";
      const LaidOutNode& parent = layout.nodes[node.parent];
      // Ranges are half-open, from a node's index up to subtreeEnd. A root with two leaves has the
      // ends 3, 2, 3: node 1 ends at 2, before its parent's 3, so node 2 must be the sibling. As
      // the parent comes earlier, its own end was already held against `count`, which keeps the
      // sibling's index below it.
      if (node.parent >= i || parent.subtreeEnd < node.subtreeEnd)
        return "a subtree is not within its parent's";
      if (GetLeft(*parent.node) != node.node && GetRight(*parent.node) != node.node)
        return "a node's parent is not the node it hangs from";
      // The next sibling follows the subtree at once.
      if (node.subtreeEnd < parent.subtreeEnd &&
          layout.nodes[node.subtreeEnd].parent != node.parent)
        return "a subtree range ends elsewhere than its next sibling starts";
    }
    if (node.subtreeEnd <= i || node.subtreeEnd > count) return "a subtree range is wrong";
    const bool leaf = IsEmpty(GetLeft(*node.node)) && IsEmpty(GetRight(*node.node));
    if (leaf != (node.subtreeEnd == i + 1)) return "a leaf's range is not itself alone";
    // For a node with a child, the two checks above leave a subtreeEnd of at least i + 2 and at
    // most `count`, so nodes[i + 1] exists.
    if (!leaf && layout.nodes[i + 1].parent != i) return "a first child does not follow its parent";
    const int x = node.x;
    const int y = node.cell.top + node.cell.height / 2;
    const int hit = NodeAt(layout, x, y);
    if (hit != i) {
      // A smaller index is a node drawn earlier, which must not win over this one; a larger one is
      // accepted if its cell covers the point.
      if (hit < i) return "the hit test misses a node at its text centre";
      const TextCell& cell = layout.nodes[hit].cell;
      if (x < cell.left || x - cell.left >= cell.width || y < cell.top ||
          y - cell.top >= cell.height)
        return "the hit test finds a node that does not cover the point";
    }
  }
  if (line != drawn.lines.size()) return "the drawing has lines the layout lacks";
  if (NodeAt(layout, 0, -MinimumHitSide) != NoNode)
    return "the hit test finds a node above the top";
  return "";
}

// The one pass over all nodes against the evaluator on each node's subtree.
std::string BrokenValues(const TBinBaum* tree, const TreeLayout& layout) {
  // Values and layout nodes are matched by index alone, so both must be in preorder; equal sizes
  // are checked before the loop indexes them.
  const std::vector<SubtermValue> values = ValuesInPreorder(tree);
  if (values.size() != layout.nodes.size()) return "values and nodes differ in number";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (values[i].value != Evaluate(layout.nodes[i].node))
      return "a node's value is not Evaluate's";
    // The mark must be set exactly when the exact value and the stored one differ, so a missing
    // mark fails just as a false one does.
    if (values[i].overflowed != (values[i].exact != values[i].value))
      return "a node's overflow mark is wrong";
  }
  if (!values.empty() && values.front() != ValueOfSubterm(tree))
    return "the tree's value differs from its root's";
  const std::string tooltip = SubtermTooltip(tree);
  if (IsEmpty(tree) != tooltip.empty()) return "a tooltip for no node, or none for a node";
  if (!IsEmpty(tree) && !tooltip.starts_with("Präfix: ")) return "the tooltip is malformed";
  return "";
}

std::string CheckTree(const char* name, const TBinBaum* tree, std::size_t consumed) {
  const std::string prefix = std::string(name) + ": ";
  const int nodes = NodeCount(tree);
  // Each node must stem from a character of its own, so the number consumed bounds the nodes, and
  // with them the levels.
  if (static_cast<std::size_t>(nodes) > consumed) return prefix + "more nodes than read";
  if (TreeHeight(tree) > static_cast<int>(consumed)) return prefix + "more levels than read";
  for (const TermText& written : {PreorderText(tree), InorderText(tree), PostorderText(tree)}) {
    if (written.Length() > TermText::MaxLength) return prefix + "text longer than 255";
    // The writers put out one character a node, so the length must equal the node count for all
    // three orders.
    if (written.Length() != static_cast<std::size_t>(nodes)) return prefix + "a writer lost a node";
  }
  Evaluate(tree);
  // A surface of a real size, one lower than the tree, and a degenerate one;
  // for the compact arrangement also the one it asks for, on which no two
  // texts may overlap.
  const SurfaceSize compact = CompactSurface(tree, TBoundsCheckingPaintBox(0, 0));
  for (const TreeArrangement arrangement : {TreeArrangement::Halving, TreeArrangement::Compact}) {
    for (const auto& [width, height] :
         {std::pair{RestoredPaintBoxSize.width, RestoredPaintBoxSize.height}, std::pair{5, 3},
          std::pair{0, 0}, std::pair{compact.width, compact.height}}) {
      // A new box for each combination, because `outside` is never reset.
      TBoundsCheckingPaintBox box(width, height);
      DrawTree(tree, box, arrangement);
      if (box.Format().texts != nodes) return prefix + "drawing lost a node";
      if (box.Format().outside) return prefix + "drawing left the surface";
      const std::string layout = BrokenLayout(tree, box, arrangement);
      if (!layout.empty()) return prefix + layout;
    }
  }
  const TreeLayout tidy = LayOutTree(tree, TBoundsCheckingPaintBox(compact.width, compact.height),
                                     TreeArrangement::Compact);
  // Visits each pair once. The text checks above hold the nodes to 255, so that is at most 255 *
  // 254 / 2 = 32385 pairs.
  for (std::size_t i = 0; i < tidy.nodes.size(); ++i) {
    for (std::size_t j = i + 1; j < tidy.nodes.size(); ++j) {
      const TextCell& a = tidy.nodes[i].cell;
      const TextCell& b = tidy.nodes[j].cell;
      // Cells overlap only if they do so on both axes. The strict comparisons let neighbours
      // touch: with a width of 7, cells at 0 and 7 are apart, since 7 < 0 + 7 is false.
      if (a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
          b.top < a.top + a.height)
        return prefix + "two texts of the compact arrangement overlap";
    }
  }
  TBoundsCheckingPaintBox box(RestoredPaintBoxSize.width, RestoredPaintBoxSize.height);
  const std::string values = BrokenValues(tree, LayOutTree(tree, box));
  if (!values.empty()) return prefix + values;
  return "";
}

}  // namespace

std::string BrokenTermProperty(std::string_view bytes) {
  const TermText input(bytes);
  const std::string_view all = input.View();
  const Reading readings[] = {{"preorder", ReadPreorder, Notation::Preorder},
                              {"postorder", ReadPostorder, Notation::Postorder},
                              {"inorder", ReadInorder, Notation::Inorder}};
  for (const Reading& reading : readings) {
    // The reader shortens the text it is given to the unread rest, so each one gets a fresh copy
    // and `input`, which `all` views, stays whole.
    TermText text = input;
    const auto tree = reading.reader(text);
    const std::string_view rest = text.View();
    // Only for a suffix is the difference of the sizes the length of the part read: 5 characters
    // with a rest of 2 give 3 consumed.
    if (!all.ends_with(rest)) return std::string(reading.name) + ": rest is no suffix";
    const std::size_t consumed = all.size() - rest.size();
    const std::string broken = CheckTree(reading.name, tree.get(), consumed);
    if (!broken.empty()) return broken;
    const std::string brokenStep = BrokenStepProperty(reading.notation, bytes);
    if (!brokenStep.empty()) return std::string(reading.name) + ": " + brokenStep;
    if (reading.reader == ReadPreorder &&
        PreorderText(tree.get()).View() != all.substr(0, consumed))
      return "preorder: written text differs from what was read";
    // The postorder reader must use up the whole text, yet its tree may cover just the end of it,
    // so the written text is compared as a suffix, not as the whole.
    if (reading.reader == ReadPostorder) {
      if (!rest.empty()) return "postorder: text not consumed";
      if (!all.ends_with(PostorderText(tree.get()).View()))
        return "postorder: written text is no suffix of the input";
    }
  }
  return "";
}
