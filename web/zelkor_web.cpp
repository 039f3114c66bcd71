// The page's way into the core: the readers, writers, evaluator, DrawTree and
// its layout, the subterm values and the steps of a reading, compiled
// unchanged, behind one object that holds the current tree, and the Aufgaben
// behind two functions. Texts cross the border as UTF-8 and are converted
// here through code page 1252, so that the page computes nothing of its own.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/page_link.h"
#include "drawing/paint_box.h"
#include "drawing/sheet_layout.h"
#include "drawing/tree_drawing.h"
#include "drawing/tree_layout.h"
#include "drawing/window_look.h"
#include "drawing/zoom.h"
#include "model/catalogue.h"
#include "model/code_page_1252.h"
#include "model/decimal_text.h"
#include "model/term_text.h"
#include "model/term_tree.h"
#include "notation/infix_text.h"
#include "notation/notation.h"
#include "notation/readable_characters.h"
#include "notation/spoken_node.h"
#include "notation/subterm_values.h"
#include "notation/term_evaluator.h"
#include "notation/term_writers.h"
#include "practice/answer_check.h"
#include "practice/answer_text.h"
#include "practice/exercise.h"
#include "practice/order_mistake.h"
#include "practice/practice_feedback.h"
#include "steps/reading_notice.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "steps/tree_with_place.h"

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
// so that the file shows exactly the canvas's layout. `colours` has the
// background, text and lines colours as CSS colour strings.
class TSvgPaintBox : public TPaintBox {
 public:
  TSvgPaintBox(int width, int height, val metrics, const val& colours)
      : width_(width),
        height_(height),
        metrics_(std::move(metrics)),
        background_(EscapedForXml(colours["background"].as<std::string>())),
        text_(EscapedForXml(colours["text"].as<std::string>())),
        lines_(EscapedForXml(colours["lines"].as<std::string>())),
        fontSize_(metrics_["size"].isNumber() ? metrics_["size"].as<int>() : 13) {}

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
    AddLine(penX_, penY_, x, y, lines_, 1);
    MoveTo(x, y);
  }

  // What the page paints over the tree, in the drawing's coordinates: an
  // array of {kind: "rect", left, top, width, height, colour}, {kind: "line",
  // fromX, fromY, toX, toY, colour, width} and {kind: "text", left, baseline,
  // text, colour, size}, drawn in that order after the tree.
  void PaintOver(const val& shapes) {
    const int count = shapes["length"].as<int>();
    for (int i = 0; i < count; ++i) {
      const val shape = shapes[i];
      const std::string kind = shape["kind"].as<std::string>();
      const std::string colour = EscapedForXml(shape["colour"].as<std::string>());
      const auto number = [&shape](const char* name) { return shape[name].as<int>(); };
      if (kind == "rect") {
        AddRect(number("left"), number("top"), number("width"), number("height"), colour);
      } else if (kind == "line") {
        AddLine(number("fromX"), number("fromY"), number("toX"), number("toY"), colour,
                number("width"));
      } else if (kind == "text") {
        body_ += "<text x=\"" + std::to_string(number("left")) + "\" y=\"" +
                 std::to_string(number("baseline")) + "\" font-size=\"" +
                 std::to_string(number("size")) + "px\" fill=\"" + colour + "\">" +
                 EscapedForXml(shape["text"].as<std::string>()) + "</text>\n";
      }
    }
  }

  std::string Document() const {
    const std::string w = std::to_string(width_);
    const std::string h = std::to_string(height_);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
           w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w + " " + h +
           "\">\n"
           "<title>Zelkor</title>\n"
           "<g font-family=\"'Liberation Sans', " +
           WindowFontFamily + ", sans-serif\" font-size=\"" + std::to_string(fontSize_) +
           "px\" fill=\"" + text_ +
           "\" stroke=\"none\" stroke-linecap=\"square\" shape-rendering=\"crispEdges\">\n" +
           body_ + "</g>\n</svg>\n";
  }

 private:
  static std::string Half(int value) { return std::to_string(value) + ".5"; }

  void AddRect(int x, int y, int width, int height) { AddRect(x, y, width, height, background_); }
  void AddRect(int x, int y, int width, int height, const std::string& fill) {
    body_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
             std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" + fill +
             "\"/>\n";
  }
  // Its own stroke: the group around the picture strokes nothing, so that
  // texts and cells have no outline. Half a pixel in, so that a line one
  // pixel wide covers whole pixels.
  void AddLine(int fromX, int fromY, int toX, int toY, const std::string& stroke, int width) {
    const bool odd = width % 2 != 0;
    const auto at = [odd](int value) { return odd ? Half(value) : std::to_string(value); };
    body_ += "<line x1=\"" + at(fromX) + "\" y1=\"" + at(fromY) + "\" x2=\"" + at(toX) +
             "\" y2=\"" + at(toY) + "\" stroke=\"" + stroke + "\"";
    if (width != 1) body_ += " stroke-width=\"" + std::to_string(width) + "\"";
    body_ += "/>\n";
  }

  int width_;
  int height_;
  val metrics_;
  std::string background_;
  std::string text_;
  std::string lines_;
  int fontSize_;
  std::string body_;
  int penX_ = 0;
  int penY_ = 0;
};

// The sheet's text measures from the page: `measures` has dpi(),
// textWidth(font, text), lineSpacing(font), ascent(font), descent(font) and
// nodeTextHeight(pixelSize), the fonts named "text", "bold" and "title".
class TScriptSheetMeasures : public TSheetMeasures {
 public:
  explicit TScriptSheetMeasures(val measures) : measures_(std::move(measures)) {}

  double Dpi() const override { return measures_.call<double>("dpi"); }
  double TextWidth(TSheetFont font, std::string_view text) const override {
    return measures_.call<double>("textWidth", std::string(Name(font)), std::string(text));
  }
  double LineSpacing(TSheetFont font) const override {
    return measures_.call<double>("lineSpacing", std::string(Name(font)));
  }
  double Ascent(TSheetFont font) const override {
    return measures_.call<double>("ascent", std::string(Name(font)));
  }
  double Descent(TSheetFont font) const override {
    return measures_.call<double>("descent", std::string(Name(font)));
  }
  int NodeTextHeight(int pixelSize) const override {
    return measures_.call<int>("nodeTextHeight", pixelSize);
  }

  static const char* Name(TSheetFont font) {
    switch (font) {
      case TSheetFont::Bold:
        return "bold";
      case TSheetFont::Title:
        return "title";
      case TSheetFont::Text:
        break;
    }
    return "text";
  }

 private:
  val measures_;
};

// The pages as the page draws them: an array of pages, each an array of
// {kind: "text", x, y, font, text}, {kind: "line", x, y, toX, toY, width}
// and {kind: "tree", x, y, scale, width, height, nodeSize}, in the order
// drawn.
val SheetPagesForScript(const std::vector<TSheetPage>& pages) {
  val result = val::array();
  for (const TSheetPage& page : pages) {
    val items = val::array();
    for (const TSheetItem& item : page) {
      val shown = val::object();
      shown.set("x", item.x);
      shown.set("y", item.y);
      switch (item.kind) {
        case TSheetItem::Kind::Text:
          shown.set("kind", std::string("text"));
          shown.set("font", std::string(TScriptSheetMeasures::Name(item.font)));
          shown.set("text", item.text);
          break;
        case TSheetItem::Kind::Line:
          shown.set("kind", std::string("line"));
          shown.set("toX", item.toX);
          shown.set("toY", item.toY);
          shown.set("width", item.penWidth);
          break;
        case TSheetItem::Kind::Tree:
          shown.set("kind", std::string("tree"));
          shown.set("scale", item.scale);
          shown.set("width", item.boxWidth);
          shown.set("height", item.boxHeight);
          shown.set("nodeSize", item.nodePixelSize);
          break;
      }
      items.call<void>("push", shown);
    }
    result.call<void>("push", items);
  }
  return result;
}

// Where the preorder reader will put its next character: a node of its own
// in the drawn tree under construction, so that DrawTree lays the place out
// by the same rules as the nodes around it.
class TPlaceNode : public TBinBaum {
 public:
  // As wide as an operand, so the mark has an operand's room.
  TermText NodeText() const override { return TermText("0"); }
};

// Draws through `target` like TScriptPaintBox, but the text of the node
// with the preorder index `place` goes to the target's markPlace instead of
// textOut: the page marks the place, it writes no character there.
class TPlaceMarkingPaintBox : public TScriptPaintBox {
 public:
  TPlaceMarkingPaintBox(val target, int place)
      : TScriptPaintBox(target), target_(std::move(target)), place_(place) {}

  void TextOut(int x, int y, const TermText& text) override {
    // DrawTree writes the texts in preorder.
    if (texts_++ == place_) {
      target_.call<void>("markPlace", x, y, TextWidth(text), TextHeight(text));
    } else {
      TScriptPaintBox::TextOut(x, y, text);
    }
  }

 private:
  val target_;
  int place_;
  int texts_ = 0;
};

// The steps of the last reading, for the page's "Schritt für Schritt": the
// core's step model and its JSON form; the trees of a step's state are
// copied out so that the page draws them with DrawTree.
class TWebSteps {
 public:
  TWebSteps(Notation notation, const TermText& text) : steps_(ReadSteps(notation, text)) {}

  int Count() const { return static_cast<int>(steps_.Count()); }
  Notation TextNotation() const { return steps_.TextNotation(); }
  // The text one readable glyph a character, so that each can be marked.
  val Characters() const {
    val characters = val::array();
    for (const char c : steps_.Text())
      characters.call<void>("push", ReadableCharacter(static_cast<unsigned char>(c)));
    return characters;
  }
  // How many characters were read before `step`: the first so many.
  int ReadBefore(int step) const { return static_cast<int>(steps_.ReadBefore(Index(step))); }
  // The step as the core writes it: taken, position, sentence, the state.
  std::string Json(int step) const { return StepJson(steps_, Index(step)); }

  // The state after `step` as groups of trees to draw, each {label, trees,
  // heights, innermost}; a tree is an index for DrawState. The last step has the
  // result, the unread rest and the discarded trees instead.
  val State(int step) {
    trees_.clear();
    place_ = -1;
    val groups = val::array();
    const std::size_t index = Index(step);
    if (index + 1 == steps_.Count()) {
      AddGroup(groups, zelkor::Translate("Seite.Schritte", "Ergebnis"), {steps_.Result()});
      if (!steps_.Discarded().empty()) {
        AddGroup(groups, zelkor::Translate("Seite.Schritte", "Nicht im Ergebnis"),
                 steps_.Discarded());
      }
      return groups;
    }
    switch (steps_.TextNotation()) {
      case Notation::Preorder:
        AddPreorderTree(groups, index);
        break;
      case Notation::Postorder:
        AddGroup(groups, zelkor::Translate("Seite.Schritte", "Stapel"), steps_.Stack(index));
        break;
      case Notation::Inorder: {
        const std::vector<StepLevel> levels = steps_.Levels(index);
        for (std::size_t i = 0; i < levels.size(); ++i) {
          const std::string level = LevelCaption(i, levels.size());
          const bool innermost = i + 1 == levels.size();
          AddGroup(groups,
                   zelkor::Fill(zelkor::Translate("Seite.Schritte", "%1: Operanden"), {level}),
                   levels[i].operands, innermost);
          AddGroup(groups,
                   zelkor::Fill(zelkor::Translate("Seite.Schritte", "%1: Operatoren"), {level}),
                   levels[i].operators, innermost);
        }
        break;
      }
    }
    return groups;
  }

  // The state after `step` in one line, as a screen reader says it.
  std::string StateName(int step) const { return StepStateName(steps_, Index(step)); }

  // What the reader left unread, readable; empty when it read everything.
  std::string Unread() const { return ReadableText(steps_.Unread()); }

  void DrawState(int tree, val paintBox) const {
    if (tree < 0 || tree >= static_cast<int>(trees_.size())) return;
    if (tree == 0 && place_ >= 0) {
      TPlaceMarkingPaintBox box(std::move(paintBox), place_);
      DrawTree(trees_[0].get(), box);
    } else {
      TScriptPaintBox box(std::move(paintBox));
      DrawTree(trees_[tree].get(), box);
    }
  }

 private:
  std::size_t Index(int step) const {
    if (step < 0) return 0;
    return std::min(static_cast<std::size_t>(step), steps_.Count() - 1);
  }

  void AddGroup(val& groups, const std::string& label, const std::vector<StepTree>& trees,
                bool innermost = false) {
    val indices = val::array();
    val heights = val::array();
    for (const StepTree& tree : trees) {
      indices.call<void>("push", static_cast<int>(trees_.size()));
      trees_.push_back(ToTree(tree));
      heights.call<void>("push", TreeHeight(trees_.back().get()));
    }
    val group = val::object();
    group.set("label", label);
    group.set("trees", indices);
    group.set("heights", heights);
    group.set("innermost", innermost);
    groups.call<void>("push", group);
  }

  void AddPreorderTree(val& groups, std::size_t step) {
    // As wide as an operand, so the mark has an operand's room.
    TreeWithPlace built = PreorderTreeWithPlace(steps_, step, TermText("0"));
    place_ = built.place;
    trees_.push_back(std::move(built.tree));
    val indices = val::array();
    indices.call<void>("push", 0);
    val heights = val::array();
    heights.call<void>("push", TreeHeight(trees_.back().get()));
    val group = val::object();
    group.set("label", std::string(zelkor::Translate("Seite.Schritte", "Baum")));
    group.set("trees", indices);
    group.set("heights", heights);
    group.set("innermost", false);
    groups.call<void>("push", group);
  }

  ReadingSteps steps_;
  std::vector<std::unique_ptr<TBinBaum>> trees_;
  // The preorder index of the place in trees_[0], or -1.
  int place_ = -1;
};

// The page's current tree and the commands on it, as the desktop window has
// them, and what pointing at the drawn tree needs: its layout as last drawn
// and the value of every subterm.
class TWebSession {
 public:
  // Replaces the current tree with what the notation's reader makes of the
  // typed text.
  void Read(Notation notation, const std::string& utf8) {
    const TermText text = TermTextFromUtf8(utf8);
    TermText consumed = text;
    SetTree(ReaderOf(notation)(consumed));
    reading_ = Reading{notation, text};
  }
  void Clear() {
    SetTree(nullptr);
    reading_.reset();
  }

  // What the last read command left out, as the desktop's notice says it:
  // its lines, none for a well-formed term. Written when asked for, so that
  // it is in the language of the moment.
  val Notice() const {
    val lines = val::array();
    if (!reading_) return lines;
    for (const std::string& line : ReadingNotice(ReadSteps(reading_->notation, reading_->text)))
      lines.call<void>("push", line);
    return lines;
  }

  // The last confirmed read command, step by step; none after "Neu".
  bool HasReading() const { return reading_.has_value(); }
  TWebSteps Steps() const {
    return reading_ ? TWebSteps(reading_->notation, reading_->text)
                    : TWebSteps(Notation::Preorder, TermText());
  }
  bool IsEmpty() const { return ::IsEmpty(tree_.get()); }

  std::string PreorderText() const { return Utf8(::PreorderText(tree_.get())); }
  std::string InorderText() const { return Utf8(::InorderText(tree_.get())); }
  std::string PostorderText() const { return Utf8(::PostorderText(tree_.get())); }
  // With the parentheses it needs, whole: it can be longer than a term.
  std::string InfixText() const { return ToUtf8(::InfixText(tree_.get())); }
  // The value as the desktop shows it: decimal, a leading '-', no grouping.
  std::string ValueText() const { return DecimalText(Evaluate(tree_.get())); }

  void Draw(val paintBox) const {
    TScriptPaintBox box(std::move(paintBox));
    DrawTree(tree_.get(), box);
  }

  // Draw on the shown paint box, keeping where it puts the nodes (for NodeAt
  // and Node) from the same walk: each text is measured once, not once to
  // draw and once more to lay out.
  void DrawShown(val paintBox) {
    TScriptPaintBox box(std::move(paintBox));
    DrawTree(tree_.get(), box, TreeArrangement::Halving, layout_);
  }

  // Where Draw on the same paint box puts the nodes, kept for NodeAt and
  // Node. Apart from Draw, so that a drawing makes exactly DrawTree's calls.
  void LayOut(val paintBox) {
    const TScriptPaintBox box(std::move(paintBox));
    layout_ = LayOutTree(tree_.get(), box);
  }

  // The tree as DrawTree draws it on a surface of the given size, in
  // `colours`, with `overlay` painted over it (see TSvgPaintBox::PaintOver).
  std::string Svg(int width, int height, val metrics, val colours, val overlay) const {
    TSvgPaintBox box(width, height, std::move(metrics), colours);
    DrawTree(tree_.get(), box);
    box.PaintOver(overlay);
    return box.Document();
  }

  // The sheet the desktop prints of its tree, laid out by the core with the
  // page's text measures: `options` has answers ("filled" for the solution
  // sheet, "blank" for the worksheet), title, date (written out) and the
  // page's width and height between its margins.
  val Sheet(val options, val measures) const {
    const TScriptSheetMeasures sheetMeasures(std::move(measures));
    TSheetLayoutOptions layout;
    layout.answers = options["answers"].as<std::string>() == "blank" ? TSheetAnswers::Blank
                                                                     : TSheetAnswers::Filled;
    layout.title = options["title"].as<std::string>();
    layout.date = options["date"].as<std::string>();
    layout.pageWidth = options["width"].as<double>();
    layout.pageHeight = options["height"].as<double>();
    const TSheetExercise exercise{
        TreeHeight(tree_.get()),
        {Utf8(::PreorderText(tree_.get())), ToUtf8(::InfixText(tree_.get())),
         Utf8(::PostorderText(tree_.get())), ValueText()}};
    return SheetPagesForScript(LayOutSheets(sheetMeasures, {&exercise, 1}, layout));
  }

  // The nodes of the last drawing, in preorder; -1 (NoNode) stands for none.
  int NodeCount() const { return static_cast<int>(layout_.nodes.size()); }
  int NodeAt(int x, int y) const { return ::NodeAt(layout_, x, y); }
  // The node a key's move goes to from node `index` (NoNode: none chosen).
  int Neighbour(int index, TreeMove move) const { return NeighbourNode(layout_, index, move); }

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
    node.set("depth", laidOut.depth);
    node.set("subtreeEnd", laidOut.subtreeEnd);
    val edge = val::array();
    edge.call<void>("push", laidOut.edge.from.x, laidOut.edge.from.y, laidOut.edge.to.x,
                    laidOut.edge.to.y);
    node.set("edge", edge);
    // Operators carry a value worth showing; a leaf's is its own digit.
    node.set("isOperator", HasValueLabel(tree));
    const SubtermValue& value = values_[index];
    node.set("valueLabel", ValueLabel(value));
    node.set("overflowed", value.overflowed);
    node.set("dividesByZero", value.dividesByZero);
    node.set("leftChild", laidOut.leftChild);
    node.set("rightChild", laidOut.rightChild);
    val children = val::array();
    for (const int child : ChildNodes(layout_, index)) children.call<void>("push", child);
    node.set("children", children);
    // What assistive technology says of the node, the desktop's words.
    node.set("name", SpokenNodeName(tree));
    node.set("description", SpokenSubterm(laidOut.node));
    return node;
  }

  // The whole tree in one line, for the picture's text alternative.
  std::string SpokenTree() const { return ::SpokenTree(tree_.get()); }

  // The subterm in the three notations and its value, for the tooltip.
  std::string Tooltip(int index) const {
    return Valid(index) ? SubtermTooltip(layout_.nodes[index].node) : std::string();
  }
  // The same for the clipboard, with the hyphen-minus.
  std::string CopyText(int index) const {
    return Valid(index) ? SubtermCopyText(layout_.nodes[index].node) : std::string();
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

  struct Reading {
    Notation notation;
    TermText text;
  };

  std::unique_ptr<TBinBaum> tree_;
  std::optional<Reading> reading_;
  std::vector<SubtermValue> values_;
  TreeLayout layout_;
};

// The Aufgaben, exactly as the command line gives them: the series of a
// code as JSON Lines, and the check of an answer as its lines. An unknown
// code, or a count or number outside 1 to 1000, gives the empty text.
std::string ExerciseLines(const std::string& code, int count) {
  const auto series = ParseCode(code);
  if (!series || count < 1 || count > MostExercises) return {};
  std::string lines;
  for (const Exercise& exercise : MakeSeries(*series, count))
    lines += ExerciseJson(exercise) + '\n';
  return lines;
}

std::string CheckExerciseAnswer(const std::string& code, int number, const std::string& answer) {
  const auto series = ParseCode(code);
  if (!series || number < 1 || number > MostExercises) return {};
  return AnswerCheckText(CheckAnswer(MakeExercise(*series, number), answer));
}

// The zoom rule of drawing/zoom.h, for the page's canvas: for an area of
// whole CSS pixels and a chosen level, the level it is shown at, its factor,
// the surface and whether one more step in or out is possible, and the
// level one step in goes to (-1: none). `scrollBar` is the room a scroll
// bar takes; `ios` takes the cap of iOS's canvases.
val ZoomState(int areaWidth, int areaHeight, int scrollBar, int level, double devicePixelRatio,
              bool ios) {
  const ZoomArea zoom{{std::max(0, areaWidth), std::max(0, areaHeight)},
                      std::max(0, scrollBar),
                      {},
                      devicePixelRatio,
                      ios ? IosSurfaceCap : DefaultSurfaceCap};
  const int effective = EffectiveZoomLevel(zoom, level);
  const SurfaceSize surface = ZoomedSurface(zoom, effective);
  val state = val::object();
  state.set("level", effective);
  state.set("factor", ZoomFactor(zoom, effective));
  state.set("width", surface.width);
  state.set("height", surface.height);
  state.set("widerLevel", WiderZoomLevel(zoom, effective));
  state.set("canZoomIn", WiderZoomLevel(zoom, effective) >= 0);
  state.set("canZoomOut", effective > 0);
  return state;
}

// The page's state as the fragment of its address (drawing/page_link.h):
// `notation` is -1 before any term is read, `term` the text as typed,
// `step` -1 while the step window is closed.
std::string LinkFragment(int notation, const std::string& term, int step, bool values,
                         int zoomLevel, const std::string& exercises) {
  PageLink link;
  if (notation >= 0 && notation <= 2) {
    link.notation = static_cast<Notation>(notation);
    link.term = TermTextFromUtf8(term);
    if (step >= 0) link.step = step;
  }
  link.values = values;
  link.zoomLevel = zoomLevel;
  link.exercises = exercises;
  return PageLinkFragment(link);
}

// The state a fragment describes, as {notation, term, step, values,
// zoomLevel, exercises} with the same conventions; null when it is
// malformed.
val ReadLinkFragment(const std::string& fragment) {
  const std::optional<PageLink> link = ReadPageLinkFragment(fragment);
  if (!link) return val::null();
  val state = val::object();
  state.set("notation", link->notation ? static_cast<int>(*link->notation) : -1);
  state.set("term", ToUtf8(link->term.View()));
  state.set("step", link->step.value_or(-1));
  state.set("values", link->values);
  state.set("zoomLevel", link->zoomLevel);
  state.set("exercises", link->exercises);
  return state;
}

// What the practice panel needs beyond the task, computed here as on the
// desktop: for a task, the rule of its order and the nodes in the order
// asked (by their place in preorder); for an answer, its check as JSON.
// An unknown code or number gives the empty text.
std::string PracticeTask(const std::string& code, int number) {
  const auto series = ParseCode(code);
  if (!series || number < 1 || number > MostExercises) return {};
  return PracticeTaskJson(MakeExercise(*series, number));
}

std::string PracticeCheck(const std::string& code, int number, const std::string& answer) {
  const auto series = ParseCode(code);
  if (!series || number < 1 || number > MostExercises) return {};
  const Exercise exercise = MakeExercise(*series, number);
  return AnswerCheckJson(exercise, CheckAnswer(exercise, answer));
}

// A tree of the practice pane, the task's or the one a wrong answer makes,
// drawn as the desktop pane draws it: every leaf a column of its own, so
// that in the pane's narrow room no node hides another and each can be
// clicked. The layout of the last drawing is kept for hits, marks and keys.
class TPracticeTree {
 public:
  // The tree of task `number` of the series `code`; false, and no tree, for
  // an unknown code or number.
  bool ShowTask(const std::string& code, int number) {
    Clear();
    const auto series = ParseCode(code);
    if (!series || number < 1 || number > MostExercises) return false;
    exercise_ = MakeExercise(*series, number);
    tree_ = exercise_->tree.get();
    return true;
  }

  // The tree `answer` makes of task `number`, when the check reads it as a
  // term of another tree; false, and no tree, when it makes none.
  bool ShowAnswer(const std::string& code, int number, const std::string& answer) {
    Clear();
    const auto series = ParseCode(code);
    if (!series || number < 1 || number > MostExercises) return false;
    AnswerCheck check = CheckAnswer(MakeExercise(*series, number), answer);
    if (!check.answerTree || !check.answerTree->tree) return false;
    answer_ = std::move(check.answerTree->tree);
    tree_ = answer_.get();
    return true;
  }

  void Clear() {
    layout_ = TreeLayout();
    tree_ = nullptr;
    answer_.reset();
    exercise_.reset();
  }

  void Draw(val paintBox) {
    TScriptPaintBox box(std::move(paintBox));
    DrawTree(tree_, box, TreeArrangement::Compact, layout_);
  }

  int NodeCount() const { return static_cast<int>(layout_.nodes.size()); }
  int NodeAt(int x, int y) const { return ::NodeAt(layout_, x, y); }

  // Where the last drawing put node `index` (preorder) and the area that
  // hits it, for the marks drawn over it.
  val Node(int index) const {
    if (index < 0 || index >= NodeCount()) return val::null();
    const LaidOutNode& laidOut = layout_.nodes[index];
    val node = val::object();
    node.set("text", Utf8(laidOut.node->NodeText()));
    node.set("left", laidOut.cell.left);
    node.set("top", laidOut.cell.top);
    node.set("width", laidOut.cell.width);
    node.set("height", laidOut.cell.height);
    const TextCell hit = HitArea(laidOut.cell);
    val area = val::object();
    area.set("left", hit.left);
    area.set("top", hit.top);
    area.set("width", hit.width);
    area.set("height", hit.height);
    node.set("hit", area);
    node.set("parent", laidOut.parent);
    node.set("leftChild", laidOut.leftChild);
    node.set("rightChild", laidOut.rightChild);
    node.set("subtreeEnd", laidOut.subtreeEnd);
    node.set("name", SpokenNodeName(*laidOut.node));
    return node;
  }

  // The node a key's move goes to from node `index`, as the desktop pane's
  // keys go.
  int Neighbour(int index, TreeMove move) const { return NeighbourNode(layout_, index, move); }

  std::string SpokenTree() const { return ::SpokenTree(tree_); }

 private:
  std::optional<Exercise> exercise_;
  std::unique_ptr<TBinBaum> answer_;
  const TBinBaum* tree_ = nullptr;
  TreeLayout layout_;
};

// A reihenfolge task's wrong click: after the first `named` nodes of the
// order asked, node `node` (preorder) was clicked instead of the next. The
// sentences of the order check on what was named so far and the wrong
// node's character, as the desktop pane writes them under the rule.
val PracticeWrongNode(const std::string& code, int number, int named, int node) {
  val sentences = val::array();
  const auto series = ParseCode(code);
  if (!series || number < 1 || number > MostExercises) return sentences;
  const Exercise exercise = MakeExercise(*series, number);
  const std::vector<int> order = AskedNodeOrder(exercise);
  std::vector<const TBinBaum*> nodes;
  const auto walk = [&nodes](const auto& self, const TBinBaum* at) -> void {
    if (!at) return;
    nodes.push_back(at);
    self(self, GetLeft(*at));
    self(self, GetRight(*at));
  };
  walk(walk, exercise.tree.get());
  if (node < 0 || node >= static_cast<int>(nodes.size()) || named < 0 ||
      named >= static_cast<int>(order.size()))
    return sentences;
  std::u32string characters;
  for (int k = 0; k < named; ++k)
    characters += AnswerCharacters(std::string(nodes[order[k]]->NodeText().View()));
  characters += AnswerCharacters(std::string(nodes[node]->NodeText().View()));
  if (const std::optional<OrderMistake> mistake =
          FindOrderMistake(exercise.tree.get(), AskedNotation(exercise.asked), characters)) {
    for (const std::string& sentence : mistake->sentences) sentences.call<void>("push", sentence);
  }
  return sentences;
}

// "Schritt für Schritt" from a task: the reading of the task's term in its
// notation, as the desktop pane hands it to the step window.
TWebSteps PracticeSteps(const std::string& code, int number) {
  const auto series = ParseCode(code);
  if (!series || number < 1 || number > MostExercises) return TWebSteps(Notation::Preorder, {});
  const Exercise exercise = MakeExercise(*series, number);
  return TWebSteps(exercise.notation,
                   TermText(NotationText(exercise.tree.get(), exercise.notation)));
}

// An answer as the checker reads it, one character an element: without its
// whitespace, which the wrong place is counted over.
val AnswerCharacterList(const std::string& answer) {
  val characters = val::array();
  for (const char32_t character : AnswerCharacters(answer))
    characters.call<void>("push", Utf8Of(std::u32string(1, character)));
  return characters;
}

// A new series' code for the pane's "Neue Aufgaben": `kind` 0 to 3 names a
// kind, anything else mixes them; the page draws the two halves of the
// entropy from crypto.getRandomValues.
std::string NewExerciseCode(int level, int kind, std::uint32_t high, std::uint32_t low) {
  std::optional<ExerciseKind> chosen;
  if (kind >= 0 && kind < 4) chosen = static_cast<ExerciseKind>(kind);
  const int clamped = std::clamp(level, LowestLevel, HighestLevel);
  return CodeText(NewCode(clamped, chosen, (std::uint64_t{high} << 32) | low));
}

// The language of every text the core writes from now on: "en" English,
// anything else German, as the page's own texts.
void SetPageLanguage(const std::string& code) {
  zelkor::SetLanguage(code == "en" ? zelkor::Language::English : zelkor::Language::German);
}

}  // namespace

EMSCRIPTEN_BINDINGS(zelkor) {
  // The window's look, which the page's paint box draws in too.
  emscripten::constant("treeFontPixels", TreeFontPixels);
  emscripten::function("setLanguage", &SetPageLanguage);
  emscripten::function("newExerciseCode", &NewExerciseCode);
  emscripten::function("practiceTask", &PracticeTask);
  emscripten::function("practiceCheck", &PracticeCheck);
  emscripten::function("practiceWrongNode", &PracticeWrongNode);
  emscripten::function("practiceSteps", &PracticeSteps);
  emscripten::function("answerCharacters", &AnswerCharacterList);
  emscripten::function("exercises", &ExerciseLines);
  emscripten::function("checkAnswer", &CheckExerciseAnswer);
  emscripten::function("linkFragment", &LinkFragment);
  emscripten::function("readLinkFragment", &ReadLinkFragment);
  emscripten::function("zoomState", &ZoomState);
  emscripten::class_<ZoomWheel>("ZoomWheel").constructor<double>().function("add", &ZoomWheel::Add);
  emscripten::enum_<Notation>("Notation")
      .value("Preorder", Notation::Preorder)
      .value("Inorder", Notation::Inorder)
      .value("Postorder", Notation::Postorder);
  emscripten::enum_<TreeMove>("TreeMove")
      .value("Root", TreeMove::Root)
      .value("Parent", TreeMove::Parent)
      .value("LeftChild", TreeMove::LeftChild)
      .value("RightChild", TreeMove::RightChild)
      .value("FirstChild", TreeMove::FirstChild)
      .value("InorderPrevious", TreeMove::InorderPrevious)
      .value("InorderNext", TreeMove::InorderNext);
  emscripten::class_<TWebSession>("Session")
      .constructor<>()
      .function("read", &TWebSession::Read)
      .function("clear", &TWebSession::Clear)
      .function("isEmpty", &TWebSession::IsEmpty)
      .function("preorderText", &TWebSession::PreorderText)
      .function("inorderText", &TWebSession::InorderText)
      .function("postorderText", &TWebSession::PostorderText)
      .function("infixText", &TWebSession::InfixText)
      .function("valueText", &TWebSession::ValueText)
      .function("draw", &TWebSession::Draw)
      .function("drawShown", &TWebSession::DrawShown)
      .function("layOut", &TWebSession::LayOut)
      .function("svg", &TWebSession::Svg)
      .function("sheet", &TWebSession::Sheet)
      .function("nodeCount", &TWebSession::NodeCount)
      .function("nodeAt", &TWebSession::NodeAt)
      .function("neighbour", &TWebSession::Neighbour)
      .function("node", &TWebSession::Node)
      .function("tooltip", &TWebSession::Tooltip)
      .function("copyText", &TWebSession::CopyText)
      .function("notice", &TWebSession::Notice)
      .function("spokenTree", &TWebSession::SpokenTree)
      .function("hasReading", &TWebSession::HasReading)
      .function("steps", &TWebSession::Steps);
  emscripten::class_<TPracticeTree>("PracticeTree")
      .constructor<>()
      .function("showTask", &TPracticeTree::ShowTask)
      .function("showAnswer", &TPracticeTree::ShowAnswer)
      .function("clear", &TPracticeTree::Clear)
      .function("draw", &TPracticeTree::Draw)
      .function("nodeCount", &TPracticeTree::NodeCount)
      .function("nodeAt", &TPracticeTree::NodeAt)
      .function("node", &TPracticeTree::Node)
      .function("neighbour", &TPracticeTree::Neighbour)
      .function("spokenTree", &TPracticeTree::SpokenTree);
  emscripten::class_<TWebSteps>("Steps")
      .function("count", &TWebSteps::Count)
      .function("notation", &TWebSteps::TextNotation)
      .function("characters", &TWebSteps::Characters)
      .function("readBefore", &TWebSteps::ReadBefore)
      .function("json", &TWebSteps::Json)
      .function("state", &TWebSteps::State)
      .function("stateName", &TWebSteps::StateName)
      .function("unread", &TWebSteps::Unread)
      .function("drawState", &TWebSteps::DrawState);
}
