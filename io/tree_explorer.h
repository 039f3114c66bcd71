#pragma once

#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>
#include <vector>

#include "drawing/tree_layout.h"
#include "model/term_tree.h"
#include "notation/subterm_values.h"
#include "platform/paint_box_widget.h"

class QEvent;
class QHelpEvent;
class QKeyEvent;
class QPainter;

// Lets the user explore the tree drawn on a paint box: pointing at a node
// highlights its subtree and shows the subterm with its value as a tooltip,
// a click (or the arrow keys) selects a node until a click elsewhere or a new
// tree, and "Teilergebnisse" writes each operator's value beside it. All of
// it is painted over the drawing from the layout of the tree; the drawing and
// the tree stay as they are.
class TTreeExplorer : public QObject, public TPaintBoxOverlay {
  Q_OBJECT

 public:
  // Watches and paints over `paintBox`, which must outlive the explorer.
  explicit TTreeExplorer(TPaintBoxWidget& paintBox);
  ~TTreeExplorer() override;

  // `tree` has just been drawn as the new current tree; null is the empty
  // tree. Forgets the pointed-at and the selected node. The tree must stay
  // alive until the next SetTree.
  void SetTree(const TBinBaum* tree);
  // The same, with `drawn` the layout the drawing on the explorer's paint
  // box recorded, which spares walking the tree again.
  void SetTree(const TBinBaum* tree, TreeLayout drawn);
  // The same tree has been drawn anew on a surface of another size.
  void TreeRedrawn();
  void TreeRedrawn(TreeLayout drawn);

  // The arrangement the tree is drawn in, which the layout follows.
  void SetArrangement(TreeArrangement arrangement);

  void SetShowValues(bool show);
  bool ShowsValues() const { return showValues_; }

  const TreeLayout& Layout() const { return layout_; }
  // Indices into Layout().nodes, or NoNode.
  int Hovered() const { return hovered_; }
  int Selected() const { return selected_; }
  // The tooltip's text for the node at `index`: the subterm in the three
  // notations and its value.
  QString SubtermText(int index) const;
  // The tooltip's text for the selected node; empty when none is selected.
  QString SelectedText() const;
  // What Ctrl+C copies of the selected node: that text with the minus sign
  // every program reads, the hyphen-minus.
  QString SelectedCopyText() const;
  // The text written beside an operator node when "Teilergebnisse" is on:
  // its 16-bit value, followed by "!" when that is not the exact value and
  // by "÷0" when its own division is by 0 (ValueLabel).
  QString ValueLabel(int index) const;

  // Where a zoom by menu or keyboard should keep the picture in place, in
  // viewport coordinates: the selected node where it is in view, else the
  // pointer where it is on the drawing, else nothing (the centre).
  std::optional<QPoint> ZoomAnchor() const;

  void PaintOver(QPainter& painter) override;

 signals:
  // After SetTree: another tree, or none, with nothing selected.
  void TreeChanged();
  // Selected() is another node now, or none.
  void SelectionChanged();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetHovered(int index);
  // Whatever now lies under the pointer, after the tree or the surface moved
  // beneath it.
  void FindHovered();
  void Select(int index);
  void ShowToolTip(QHelpEvent& event);
  bool KeyPressed(const QKeyEvent& event);
  int NodeAtViewportPoint(QPoint point) const;
  void PaintSubtree(QPainter& painter, int index) const;
  // A frame around the node's highlighted text, for the selected node.
  void PaintFrame(QPainter& painter, int index) const;
  void PaintValues(QPainter& painter) const;

  TPaintBoxWidget& paintBox_;
  const TBinBaum* tree_ = nullptr;
  TreeLayout layout_;
  std::vector<SubtermValue> values_;
  int hovered_ = NoNode;
  int selected_ = NoNode;
  bool showValues_ = false;
  TreeArrangement arrangement_ = TreeArrangement::Halving;
};
