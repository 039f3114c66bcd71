#pragma once

#include <QAccessible>
#include <QObject>
#include <QPointer>
#include <vector>

class QAccessibleInterface;
class TPaintBoxWidget;
class TTreeExplorer;

// Makes the tree drawn on a paint box readable by assistive technology: the
// box's accessible interface becomes a tree (role Tree) whose items are the
// drawn nodes, nested as the term tree, each named by its character and
// described by its subterm and value, with its rectangle on the screen and
// the explorer's selection as its selected and focused state. A new tree is
// announced as a reorder of the box's children, a selection moved while the
// box has the focus as a focus event for the node, so that a screen reader
// reads it.
//
// Lives as a child of the box, where the box's interface finds it; the
// interface is made by a factory that this class installs, so it must exist
// before anything asks for the box's interface, which Qt keeps once made.
class TTreeAccessibility : public QObject {
  Q_OBJECT

 public:
  TTreeAccessibility(TPaintBoxWidget& paintBox, TTreeExplorer& explorer);
  ~TTreeAccessibility() override;

  TPaintBoxWidget& PaintBox() const { return paintBox_; }
  // Null once the explorer is gone, when the box shows no tree to anyone.
  const TTreeExplorer* Explorer() const { return explorer_; }
  // The number of drawn nodes the explorer knows.
  int NodeCount() const;
  // The interface of the node at `index` into the explorer's layout, made
  // on first use and kept until the tree changes; null for no such node.
  QAccessibleInterface* Node(int index) const;
  // Indices of the node's children in the layout, left before right.
  std::vector<int> Children(int index) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ForgetNodes() const;
  void TreeChanged();
  void SelectionChanged();

  TPaintBoxWidget& paintBox_;
  QPointer<TTreeExplorer> explorer_;
  // Registered with QAccessible, which owns them; 0 where not made yet.
  mutable std::vector<QAccessible::Id> nodes_;
  int selected_;
};
