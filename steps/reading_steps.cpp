#include "steps/reading_steps.h"

#include <algorithm>

#include "model/catalogue.h"
#include "notation/inorder_reading.h"
#include "notation/postorder_reading.h"
#include "notation/preorder_reading.h"
#include "notation/readable_characters.h"

namespace {

std::unique_ptr<TBinBaum> CopyTree(StepTree tree) {
  if (tree.IsEmpty()) return nullptr;
  auto node = std::make_unique<TZelkor>(tree.Character());
  SetLeft(*node, CopyTree(tree.Left()));
  SetRight(*node, CopyTree(tree.Right()));
  return node;
}

}  // namespace

std::unique_ptr<TBinBaum> ToTree(StepTree tree) { return CopyTree(tree); }

namespace zelkor_notation {

using zelkor::Fill;
using zelkor::Translate;

// Keeps the model's copy of the reader's state in step with the reader's
// events, and writes down each step: what was taken, the sentence, the state.
// It decides nothing about the reading; it only records what it is told.
class StepRecorder {
 public:
  explicit StepRecorder(ReadingSteps& steps) : steps_(steps) {
    // Room for what a text of this length can need at most, so that the
    // tables grow once: a character makes at most two nodes (an operator and
    // its reduced copy), three stack cells and four steps.
    const std::size_t length = steps_.text_.Length();
    steps_.nodes_.reserve(2 * length + 1);
    steps_.cells_.reserve(3 * length + 2);
    steps_.steps_.reserve(4 * length + 3);
    steps_.levels_.reserve(4 * length + 3);
    steps_.sentences_.reserve(100 * (length + 2));
    switch (steps_.notation_) {
      case Notation::Preorder:
        Say(Translate("Lesen",
                      "Der Preorder-Leser beginnt: das erste Zeichen wird die Wurzel des Baums."));
        break;
      case Notation::Postorder:
        Say(Translate("Lesen", "Der Postorder-Leser beginnt mit einem leeren Stapel."));
        break;
      case Notation::Inorder:
        Say(Translate("Lesen",
                      "Der Inorder-Leser beginnt mit leerem Operanden- und Operatorstapel."));
        OpenLevel();
        break;
    }
    EndStep(false);
  }

  // Preorder.
  void PreorderLeaf(unsigned char character) {
    SayFilled(Translate("Lesen", "%1 ist kein Operator: ein Blatt als %2."),
              {Quoted(character), PlaceName()});
    AddAtPlace(character);
    SubtermComplete();
    EndStep(true);
  }
  void PreorderOperator(unsigned char character) {
    SayFilled(Translate("Lesen",
                        "%1 ist ein Operator: ein Knoten als %2"
                        "; es folgen sein linker und sein rechter Operand."),
              {Quoted(character), PlaceName()});
    frames_.push_back({AddAtPlace(character), false});
    EndStep(true);
  }
  void PreorderMissing() {
    if (frames_.empty()) {
      Say(Translate("Lesen", "Der Text ist leer: der Baum bleibt leer."));
    } else {
      const char* const missing =
          frames_.back().right
              ? Translate("Lesen",
                          "Der Text ist zu Ende. Dem Operator %1 fehlt ein Operand: der "
                          "rechte Teilbaum bleibt leer.")
              : Translate("Lesen",
                          "Der Text ist zu Ende. Dem Operator %1 fehlt ein Operand: der "
                          "linke Teilbaum bleibt leer.");
      SayFilled(missing, {Quoted(steps_.nodes_[frames_.back().node].character)});
    }
    SubtermComplete();
    EndStep(false);
  }

  // Postorder.
  void PostorderOperand(unsigned char character) {
    stack_ = Push(stack_, AddNode(character));
    SayFilled(Translate("Lesen", "%1 ist ein Operand: sein Blatt kommt auf den Stapel."),
              {Quoted(character)});
    EndStep(true);
  }
  void PostorderOperator(unsigned char character, bool hadRight, bool hadLeft) {
    const StepNodeIndex right = hadRight ? Pop(stack_) : NoStepNode;
    const StepNodeIndex left = hadLeft ? Pop(stack_) : NoStepNode;
    stack_ = Push(stack_, AddNode(character, left, right));
    const std::string quoted = Quoted(character);
    const std::string kind =
        Fill(OperatorChars.Contains(character)
                 ? Translate("Lesen", "%1 ist ein Operator")
                 : Translate("Lesen", "%1 ist kein Operand, also ein Operator"),
             {quoted});
    if (!hadRight) {
      SayFilled(Translate("Lesen", "%1, aber der Stapel ist leer."), {kind});
      Say(" ");
      Say(MissingBoth(quoted));
    } else if (!hadLeft) {
      SayFilled(Translate("Lesen", "%1: er nimmt %2 als rechten Operanden vom Stapel."),
                {kind, TreeName(right, true)});
      Say(" ");
      Say(MissingLeft(quoted));
    } else {
      SayFilled(
          Translate("Lesen", "%1: er nimmt %2 als rechten und %3 als linken Operanden vom Stapel."),
          {kind, TreeName(right, true), TreeName(left, true)});
    }
    Say(" ");
    Say(Translate("Lesen", "Sein Baum kommt auf den Stapel."));
    EndStep(true);
  }

  // Inorder.
  void InorderOpen() {
    Say(Translate("Lesen",
                  "'(' öffnet eine Klammerebene: ihr Teilterm wird mit eigenem "
                  "Operanden- und Operatorstapel gelesen."));
    OpenLevel();
    EndStep(true);
  }
  void InorderEmptyLevel() {
    Level& level = ChangeInnermost();
    level.operands = Push(level.operands, NoStepNode);
    Say(closedLevels_.size() == 1
            ? Translate("Lesen", "Der Text ist leer: der leere Baum kommt auf den Operandenstapel.")
            : Translate("Lesen",
                        "Der Text ist zu Ende: der leere Baum kommt auf den "
                        "Operandenstapel der Ebene."));
    EndStep(false);
  }
  void InorderClose() {
    closedLevels_.back() = true;
    Say(closedLevels_.size() == 1
            ? Translate("Lesen", "')' steht auf der äußersten Ebene: hier endet das Lesen.")
            : Translate("Lesen", "')' schließt die Klammerebene."));
    EndStep(true);
  }
  void InorderOperand(unsigned char character) {
    Level& level = ChangeInnermost();
    level.operands = Push(level.operands, AddNode(character));
    SayFilled(Translate("Lesen", "%1 ist ein Operand: sein Blatt kommt auf den Operandenstapel."),
              {Quoted(character)});
    EndStep(true);
  }
  void InorderOperator(unsigned char character) {
    operator_ = character;
    operatorTaken_ = false;
  }
  void InorderOperatorWaits() {
    SayFilled(operatorTaken_ ? Translate("Lesen", "%1: zuerst wird auch %2 zusammengefasst.")
                             : Translate("Lesen", "%1: zuerst wird %2 zusammengefasst."),
              {Comparison(true), Quoted(TopOperator())});
    EndOperatorStep();
  }
  void InorderOperatorPushed() {
    SayFilled(Translate("Lesen", "%1: %2 kommt auf den Operatorstapel."),
              {Comparison(false), Quoted(operator_)});
    Level& level = ChangeInnermost();
    level.operators = Push(level.operators, AddNode(operator_));
    EndOperatorStep();
  }
  void InorderReduced(bool hadRight, bool hadLeft) {
    Level& level = ChangeInnermost();
    const unsigned char character = steps_.nodes_[Pop(level.operators)].character;
    const StepNodeIndex right = hadRight ? Pop(level.operands) : NoStepNode;
    const StepNodeIndex left = hadLeft ? Pop(level.operands) : NoStepNode;
    level.operands = Push(level.operands, AddNode(character, left, right));
    const std::string quoted = Quoted(character);
    if (!hadRight) {
      SayFilled(Translate("Lesen", "Zusammenfassen: %1"), {MissingBoth(quoted)});
    } else if (!hadLeft) {
      SayFilled(Translate("Lesen", "Zusammenfassen: %1 nimmt %2 als rechten Operanden."),
                {quoted, TreeName(right, true)});
      Say(" ");
      Say(MissingLeft(quoted));
    } else {
      SayFilled(Translate("Lesen",
                          "Zusammenfassen: %1 nimmt %2 als rechten und %3 als linken Operanden."),
                {quoted, TreeName(right, true), TreeName(left, true)});
    }
    EndStep(false);
  }
  void InorderLevelEnd(bool hadResult) {
    std::uint32_t operands = Innermost().operands;
    const std::size_t released = steps_.discarded_.size();
    levelResult_ = hadResult ? Pop(operands) : NoStepNode;
    Release(operands);
    levelReleased_.assign(steps_.discarded_.begin() + released, steps_.discarded_.end());
    std::sort(levelReleased_.begin(), levelReleased_.end());
    levelClosed_ = closedLevels_.back();
    closedLevels_.pop_back();
    level_ = steps_.levels_[level_].outer;
  }
  void InorderSubtermPushed() {
    Level& level = ChangeInnermost();
    level.operands = Push(level.operands, levelResult_);
    SayFilled(levelClosed_ ? Translate("Lesen",
                                       "Die Klammerebene ist fertig: ihr Ergebnis, %1, "
                                       "kommt auf den Operandenstapel der Ebene darüber.")
                           : Translate("Lesen",
                                       "Der Text endet ohne ')': die Klammerebene ist "
                                       "trotzdem fertig: ihr Ergebnis, %1, kommt auf den "
                                       "Operandenstapel der Ebene darüber."),
              {TreeName(levelResult_, false)});
    SayReleased(levelReleased_, true);
    EndStep(false);
  }

  // The reader has returned, leaving `unread` characters.
  void Finish(std::size_t unread) {
    if (steps_.notation_ == Notation::Postorder) {
      steps_.result_ = stack_ == ReadingSteps::NoCell ? NoStepNode : Pop(stack_);
      Release(stack_);
      stack_ = ReadingSteps::NoCell;
    } else if (steps_.notation_ == Notation::Inorder) {
      steps_.result_ = levelResult_;
    } else if (!steps_.nodes_.empty()) {
      steps_.result_ = 0;
    }
    steps_.unread_ = unread;
    std::sort(steps_.discarded_.begin(), steps_.discarded_.end());

    SayFilled(steps_.notation_ == Notation::Postorder && steps_.result_ != NoStepNode
                  ? Translate("Lesen",
                              "Das Lesen ist beendet: das Ergebnis ist %1, der Baum des "
                              "letzten Zeichens.")
                  : Translate("Lesen", "Das Lesen ist beendet: das Ergebnis ist %1."),
              {TreeName(steps_.result_, false)});
    if (unread > 0) {
      Say(" ");
      SayFilled(Translate("Lesen", "%1 bleibt ungelesen."), {QuotedText(steps_.Unread())});
    }
    SayReleased(steps_.discarded_, false);
    EndStep(false);
  }

 private:
  struct Frame {
    StepNodeIndex node;
    bool right;
  };
  using Level = ReadingSteps::LevelCell;

  // Every sentence is one pattern of the catalogue filled with its parts, so
  // that another language can put them in its own order; a filled text is
  // never a pattern again, since a quoted character may be a '%'.
  void Say(std::string_view words) { steps_.sentences_ += words; }
  void SayFilled(const char* pattern, std::initializer_list<std::string_view> parts) {
    zelkor::AppendFilled(steps_.sentences_, pattern, parts);
  }
  static std::string Quoted(unsigned char character) {
    std::string text = "'";
    AppendReadableCharacter(text, character);
    return text + "'";
  }
  static std::string QuotedText(std::string_view characters) {
    std::string text = "'";
    for (const char c : characters) AppendReadableCharacter(text, static_cast<unsigned char>(c));
    return text + "'";
  }

  // A tree by its root, in the nominative or the accusative.
  std::string TreeName(StepNodeIndex tree, bool accusative) const {
    if (tree == NoStepNode)
      return accusative ? Translate("Lesen", "den leeren Baum")
                        : Translate("Lesen", "der leere Baum");
    const StepNode& node = steps_.nodes_[tree];
    if (node.left == NoStepNode && node.right == NoStepNode) return Quoted(node.character);
    return Fill(accusative ? Translate("Lesen", "den Baum mit der Wurzel %1")
                           : Translate("Lesen", "der Baum mit der Wurzel %1"),
                {Quoted(node.character)});
  }

  static std::string MissingBoth(std::string_view quoted) {
    return Fill(
        Translate("Lesen", "Dem Operator %1 fehlen beide Operanden: beide Teilbäume bleiben leer."),
        {quoted});
  }
  static std::string MissingLeft(std::string_view quoted) {
    return Fill(
        Translate("Lesen", "Dem Operator %1 fehlt ein Operand: der linke Teilbaum bleibt leer."),
        {quoted});
  }

  // The trees that do not belong to a result: the level's in the inorder
  // reading, or the reading's own.
  void SayReleased(const std::vector<StepNodeIndex>& released, bool level) {
    if (released.empty()) return;
    Say(" ");
    if (released.size() > 3) {
      SayFilled(level ? Translate("Lesen", "Zu ihrem Ergebnis gehören %1 weitere Bäume nicht.")
                      : Translate("Lesen", "Zum Ergebnis gehören %1 weitere Bäume nicht."),
                {std::to_string(released.size())});
      return;
    }
    std::string list = TreeName(released[0], false);
    for (std::size_t i = 1; i < released.size(); ++i) {
      list = Fill(
          i + 1 == released.size() ? Translate("Lesen", "%1 und %2") : Translate("Lesen", "%1, %2"),
          {list, TreeName(released[i], false)});
    }
    const char* pattern = nullptr;
    if (released.size() == 1) {
      pattern = level ? Translate("Lesen", "Zu ihrem Ergebnis gehört %1 nicht.")
                      : Translate("Lesen", "Zum Ergebnis gehört %1 nicht.");
    } else {
      pattern = level ? Translate("Lesen", "Zu ihrem Ergebnis gehören %1 nicht.")
                      : Translate("Lesen", "Zum Ergebnis gehören %1 nicht.");
    }
    SayFilled(pattern, {list});
  }

  // The operator's comparison with the top of the operator stack, the first
  // half of its sentence.
  std::string Comparison(bool reduces) const {
    const Level& level = Innermost();
    const bool empty = level.operators == ReadingSteps::NoCell;
    const std::string quoted = Quoted(operator_);
    if (operatorTaken_) {
      if (empty) return Translate("Lesen", "Der Operatorstapel ist jetzt leer");
      return Fill(reduces ? Translate("Lesen",
                                      "%1 hat keine höhere Priorität als %2, das jetzt "
                                      "oben auf dem Operatorstapel liegt")
                          : Translate("Lesen",
                                      "%1 hat eine höhere Priorität als %2, das jetzt "
                                      "oben auf dem Operatorstapel liegt"),
                  {quoted, Quoted(TopOperator())});
    }
    const std::string priority =
        OperatorChars.Contains(operator_)
            ? Fill(Translate("Lesen", "%1 hat die Priorität %2"),
                   {quoted, std::to_string(zelkor_notation::Priority(operator_))})
            : Fill(Translate("Lesen",
                             "%1 ist weder Operand noch Klammer, also ein Operator mit "
                             "der Priorität 0"),
                   {quoted});
    if (empty) return Fill(Translate("Lesen", "%1, der Operatorstapel ist leer"), {priority});
    return Fill(reduces ? Translate("Lesen", "%1, nicht höher als %2 oben auf dem Operatorstapel")
                        : Translate("Lesen", "%1, höher als %2 oben auf dem Operatorstapel"),
                {priority, Quoted(TopOperator())});
  }
  void EndOperatorStep() {
    EndStep(!operatorTaken_);
    operatorTaken_ = true;
  }
  unsigned char TopOperator() const {
    return steps_.nodes_[steps_.cells_[Innermost().operators].tree].character;
  }

  StepNodeIndex AddNode(unsigned char character, StepNodeIndex left = NoStepNode,
                        StepNodeIndex right = NoStepNode) {
    steps_.nodes_.push_back({character, left, right});
    return static_cast<StepNodeIndex>(steps_.nodes_.size() - 1);
  }
  std::uint32_t Push(std::uint32_t top, StepNodeIndex tree) {
    steps_.cells_.push_back({tree, top});
    return static_cast<std::uint32_t>(steps_.cells_.size() - 1);
  }
  StepNodeIndex Pop(std::uint32_t& top) {
    const ReadingSteps::StackCell cell = steps_.cells_[top];
    top = cell.below;
    return cell.tree;
  }
  // The trees still on a stack the reader destroys.
  void Release(std::uint32_t top) {
    for (; top != ReadingSteps::NoCell; top = steps_.cells_[top].below) {
      const StepNodeIndex tree = steps_.cells_[top].tree;
      if (tree != NoStepNode) steps_.discarded_.push_back(tree);
    }
  }

  const Level& Innermost() const { return steps_.levels_[level_]; }
  // A level changes by a cell of its own, so the earlier steps keep theirs.
  Level& ChangeInnermost() {
    steps_.levels_.push_back(steps_.levels_[level_]);
    level_ = static_cast<std::uint32_t>(steps_.levels_.size() - 1);
    return steps_.levels_.back();
  }
  void OpenLevel() {
    steps_.levels_.push_back({ReadingSteps::NoCell, ReadingSteps::NoCell, level_});
    level_ = static_cast<std::uint32_t>(steps_.levels_.size() - 1);
    closedLevels_.push_back(false);
  }

  // Where the preorder reader puts what it reads next.
  std::string PlaceName() const {
    if (frames_.empty()) return Translate("Lesen", "Wurzel des Baums");
    return Fill(frames_.back().right ? Translate("Lesen", "rechter Operand von %1")
                                     : Translate("Lesen", "linker Operand von %1"),
                {Quoted(steps_.nodes_[frames_.back().node].character)});
  }
  StepNodeIndex AddAtPlace(unsigned char character) {
    const StepNodeIndex node = AddNode(character);
    if (!frames_.empty()) {
      StepNode& parent = steps_.nodes_[frames_.back().node];
      (frames_.back().right ? parent.right : parent.left) = node;
    }
    return node;
  }
  // A subterm is read: the next goes right of its operator, or, where that was
  // the right one, on up to the first operator still waiting for its right.
  void SubtermComplete() {
    while (!frames_.empty()) {
      if (!frames_.back().right) {
        frames_.back().right = true;
        return;
      }
      frames_.pop_back();
    }
    treeComplete_ = true;
  }

  void EndStep(bool takes) {
    ReadingSteps::Step step;
    step.readBefore = static_cast<std::uint16_t>(taken_);
    step.takes = takes;
    if (takes) ++taken_;
    step.visible = static_cast<StepNodeIndex>(steps_.nodes_.size());
    step.sentenceEnd = static_cast<std::uint32_t>(steps_.sentences_.size());
    step.placeRight = false;
    switch (steps_.notation_) {
      case Notation::Postorder:
        step.state = stack_;
        break;
      case Notation::Inorder:
        step.state = level_;
        break;
      case Notation::Preorder:
        if (treeComplete_) {
          step.state = ReadingSteps::NoCell;
        } else if (frames_.empty()) {
          step.state = NoStepNode;
        } else {
          step.state = frames_.back().node;
          step.placeRight = frames_.back().right;
        }
        break;
    }
    steps_.steps_.push_back(step);
  }

  ReadingSteps& steps_;
  std::size_t taken_ = 0;
  // Preorder: the operators whose operands are being read, innermost last.
  std::vector<Frame> frames_;
  bool treeComplete_ = false;
  // Postorder: the stack's top cell.
  std::uint32_t stack_ = ReadingSteps::NoCell;
  // Inorder: the innermost level's cell, and for each open level whether a
  // ')' has closed it.
  std::uint32_t level_ = ReadingSteps::NoCell;
  std::vector<bool> closedLevels_;
  unsigned char operator_ = 0;
  bool operatorTaken_ = false;
  StepNodeIndex levelResult_ = NoStepNode;
  std::vector<StepNodeIndex> levelReleased_;
  bool levelClosed_ = false;
};

}  // namespace zelkor_notation

ReadingSteps ReadSteps(Notation notation, const TermText& text) {
  ReadingSteps steps(notation, text);
  zelkor_notation::StepRecorder recorder(steps);
  TermText consumed = text;
  std::unique_ptr<TBinBaum> tree;
  switch (notation) {
    case Notation::Preorder:
      tree = zelkor_notation::ReadPreorderObserved(consumed, recorder);
      break;
    case Notation::Postorder:
      tree = zelkor_notation::ReadPostorderObserved(consumed, recorder);
      break;
    case Notation::Inorder:
      tree = zelkor_notation::ReadInorderObserved(consumed, recorder);
      break;
  }
  recorder.Finish(consumed.Length());
  return steps;
}

std::optional<std::size_t> ReadingSteps::Taken(std::size_t step) const {
  if (!steps_[step].takes) return std::nullopt;
  return steps_[step].readBefore;
}

std::string_view ReadingSteps::Sentence(std::size_t step) const {
  const std::size_t begin = step == 0 ? 0 : steps_[step - 1].sentenceEnd;
  return std::string_view(sentences_).substr(begin, steps_[step].sentenceEnd - begin);
}

std::vector<StepTree> ReadingSteps::StackAt(std::uint32_t top, StepNodeIndex visible) const {
  std::vector<StepTree> trees;
  for (; top != NoCell; top = cells_[top].below) trees.push_back(TreeAt(cells_[top].tree, visible));
  std::reverse(trees.begin(), trees.end());
  return trees;
}

std::vector<StepTree> ReadingSteps::Stack(std::size_t step) const {
  if (notation_ != Notation::Postorder) return {};
  return StackAt(steps_[step].state, steps_[step].visible);
}

std::vector<StepLevel> ReadingSteps::Levels(std::size_t step) const {
  if (notation_ != Notation::Inorder) return {};
  std::vector<StepLevel> levels;
  const StepNodeIndex visible = steps_[step].visible;
  for (std::uint32_t level = steps_[step].state; level != NoCell; level = levels_[level].outer)
    levels.push_back(
        {StackAt(levels_[level].operands, visible), StackAt(levels_[level].operators, visible)});
  std::reverse(levels.begin(), levels.end());
  return levels;
}

StepTree ReadingSteps::PreorderTree(std::size_t step) const {
  if (notation_ != Notation::Preorder) return {};
  return TreeAt(0, steps_[step].visible);
}

std::optional<StepPlace> ReadingSteps::Place(std::size_t step) const {
  if (notation_ != Notation::Preorder || steps_[step].state == NoCell) return std::nullopt;
  return StepPlace{static_cast<StepNodeIndex>(steps_[step].state), steps_[step].placeRight};
}

StepTree ReadingSteps::Result() const {
  return TreeAt(result_, static_cast<StepNodeIndex>(nodes_.size()));
}

std::string_view ReadingSteps::Unread() const {
  const std::string_view text = Text();
  return text.substr(text.size() - unread_);
}

std::vector<StepTree> ReadingSteps::Discarded() const {
  std::vector<StepTree> trees;
  for (const StepNodeIndex tree : discarded_)
    trees.push_back(TreeAt(tree, static_cast<StepNodeIndex>(nodes_.size())));
  return trees;
}
