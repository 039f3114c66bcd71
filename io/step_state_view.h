#pragma once

#include <QWidget>
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "drawing/tree_drawing.h"

class QPainter;
class ReadingSteps;
class TStateTexts;

// One thing the state view draws: its place, a key of what it is, and how
// it is drawn.
struct StatePiece {
  QRect place;
  std::size_t key;
  std::function<void(QPainter&)> draw;
};

// Draws the reader's state after one step: the inorder reader's operand and
// operator stacks of every open parenthesis level, the postorder reader's
// stack of trees, or the preorder reader's tree under construction with the
// place of its next character; at the last step also the result, the unread
// rest and the trees that are not part of the result. Every tree is drawn by
// DrawTree on a paint box of its own.
class TStepStateView : public QWidget {
  Q_OBJECT

 public:
  explicit TStepStateView(QWidget* parent = nullptr);
  ~TStepStateView() override;

  // Shows `step` of `steps`, which must outlive the view or be replaced
  // first; null shows nothing.
  void SetStep(const ReadingSteps* steps, std::size_t step);

  // Draws the trees in `arrangement`; the halving one at first.
  void SetArrangement(TreeArrangement arrangement);

  QSize sizeHint() const override;
  // Where the level being read is drawn; empty when there is no such level.
  QRect Focus() const { return focus_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Lays the state out, each thing laid out a piece in `pieces`; returns
  // the size it takes, and where the level being read is in `focus`.
  QSize Render(QRect* focus, std::vector<StatePiece>& pieces) const;
  void Relayout();

  const ReadingSteps* steps_ = nullptr;
  std::size_t step_ = 0;
  TreeArrangement arrangement_ = TreeArrangement::Halving;
  QSize size_;
  QRect focus_;
  // What the view showed at the last step; empty when all is to be painted.
  std::vector<StatePiece> pieces_;
  // The texts measured and shaped in the view's font, made again when that
  // changes: a step draws mostly what the step before drew.
  mutable std::unique_ptr<TStateTexts> texts_;
};
