/*
 * Runs one of the three readers over a text and records each event it reports, so that the state
 * at any step can be looked up afterwards. StepRecorder appends to the tables in ReadingSteps:
 * nodes, stack cells, level cells and steps. Cells are not changed once written; a step keeps the
 * index of the cell that was current, and the accessors rebuild stacks and levels from there. The
 * recorder has to exist before the reader runs, and Finish has to follow it. The sentences are
 * written last, from the stored events.
 */
#include "steps/reading_steps.h"

#include <algorithm>

#include "notation/inorder_reading.h"
#include "notation/postorder_reading.h"
#include "notation/preorder_reading.h"
#include "steps/step_sentences.h"

namespace {

// Copies node by node, so the recursion goes as deep as the tree is high. An empty subtree becomes
// a null child.
std::unique_ptr<TBinBaum> CopyTree(StepTree tree) {
  if (tree.IsEmpty()) return nullptr;
  auto node = std::make_unique<TZelkor>(tree.Character());
  SetLeft(*node, CopyTree(tree.Left()));
  SetRight(*node, CopyTree(tree.Right()));
  return node;
}

}  // namespace

std::unique_ptr<TBinBaum> ToTree(StepTree tree) { return CopyTree(tree); }

namespace zelkor_steps {

// Keeps the model's copy of the reader's state in step with the reader's
// events, and writes down each step: what was taken, the state, and the
// event its sentence is written from. It decides nothing about the reading;
// it only records what it is told, and it says nothing itself.
class StepRecorder {
 public:
  explicit StepRecorder(ReadingSteps& steps) : steps_(steps) {
    // Room for what a text of this length can need at most, so that the
    // tables grow once: a character makes at most two nodes (an operator and
    // its reduced copy), three stack cells and four steps.
    const std::size_t length = steps_.text_.Length();
    // The room only saves reallocations. Nodes and cells refer to each other by index, so they
    // stay right even if a table moves.
    steps_.nodes_.reserve(2 * length + 1);
    steps_.cells_.reserve(3 * length + 2);
    steps_.steps_.reserve(4 * length + 3);
    steps_.levels_.reserve(4 * length + 3);
    // The start is a step too, so step 0 exists even for the empty text. In inorder the outermost
    // level is opened before the step ends, so that step 0 already shows it.
    Begin(StepKind::Start);
    if (steps_.notation_ == Notation::Inorder) OpenLevel();
    EndStep(false);
  }

  // Preorder.
  void PreorderLeaf(unsigned char character) {
    // NotePlace comes first, because SubtermComplete moves on to the next place and the event
    // would then name the wrong operator.
    Begin(StepKind::PreorderLeaf, character);
    NotePlace();
    AddAtPlace(character);
    SubtermComplete();
    EndStep(true);
  }
  void PreorderOperator(unsigned char character) {
    Begin(StepKind::PreorderOperator, character);
    NotePlace();
    // The operator's own place is noted before its frame is pushed; afterwards the operator would
    // be named as its own parent. The frame starts with `right` false, as the left operand follows
    // first.
    frames_.push_back({AddAtPlace(character), false});
    EndStep(true);
  }
  // The text has ended where an operand was due. No node is made, so the link stays empty, but the
  // place counts as dealt with and the next one comes up. No character is taken.
  void PreorderMissing() {
    Begin(StepKind::PreorderMissing);
    NotePlace();
    SubtermComplete();
    EndStep(false);
  }

  // Postorder.
  void PostorderOperand(unsigned char character) {
    Begin(StepKind::PostorderOperand, character);
    stack_ = Push(stack_, AddNode(character));
    EndStep(true);
  }
  // The flags come from the reader and must match the stack, as Pop does not check for an empty
  // one. The right operand is popped first because it was pushed last: "12+" gives 2 on the right
  // and 1 on the left.
  void PostorderOperator(unsigned char character, bool hadRight, bool hadLeft) {
    const StepNodeIndex right = hadRight ? Pop(stack_) : NoStepNode;
    const StepNodeIndex left = hadLeft ? Pop(stack_) : NoStepNode;
    stack_ = Push(stack_, AddNode(character, left, right));
    Begin(StepKind::PostorderOperator, character);
    NoteOperands(hadRight, hadLeft, right, left);
    EndStep(true);
  }

  // Inorder.
  void InorderOpen() {
    Begin(StepKind::InorderOpen);
    OpenLevel();
    EndStep(true);
  }
  void InorderEmptyLevel() {
    Level& level = ChangeInnermost();
    // An empty pair of parentheses still leaves an operand on the stack, one without a tree. In
    // "1+()" the '+' pops it as its right operand and keeps 1 for the left.
    level.operands = Push(level.operands, NoStepNode);
    Begin(StepKind::InorderEmptyLevel);
    event_.level = Depth();
    EndStep(false);
  }
  void InorderClose() {
    // InorderLevelEnd reads this mark to tell a level closed by ')' from one that ended with the
    // text.
    closedLevels_.back() = true;
    Begin(StepKind::InorderClose);
    event_.level = Depth();
    EndStep(true);
  }
  void InorderOperand(unsigned char character) {
    Level& level = ChangeInnermost();
    level.operands = Push(level.operands, AddNode(character));
    Begin(StepKind::InorderOperand, character);
    EndStep(true);
  }
  // Records no step yet. The steps that follow for this operator share the character, and only the
  // first of them may take it from the text.
  void InorderOperator(unsigned char character) {
    operator_ = character;
    operatorTaken_ = false;
  }
  void InorderOperatorWaits() {
    Begin(StepKind::InorderOperatorWaits, operator_);
    NoteComparison();
    EndOperatorStep();
  }
  void InorderOperatorPushed() {
    Begin(StepKind::InorderOperatorPushed, operator_);
    // The comparison is noted before the push; afterwards the top of the stack would be the
    // operator itself.
    NoteComparison();
    Level& level = ChangeInnermost();
    level.operators = Push(level.operators, AddNode(operator_));
    EndOperatorStep();
  }
  void InorderReduced(bool hadRight, bool hadLeft) {
    Level& level = ChangeInnermost();
    // The operator's waiting node stays as it is, since earlier steps still show it on the
    // operator stack. A second node gets the operands: "1+2*3" makes nodes 0 to 4 for its
    // characters, then 5 for '*' with 2 and 4, and 6 for '+' with 0 and 5.
    const unsigned char character = steps_.nodes_[Pop(level.operators)].character;
    const StepNodeIndex right = hadRight ? Pop(level.operands) : NoStepNode;
    const StepNodeIndex left = hadLeft ? Pop(level.operands) : NoStepNode;
    level.operands = Push(level.operands, AddNode(character, left, right));
    Begin(StepKind::InorderReduced, character);
    NoteOperands(hadRight, hadLeft, right, left);
    EndStep(false);
  }
  // Records no step, but keeps the result, the trees left over and the closing mark for
  // InorderSubtermPushed or Finish. `operands` is a copy of the top index, so the level's own cell
  // keeps its stack for the steps that show it.
  void InorderLevelEnd(bool hadResult) {
    std::uint32_t operands = Innermost().operands;
    const std::size_t released = steps_.discarded_.size();
    levelResult_ = hadResult ? Pop(operands) : NoStepNode;
    Release(operands);
    // `discarded_` collects over all levels, so only the part added by this level is copied.
    levelReleased_.assign(steps_.discarded_.begin() + released, steps_.discarded_.end());
    // Release goes from the top down, newest tree first. Node numbers rise as the text is read, so
    // sorting by them restores the order of the text.
    std::sort(levelReleased_.begin(), levelReleased_.end());
    levelClosed_ = closedLevels_.back();
    closedLevels_.pop_back();
    // The outer cell is the one from when this level was opened. It is still current, because only
    // the innermost level changes. Behind the outermost level stands NoCell, so no level remains.
    level_ = steps_.levels_[level_].outer;
  }
  void InorderSubtermPushed() {
    Level& level = ChangeInnermost();
    // By now the innermost level is the one outside the level that ended, so this must come after
    // InorderLevelEnd.
    level.operands = Push(level.operands, levelResult_);
    Begin(StepKind::InorderSubtermPushed);
    event_.closed = levelClosed_;
    event_.result = Mention(levelResult_);
    NoteReleased(levelReleased_);
    EndStep(false);
  }

  // The reader has returned, leaving `unread` characters.
  void Finish(std::size_t unread) {
    if (steps_.notation_ == Notation::Postorder) {
      // The top tree is the result and everything below it is discarded. With an empty stack there
      // is no result.
      steps_.result_ = stack_ == ReadingSteps::NoCell ? NoStepNode : Pop(stack_);
      Release(stack_);
      stack_ = ReadingSteps::NoCell;
    } else if (steps_.notation_ == Notation::Inorder) {
      // The level that ended last is the outermost one, so its result is that of the whole text.
      steps_.result_ = levelResult_;
    } else if (!steps_.nodes_.empty()) {
      // The preorder reader makes the root before any other node, so the root has index 0.
      steps_.result_ = 0;
    }
    steps_.unread_ = unread;
    // Inner levels hand in their leftovers before outer ones. For "4(12)3" they arrive as 1, 2, 4
    // and are sorted into 4, 1, 2, the order of the text.
    std::sort(steps_.discarded_.begin(), steps_.discarded_.end());

    Begin(StepKind::Finished);
    event_.result = Mention(steps_.result_);
    event_.unread = static_cast<std::uint16_t>(unread);
    NoteReleased(steps_.discarded_);
    EndStep(false);
  }

 private:
  struct Frame {
    StepNodeIndex node;
    // False while the left operand is being read, true while the right one is.
    bool right;
  };
  using Level = ReadingSteps::LevelCell;

  // The event of the step being recorded; EndStep keeps it.
  void Begin(StepKind kind, unsigned char character = 0) {
    // Starting from a blank event keeps details of the previous step out of this one, so Begin has
    // to come before anything is noted.
    event_ = StepEvent{};
    event_.kind = kind;
    event_.notation = steps_.notation_;
    event_.character = character;
  }

  TreeMention Mention(StepNodeIndex tree) const {
    if (tree == NoStepNode) return {};
    const StepNode& node = steps_.nodes_[tree];
    // Judged by the links at this moment, so the operands must be attached before a tree is
    // mentioned.
    const bool leaf = node.left == NoStepNode && node.right == NoStepNode;
    return {leaf ? TreeMention::Shape::Leaf : TreeMention::Shape::Tree, node.character};
  }
  void NoteOperands(bool hadRight, bool hadLeft, StepNodeIndex right, StepNodeIndex left) {
    // The left operand is taken only after the right one.
    event_.operands = !hadRight ? 0 : hadLeft ? 2 : 1;
    event_.rightOperand = Mention(right);
    event_.leftOperand = Mention(left);
  }
  void NoteReleased(const std::vector<StepNodeIndex>& released) {
    // The count covers all released trees, while only the first few fit into the array. The
    // sentence can thus still say how many more there are.
    event_.released = static_cast<std::uint16_t>(released.size());
    for (std::size_t i = 0; i < released.size() && i < event_.releasedTrees.size(); ++i)
      event_.releasedTrees[i] = Mention(released[i]);
  }

  // The operator's comparison with the top of the operator stack.
  void NoteComparison() {
    // For "2*3-4" the '-' first meets '*', with `again` false. After '*' is combined the stack is
    // empty, so `again` is true and no neighbour is set.
    event_.again = operatorTaken_;
    if (Innermost().operators != ReadingSteps::NoCell) event_.neighbour = TopOperator();
  }
  void EndOperatorStep() {
    // Only the first step of an operator takes its character; later ones would otherwise count it
    // again.
    EndStep(!operatorTaken_);
    operatorTaken_ = true;
  }
  // Needs an operator stack that is not empty, which NoteComparison checks first.
  unsigned char TopOperator() const {
    return steps_.nodes_[steps_.cells_[Innermost().operators].tree].character;
  }

  StepNodeIndex AddNode(unsigned char character, StepNodeIndex left = NoStepNode,
                        StepNodeIndex right = NoStepNode) {
    steps_.nodes_.push_back({character, left, right});
    return static_cast<StepNodeIndex>(steps_.nodes_.size() - 1);
  }
  // A stack is a chain of cells, and a push adds one that points to the old top. Earlier steps
  // keep their own top and so their own stack.
  std::uint32_t Push(std::uint32_t top, StepNodeIndex tree) {
    steps_.cells_.push_back({tree, top});
    return static_cast<std::uint32_t>(steps_.cells_.size() - 1);
  }
  // Moves only the caller's top index; the cell stays for the steps that still refer to it. The
  // stack must not be empty.
  StepNodeIndex Pop(std::uint32_t& top) {
    const ReadingSteps::StackCell cell = steps_.cells_[top];
    top = cell.below;
    return cell.tree;
  }
  // The trees still on a stack the reader destroys.
  void Release(std::uint32_t top) {
    for (; top != ReadingSteps::NoCell; top = steps_.cells_[top].below) {
      const StepNodeIndex tree = steps_.cells_[top].tree;
      // An operand without a tree, left by an empty level, is nothing that could be reported as
      // discarded.
      if (tree != NoStepNode) steps_.discarded_.push_back(tree);
    }
  }

  const Level& Innermost() const { return steps_.levels_[level_]; }
  // A level changes by a cell of its own, so the earlier steps keep theirs.
  Level& ChangeInnermost() {
    steps_.levels_.push_back(steps_.levels_[level_]);
    level_ = static_cast<std::uint32_t>(steps_.levels_.size() - 1);
    // The reference holds only until `levels_` grows again. Callers may add nodes and stack cells
    // while they use it, but no level.
    return steps_.levels_.back();
  }
  void OpenLevel() {
    steps_.levels_.push_back({ReadingSteps::NoCell, ReadingSteps::NoCell, level_});
    level_ = static_cast<std::uint32_t>(steps_.levels_.size() - 1);
    closedLevels_.push_back(false);
  }
  // The innermost open level's depth, 0 for the outermost; a text of 255
  // characters opens at most 255 levels inside it.
  std::uint8_t Depth() const { return static_cast<std::uint8_t>(closedLevels_.size() - 1); }

  // Where the preorder reader puts what it reads next: the root, or an
  // operand of the operator whose operands are being read.
  void NotePlace() {
    // Without a frame the next node is the root, and the event stays without a neighbour.
    if (frames_.empty()) return;
    event_.neighbour = steps_.nodes_[frames_.back().node].character;
    event_.right = frames_.back().right;
  }
  StepNodeIndex AddAtPlace(unsigned char character) {
    // The node is added before the reference to its parent is taken, since adding can move the
    // table.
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
    // In "*+123" the 1 turns '+' to its right side. The 2 completes '+', whose frame goes, and
    // turns '*' to the right. The 3 completes '*', no frame is left, and the tree is complete.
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
    // Stored before the count goes up, so for a step that takes a character this is also that
    // character's position.
    step.readBefore = static_cast<std::uint16_t>(taken_);
    step.takes = takes;
    if (takes) ++taken_;
    // Nodes from this index on were made later. Readers of the step pass this limit along with the
    // tree, because preorder links later nodes into the same parents.
    step.visible = static_cast<StepNodeIndex>(steps_.nodes_.size());
    step.sentenceEnd = 0;
    step.placeRight = false;
    switch (steps_.notation_) {
      case Notation::Postorder:
        step.state = stack_;
        break;
      case Notation::Inorder:
        step.state = level_;
        break;
      case Notation::Preorder:
        // Preorder has no stack to point to, so `state` holds the place of the next node: NoCell
        // for none, NoStepNode for the root, otherwise the index of the operator, with
        // `placeRight` for the side.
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
    step.event = event_;
    steps_.steps_.push_back(step);
  }

  ReadingSteps& steps_;
  StepEvent event_;
  std::size_t taken_ = 0;
  // Preorder: the operators whose operands are being read, innermost last.
  std::vector<Frame> frames_;
  bool treeComplete_ = false;
  // Postorder: the stack's top cell.
  std::uint32_t stack_ = ReadingSteps::NoCell;
  // Inorder: the innermost level's cell, and for each open level whether a
  // ')' has closed it.
  std::uint32_t level_ = ReadingSteps::NoCell;
  // Has one entry for each open level, the outermost included, which is why Depth can be read from
  // its size.
  std::vector<bool> closedLevels_;
  unsigned char operator_ = 0;
  bool operatorTaken_ = false;
  // This and the two fields below carry the outcome of an ended level from InorderLevelEnd to the
  // step that reports it.
  StepNodeIndex levelResult_ = NoStepNode;
  std::vector<StepNodeIndex> levelReleased_;
  bool levelClosed_ = false;
};

}  // namespace zelkor_steps

// The reader works on a copy and removes what it reads, so the length left in the copy is the
// unread part. The sentences are in the language current during this call, and a later change of
// language does not reach them.
ReadingSteps ReadSteps(Notation notation, const TermText& text) {
  ReadingSteps steps(notation, text);
  zelkor_steps::StepRecorder recorder(steps);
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
  // The words come last, from the events alone.
  steps.sentences_.reserve(100 * (text.Length() + 2));
  for (ReadingSteps::Step& step : steps.steps_) {
    AppendStepSentence(steps.sentences_, step.event, steps.Text());
    // All sentences share one string and each step stores only where its own ends, so they have to
    // be appended in step order.
    step.sentenceEnd = static_cast<std::uint32_t>(steps.sentences_.size());
  }
  return steps;
}

// Steps without a character of their own, such as the start or a combining step, give no position.
// In "12+" step 1 gives 0 and step 3 gives 2.
std::optional<std::size_t> ReadingSteps::Taken(std::size_t step) const {
  if (!steps_[step].takes) return std::nullopt;
  return steps_[step].readBefore;
}

// A sentence begins where the previous one ends. The view points into this object and must not
// outlive it.
std::string_view ReadingSteps::Sentence(std::size_t step) const {
  const std::size_t begin = step == 0 ? 0 : steps_[step - 1].sentenceEnd;
  return std::string_view(sentences_).substr(begin, steps_[step].sentenceEnd - begin);
}

// The chain runs from the top down, so the list is turned round and the last tree is the top of
// the stack.
std::vector<StepTree> ReadingSteps::StackAt(std::uint32_t top, StepNodeIndex visible) const {
  std::vector<StepTree> trees;
  for (; top != NoCell; top = cells_[top].below) trees.push_back(TreeAt(cells_[top].tree, visible));
  std::reverse(trees.begin(), trees.end());
  return trees;
}

std::vector<StepTree> ReadingSteps::Stack(std::size_t step) const {
  // In the other notations `state` is not the index of a stack cell and must not be followed as
  // one.
  if (notation_ != Notation::Postorder) return {};
  return StackAt(steps_[step].state, steps_[step].visible);
}

std::vector<StepLevel> ReadingSteps::Levels(std::size_t step) const {
  if (notation_ != Notation::Inorder) return {};
  std::vector<StepLevel> levels;
  const StepNodeIndex visible = steps_[step].visible;
  // Goes from the innermost level outwards; the list is then turned round so that index 0 is the
  // outermost level.
  for (std::uint32_t level = steps_[step].state; level != NoCell; level = levels_[level].outer)
    levels.push_back(
        {StackAt(levels_[level].operands, visible), StackAt(levels_[level].operators, visible)});
  std::reverse(levels.begin(), levels.end());
  return levels;
}

StepTree ReadingSteps::PreorderTree(std::size_t step) const {
  if (notation_ != Notation::Preorder) return {};
  // The root is node 0. At the start no node is visible yet, so the limit there is 0.
  return TreeAt(0, steps_[step].visible);
}

std::optional<StepPlace> ReadingSteps::Place(std::size_t step) const {
  if (notation_ != Notation::Preorder || steps_[step].state == NoCell) return std::nullopt;
  // A place whose node is NoStepNode stands for the root, while no place at all means that the
  // tree is complete.
  return StepPlace{static_cast<StepNodeIndex>(steps_[step].state), steps_[step].placeRight};
}

StepTree ReadingSteps::Result() const {
  return TreeAt(result_, static_cast<StepNodeIndex>(nodes_.size()));
}

std::string_view ReadingSteps::Unread() const {
  const std::string_view text = Text();
  // The reader stops at one point in the text, so the unread part is the end of it. The view looks
  // into this object's text.
  return text.substr(text.size() - unread_);
}

std::vector<StepTree> ReadingSteps::Discarded() const {
  std::vector<StepTree> trees;
  for (const StepNodeIndex tree : discarded_)
    trees.push_back(TreeAt(tree, static_cast<StepNodeIndex>(nodes_.size())));
  return trees;
}
