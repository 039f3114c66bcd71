// The page's way into the core: the readers, writers, evaluator and DrawTree,
// compiled unchanged, behind one object that holds the current tree. Texts
// cross the border as UTF-8 and are converted here through code page 1252,
// so the page computes nothing of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/paint_box.h"
#include "drawing/tree_drawing.h"
#include "drawing/tree_layout.h"
#include "model/code_page_1252.h"
#include "model/term_text.h"
#include "model/term_tree.h"
#include "notation/notation.h"
#include "notation/subterm_values.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"

using emscripten::val;

namespace {

std::string Utf8(const TermText& text) { return ToUtf8(text.View()); }

// Forwards the eight operations to a JavaScript object with the methods
// refresh, width, height, textWidth, textHeight, textOut, moveTo and lineTo;
// texts go out as UTF-8 strings. The page's canvas is one such object, a
// test's recorder another.
class TScriptPaintBox : public TPaintBox {
 public:
  explicit TScriptPaintBox(val target) : target_(std::move(target)) {}

  void Refresh() override { target_.call<void>("refresh"); }
  int Width() const override { return target_.call<int>("width"); }
  int Height() const override { return target_.call<int>("height"); }
  int TextWidth(const TermText& text) const override {
    return target_.call<int>("textWidth", Utf8(text));
  }
  int TextHeight(const TermText& text) const override {
    return target_.call<int>("textHeight", Utf8(text));
  }
  void TextOut(int x, int y, const TermText& text) override {
    target_.call<void>("textOut", x, y, Utf8(text));
  }
  void MoveTo(int x, int y) override { target_.call<void>("moveTo", x, y); }
  void LineTo(int x, int y) override { target_.call<void>("lineTo", x, y); }

 private:
  val target_;
};

// Text as SVG character data. XML 1.0 has no way to write the C0 controls
// (not even as references), and a term may contain any byte, so they become
// the replacement character; the picture stays a well-formed file.
std::string EscapedForXml(std::string_view utf8) {
  std::string escaped;
  for (const char c : utf8) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          escaped += "\xEF\xBF\xBD";
        } else {
          escaped += c;
        }
    }
  }
  return escaped;
}

// Writes what DrawTree draws as SVG elements, measuring texts with the page's
// font through `metrics` (an object with textWidth, textHeight and ascent),
// so that the file shows exactly the canvas's layout.
class TSvgPaintBox : public TPaintBox {
 public:
  TSvgPaintBox(int width, int height, val metrics, std::string background, std::string text)
      : width_(width),
        height_(height),
        metrics_(std::move(metrics)),
        background_(EscapedForXml(background)),
        text_(EscapedForXml(text)) {}

  void Refresh() override {
    body_.clear();
    AddRect(0, 0, width_, height_);
  }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  int TextWidth(const TermText& text) const override {
    return metrics_.call<int>("textWidth", Utf8(text));
  }
  int TextHeight(const TermText& text) const override {
    return metrics_.call<int>("textHeight", Utf8(text));
  }
  void TextOut(int x, int y, const TermText& text) override {
    AddRect(x, y, TextWidth(text), TextHeight(text));
    const int baseline = y + metrics_.call<int>("ascent");
    body_ += "<text x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(baseline) + "\">" +
             EscapedForXml(Utf8(text)) + "</text>\n";
  }
  void MoveTo(int x, int y) override {
    penX_ = x;
    penY_ = y;
  }
  void LineTo(int x, int y) override {
    // Half a pixel in, so that a line one pixel wide covers whole pixels.
    body_ += "<line x1=\"" + Half(penX_) + "\" y1=\"" + Half(penY_) + "\" x2=\"" + Half(x) +
             "\" y2=\"" + Half(y) + "\"/>\n";
    MoveTo(x, y);
  }

  std::string Document() const {
    const std::string w = std::to_string(width_);
    const std::string h = std::to_string(height_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\">\n"
           "<title>Zelkor</title>\n"
           "<g font-family=\"'Liberation Sans', Arial, sans-serif\" font-size=\"13px\" fill=\"" +
           text_ + "\" stroke=\"none\">\n" + body_ + "</g>\n</svg>\n";
  }

 private:
  static std::string Half(int value) { return std::to_string(value) + ".5"; }

  void AddRect(int x, int y, int width, int height) {
    body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
             background_ + "\"/>\n";
  }

  int width_;
  int height_;
  val metrics_;
  std::string background_;
  std::string text_;
  std::string body_;
  int penX_ = 0;
  int penY_ = 0;
};

// The minus sign, not the hyphen, as the tooltip writes it.
std::string NumberText(std::int16_t value) {
  std::string text = std::to_string(value);
  if (value < 0) text.replace(0, 1, "\u2212");
  return text;
}

// The page's current tree and the commands on it, as the desktop window has
// them, and what pointing at the drawn tree needs: its layout as last drawn
// and the value of every subterm.
class TWebSession {
 public:
  // Replaces the current tree with what the notation's reader makes of the
  // typed text.
  void Read(Notation notation, const std::string& utf8) {
    TermText text = TermTextFromUtf8(utf8);
    SetTree(ReaderOf(notation)(text));
  }
  void Clear() { SetTree(nullptr); }
  bool IsEmpty() const { return ::IsEmpty(tree_.get()); }

  std::string PreorderText() const { return Utf8(::PreorderText(tree_.get())); }
  std::string InorderText() const { return Utf8(::InorderText(tree_.get())); }
  std::string PostorderText() const { return Utf8(::PostorderText(tree_.get())); }
  // The value as the desktop shows it: decimal, a leading '-', no grouping.
  std::string ValueText() const { return std::to_string(Evaluate(tree_.get())); }

  void Draw(val paintBox) const {
    TScriptPaintBox box(std::move(paintBox));
    DrawTree(tree_.get(), box);
  }

  // Where Draw on the same paint box puts the nodes, kept for NodeAt and
  // Node. Apart from Draw, so that a drawing makes exactly DrawTree's calls.
  void LayOut(val paintBox) {
    const TScriptPaintBox box(std::move(paintBox));
    layout_ = LayOutTree(tree_.get(), box);
  }

  std::string Svg(int width, int height, val metrics, std::string background,
                  std::string text) const {
    TSvgPaintBox box(width, height, std::move(metrics), std::move(background), std::move(text));
    DrawTree(tree_.get(), box);
    return box.Document();
  }

  // The nodes of the last drawing, in preorder; -1 (NoNode) stands for none.
  int NodeCount() const { return static_cast<int>(layout_.nodes.size()); }
  int NodeAt(int x, int y) const { return ::NodeAt(layout_, x, y); }

  // Everything the page needs to mark a node and its subtree, or to write
  // its value beside it.
  val Node(int index) const {
    if (!Valid(index)) return val::null();
    val node = val::object();
    const LaidOutNode& laidOut = layout_.nodes[index];
    const TBinBaum& tree = *laidOut.node;
    node.set("text", Utf8(tree.NodeText()));
    node.set("left", laidOut.cell.left);
    node.set("top", laidOut.cell.top);
    node.set("width", laidOut.cell.width);
    node.set("height", laidOut.cell.height);
    node.set("parent", laidOut.parent);
    node.set("subtreeEnd", laidOut.subtreeEnd);
    val edge = val::array();
    edge.call<void>("push", laidOut.edge.from.x, laidOut.edge.from.y, laidOut.edge.to.x,
                    laidOut.edge.to.y);
    node.set("edge", edge);
    // Operators carry a value worth showing; a leaf's is its own digit.
    const bool isOperator = OperatorChars.Contains(AsZelkor(tree).Value) ||
                            !::IsEmpty(GetLeft(tree)) || !::IsEmpty(GetRight(tree));
    node.set("isOperator", isOperator);
    const SubtermValue& value = values_[index];
    node.set("valueLabel", NumberText(value.value) + (value.overflowed ? "!" : ""));
    node.set("overflowed", value.overflowed);
    node.set("leftChild", ChildIndex(index, GetLeft(tree)));
    node.set("rightChild", ChildIndex(index, GetRight(tree)));
    return node;
  }

  // The subterm in the three notations and its value, for the tooltip.
  std::string Tooltip(int index) const {
    return Valid(index) ? SubtermTooltip(layout_.nodes[index].node) : std::string();
  }

 private:
  void SetTree(std::unique_ptr<TBinBaum> tree) {
    layout_ = TreeLayout();
    tree_ = std::move(tree);
    values_ = ValuesInPreorder(tree_.get());
  }

  bool Valid(int index) const {
    // The values belong to the tree, the layout to its last drawing: both
    // must know the node.
    return index >= 0 && index < NodeCount() && index < static_cast<int>(values_.size());
  }

  int ChildIndex(int index, const TBinBaum* child) const {
    if (::IsEmpty(child)) return NoNode;
    for (int i = index + 1; i < layout_.nodes[index].subtreeEnd; ++i) {
      if (layout_.nodes[i].node == child) return i;
    }
    return NoNode;
  }

  std::unique_ptr<TBinBaum> tree_;
  std::vector<SubtermValue> values_;
  TreeLayout layout_;
};

// What the code page makes of a typed text, as the readers get it, shown
// back in UTF-8.
std::string AsTyped(const std::string& utf8) { return Utf8(TermTextFromUtf8(utf8)); }

}  // namespace

EMSCRIPTEN_BINDINGS(zelkor) {
  emscripten::enum_<Notation>("Notation")
      .value("Preorder", Notation::Preorder)
      .value("Inorder", Notation::Inorder)
      .value("Postorder", Notation::Postorder);
  emscripten::class_<TWebSession>("Session")
      .constructor<>()
      .function("read", &TWebSession::Read)
      .function("clear", &TWebSession::Clear)
      .function("isEmpty", &TWebSession::IsEmpty)
      .function("preorderText", &TWebSession::PreorderText)
      .function("inorderText", &TWebSession::InorderText)
      .function("postorderText", &TWebSession::PostorderText)
      .function("valueText", &TWebSession::ValueText)
      .function("draw", &TWebSession::Draw)
      .function("layOut", &TWebSession::LayOut)
      .function("svg", &TWebSession::Svg)
      .function("nodeCount", &TWebSession::NodeCount)
      .function("nodeAt", &TWebSession::NodeAt)
      .function("node", &TWebSession::Node)
      .function("tooltip", &TWebSession::Tooltip);
  emscripten::function("asTyped", &AsTyped);
}
