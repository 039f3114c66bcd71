#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/term_text.h"
#include "model/term_tree.h"
#include "notation/notation.h"
#include "steps/step_event.h"

// The reading of one text, step by step, as the reader itself did it: the
// readers report to a recording observer, so these are their own steps. What
// a step holds is data, for a window, a command line or a web page to show.

namespace zelkor_steps {
class StepRecorder;
}

// A node in the node table that all steps of one reading share.
using StepNodeIndex = std::uint16_t;
inline constexpr StepNodeIndex NoStepNode = 0xFFFF;

struct StepNode {
  unsigned char character;
  StepNodeIndex left;
  StepNodeIndex right;
};

// A tree as it stood at one step, looked at in the shared node table: a node
// added after that step is not there yet, so the view shows it as empty. It
// is valid as long as the ReadingSteps it came from.
class StepTree {
 public:
  StepTree() = default;
  StepTree(const StepNode* nodes, StepNodeIndex root, StepNodeIndex visible)
      : nodes_(nodes), root_(root < visible ? root : NoStepNode), visible_(visible) {}

  bool IsEmpty() const { return root_ == NoStepNode; }
  // The root's index in the node table, NoStepNode for the empty tree. In the
  // preorder reading the nodes are numbered in reading order, which is the
  // order a preorder walk of the tree visits them.
  StepNodeIndex Root() const { return root_; }
  // The root's character and subtrees; only for a tree that is not empty.
  unsigned char Character() const { return nodes_[root_].character; }
  StepTree Left() const { return {nodes_, nodes_[root_].left, visible_}; }
  StepTree Right() const { return {nodes_, nodes_[root_].right, visible_}; }

 private:
  const StepNode* nodes_ = nullptr;
  StepNodeIndex root_ = NoStepNode;
  StepNodeIndex visible_ = 0;
};

// A copy of the tree that the caller owns, for the writers or DrawTree.
std::unique_ptr<TBinBaum> ToTree(StepTree tree);

// One parenthesis level of the inorder reader.
struct StepLevel {
  std::vector<StepTree> operands;   // bottom first
  std::vector<StepTree> operators;  // bottom first, each a single node
};

// Where the preorder reader puts the next subterm it reads: the root of the
// tree, or the left or right operand of an operator node already read.
struct StepPlace {
  StepNodeIndex parent = NoStepNode;  // NoStepNode: the root
  bool right = false;
};

class ReadingSteps {
 public:
  ReadingSteps(const ReadingSteps&) = delete;
  ReadingSteps& operator=(const ReadingSteps&) = delete;
  // Moving keeps every StepTree valid: the node table moves with its storage.
  ReadingSteps(ReadingSteps&&) = default;
  ReadingSteps& operator=(ReadingSteps&&) = default;

  Notation TextNotation() const { return notation_; }
  // The text as the reader got it, code page 1252.
  std::string_view Text() const { return text_.View(); }

  // The steps, at least two: the first is the reader before it takes anything,
  // the last the reader done, with the result below.
  std::size_t Count() const { return steps_.size(); }
  // The position in Text() of the character taken in the step, if it took one.
  std::optional<std::size_t> Taken(std::size_t step) const;
  // How many characters the reader had taken before the step: the first
  // ReadBefore(step) of Text(). The readers take them in order, so the one
  // the step takes, if any, is the next.
  std::size_t ReadBefore(std::size_t step) const { return steps_[step].readBefore; }
  // What the reader did in the step, one sentence or two, UTF-8, in the
  // language that was current when the text was read.
  std::string_view Sentence(std::size_t step) const;
  // What the sentence is written from (steps/step_sentences.h).
  const StepEvent& Event(std::size_t step) const { return steps_[step].event; }

  // The postorder reader's stack after the step, bottom first.
  std::vector<StepTree> Stack(std::size_t step) const;
  // The inorder reader's levels after the step, outermost first: the last is
  // the innermost, the one being read. None once the reader is done.
  std::vector<StepLevel> Levels(std::size_t step) const;
  // The preorder reader's tree under construction after the step, and where
  // its next character goes; no place once the tree is complete.
  StepTree PreorderTree(std::size_t step) const;
  std::optional<StepPlace> Place(std::size_t step) const;

  // What the reader returned: the same tree as the plain reader's.
  StepTree Result() const;
  // The part of Text() the reader left unread.
  std::string_view Unread() const;
  // The trees that were built but are not part of the result, oldest first.
  std::vector<StepTree> Discarded() const;

 private:
  friend class zelkor_steps::StepRecorder;
  friend ReadingSteps ReadSteps(Notation notation, const TermText& text);

  static constexpr std::uint32_t NoCell = 0xFFFFFFFF;
  // The stacks are persistent lists, so that a step keeps its state in one
  // index instead of a copy: pushing adds a cell that points at the one below.
  struct StackCell {
    StepNodeIndex tree;
    std::uint32_t below;
  };
  struct LevelCell {
    std::uint32_t operands;
    std::uint32_t operators;
    std::uint32_t outer;
  };
  struct Step {
    std::uint16_t readBefore;
    bool takes;
    StepNodeIndex visible;
    std::uint32_t sentenceEnd;
    // The postorder stack's top cell, the inorder innermost level's cell, or
    // the preorder place's parent (NoCell once the tree is complete).
    std::uint32_t state;
    bool placeRight;
    StepEvent event;
  };

  ReadingSteps(Notation notation, const TermText& text) : notation_(notation), text_(text) {}
  StepTree TreeAt(StepNodeIndex root, StepNodeIndex visible) const {
    return {nodes_.data(), root, visible};
  }
  std::vector<StepTree> StackAt(std::uint32_t top, StepNodeIndex visible) const;

  Notation notation_;
  TermText text_;
  std::vector<StepNode> nodes_;
  std::vector<StackCell> cells_;
  std::vector<LevelCell> levels_;
  std::string sentences_;
  std::vector<Step> steps_;
  StepNodeIndex result_ = NoStepNode;
  std::size_t unread_ = 0;
  std::vector<StepNodeIndex> discarded_;
};

// Reads `text` in `notation` with the real reader and records every step.
ReadingSteps ReadSteps(Notation notation, const TermText& text);
