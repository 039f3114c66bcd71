/*
 * Drives the real window through its menu and keys and reads the outcome back through QAccessible,
 * as a screen reader would. The fixture keeps the box's interface for a whole test, while node
 * interfaces are fetched again after a new tree, because they go with the old one. Shape and Walk
 * descend from the box by child calls alone. The tests that count events need an accessibility bus
 * and are skipped without one; they drop earlier events before the step they look at.
 */
#include "io/tree_accessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>
#include <string>
#include <vector>

#include "io/main_window.h"
#include "io/tree_explorer.h"
#include "notation/spoken_node.h"
#include "platform/paint_box_widget.h"
#include "testsupport/accessibility_events.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/scripted_dialogs.h"

namespace {

// The shown window with scripted dialogs, read by assistive technology.
class TreeAccessibility : public ::testing::Test {
 protected:
  void SetUp() override {
    window.show();
    // Rectangles and screen points mean something only once the window is really on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    paintBox = window.findChild<TPaintBoxWidget*>("PB_Baum");
    ASSERT_NE(paintBox, nullptr);
    box = QAccessible::queryAccessibleInterface(paintBox);
    ASSERT_NE(box, nullptr);
  }

  void Read(const char* item, std::string text) {
    // Queued first, because the menu item asks for the term while it runs.
    dialogs.Answer(std::move(text));
    ChooseMenuItem(window, item);
  }

  void Press(Qt::Key key) { QTest::keyClick(paintBox, key); }

  const TTreeExplorer& Explorer() const { return window.Explorer(); }

  // Takes the events of one type out of the record; a call whose result is ignored clears what
  // came before.
  std::vector<QString> Seen(QAccessible::Event type) { return events.Take(type, paintBox); }

  // The order matters: the recorder is there before the window is built, and the dialogs outlive
  // the window that uses them.
  TAccessibilityEvents events;
  TScriptedDialogs dialogs;
  TF_Baum window{dialogs};
  TPaintBoxWidget* paintBox = nullptr;
  // Not owned: QAccessible keeps the interface.
  QAccessibleInterface* box = nullptr;
};

// The accessible tree below `iface` as name(child,child), checking on the way
// that every child knows its parent and its place.
std::string Shape(QAccessibleInterface* iface) {
  // Works recursively: a leaf is its bare name, an inner node adds its children in brackets. A
  // missing child is written into the text, so that the comparison fails readably instead of
  // crashing.
  std::string shape = iface->text(QAccessible::Name).toStdString();
  if (iface->childCount() == 0) return shape;
  shape += '(';
  for (int i = 0; i < iface->childCount(); ++i) {
    QAccessibleInterface* child = iface->child(i);
    if (!child) return shape + "null child)";
    // Comparing pointers works because a node's interface is made once and then reused.
    EXPECT_EQ(child->parent(), iface) << shape;
    EXPECT_EQ(iface->indexOfChild(child), i) << shape;
    EXPECT_EQ(child->role(), QAccessible::TreeItem) << shape;
    if (i > 0) shape += ',';
    shape += Shape(child);
  }
  return shape + ')';
}

// The node interface for the layout's node at `index`, found the way a
// screen reader walks: from the box down, first child or second.
QAccessibleInterface* Walk(QAccessibleInterface* box, std::initializer_list<int> path) {
  // An empty path gives the root, {0, 1} the second child of the root's first child. A step that
  // leads nowhere yields null for the rest of the way.
  QAccessibleInterface* iface = box->child(0);
  for (const int step : path) iface = iface ? iface->child(step) : nullptr;
  return iface;
}

TEST_F(TreeAccessibility, TheBoxIsATreeOfTheNodesNestedAsTheTermTree) {
  EXPECT_EQ(box->role(), QAccessible::Tree);
  // In prefix order the * takes -12 and ^aB as its operands. The capital B is spoken as a Zeichen,
  // not as an Operand.
  Read("MI_PreOrder", "*-12^aB");
  EXPECT_EQ(
      Shape(box),
      "Termbaum(Operator *(Operator -(Operand 1,Operand 2),Operator ^(Operand a,Zeichen B)))");
  EXPECT_EQ(box->child(0)->parent(), box);
  EXPECT_EQ(box->indexOfChild(box->child(0)), 0);

  Read("MI_PostOrder", "12+");
  EXPECT_EQ(Shape(box), "Termbaum(Operator +(Operand 1,Operand 2))") << "the new tree";
}

TEST_F(TreeAccessibility, EachNodeIsDescribedByItsSubtermAndValue) {
  Read("MI_Inorder", "(1-2)*3");
  // (1-2)*3 is -3. The box describes the whole term, so its text equals the root's.
  EXPECT_EQ(box->text(QAccessible::Description),
            "Präfix: *-123   Infix: (1-2)*3   Postfix: 12-3*\nWert: minus 3");
  EXPECT_EQ(box->child(0)->text(QAccessible::Description), box->text(QAccessible::Description));
  EXPECT_EQ(Walk(box, {0})->text(QAccessible::Description),
            "Präfix: -12   Infix: 1-2   Postfix: 12-\nWert: minus 1");
  EXPECT_EQ(Walk(box, {1})->text(QAccessible::Description),
            "Präfix: 3   Infix: 3   Postfix: 3\nWert: 3");
  // Every node says what the core says about it, in the layout's order.
  const std::vector<LaidOutNode>& nodes = Explorer().Layout().nodes;
  // The paths follow the layout's preorder * - 1 2 3: {0, 1} is index 3, the operand 2.
  const std::vector<std::vector<int>> paths = {{}, {0}, {0, 0}, {0, 1}, {1}};
  ASSERT_EQ(nodes.size(), paths.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    QAccessibleInterface* iface = box->child(0);
    for (const int step : paths[i]) iface = iface->child(step);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), SpokenNodeName(*nodes[i].node));
    EXPECT_EQ(iface->text(QAccessible::Description).toStdString(), SpokenSubterm(nodes[i].node));
  }
}

TEST_F(TreeAccessibility, TheEmptyTreeHasNoNodes) {
  EXPECT_EQ(box->childCount(), 0);
  EXPECT_EQ(box->text(QAccessible::Description), "Kein Baum");
  Read("MI_Inorder", "1+2");
  ASSERT_EQ(box->childCount(), 1);
  // Goes with its tree: after MI_Neu this pointer may not be followed any more, whereas the box's
  // interface stays in use.
  QAccessibleInterface* old = box->child(0);
  ChooseMenuItem(window, "MI_Neu");
  EXPECT_EQ(box->childCount(), 0);
  EXPECT_EQ(box->child(0), nullptr);
  EXPECT_EQ(box->text(QAccessible::Description), "Kein Baum");
  EXPECT_EQ(QAccessible::uniqueId(box) != 0, true);
  Q_UNUSED(old);
}

TEST_F(TreeAccessibility, EachNodeHasItsRectangleOnTheScreen) {
  Read("MI_Inorder", "(1+2)*(3-4)");
  const std::vector<LaidOutNode>& nodes = Explorer().Layout().nodes;
  const QRect boxOnScreen(paintBox->viewport()->mapToGlobal(QPoint(0, 0)),
                          paintBox->viewport()->size());
  // Preorder again: * + 1 2 - 3 4, so {1} is index 4.
  const std::vector<std::vector<int>> paths = {{}, {0}, {0, 0}, {0, 1}, {1}, {1, 0}, {1, 1}};
  ASSERT_EQ(nodes.size(), paths.size());
  for (std::size_t i = 0; i < nodes.size(); ++i) {
    QAccessibleInterface* iface = box->child(0);
    for (const int step : paths[i]) iface = iface->child(step);
    const TextCell& cell = nodes[i].cell;
    const QRect expected(
        paintBox->viewport()->mapToGlobal(paintBox->ViewportPoint(QPoint(cell.left, cell.top))),
        QSize(cell.width, cell.height));
    EXPECT_EQ(iface->rect(), expected) << i;
    EXPECT_TRUE(boxOnScreen.contains(iface->rect())) << i;
    EXPECT_FALSE(iface->state().offscreen) << i;
    // A screen reader's pointer finds the node by descending from the box.
    QAccessibleInterface* hit = box;
    // The middle of the cell lies on the node's own text. For the operand 2 the descent goes from
    // the box to nodes 0, 1 and 3, where childAt gives null and the loop stops.
    const QPoint centre = expected.center();
    while (QAccessibleInterface* child = hit->childAt(centre.x(), centre.y())) hit = child;
    EXPECT_EQ(hit, iface) << i;
  }
  // Two pixels inside the corner, so the point is in the viewport and it is the search for a node
  // that has to come up empty.
  EXPECT_EQ(box->childAt(boxOnScreen.left() + 2, boxOnScreen.bottom() - 2), nullptr)
      << "the background is no node";
}

TEST_F(TreeAccessibility, TheKeysMoveTheFocusFromNodeToNode) {
  if (!OnAccessibilityBus())
    GTEST_SKIP() << "no accessibility bus: run on X under tools/on-atspi-bus.sh";
  ASSERT_TRUE(AccessibilitySwitchedOn());
  Read("MI_Inorder", "(1+2)*3");
  paintBox->setFocus();
  // The focus may arrive only after events have been processed, so it is waited for.
  ASSERT_TRUE(QTest::qWaitFor([&] { return paintBox->hasFocus(); }));
  // Drops the events from setting the focus, so that the next call sees those of the Home key
  // alone.
  Seen(QAccessible::Focus);

  Press(Qt::Key_Home);
  EXPECT_EQ(Seen(QAccessible::Focus), std::vector<QString>{"Operator *"});
  QAccessibleInterface* root = box->child(0);
  EXPECT_TRUE(root->state().selected);
  EXPECT_TRUE(root->state().focused);
  EXPECT_EQ(box->focusChild(), root);

  Press(Qt::Key_Down);
  EXPECT_EQ(Seen(QAccessible::Focus), std::vector<QString>{"Operator +"});
  QAccessibleInterface* plus = root->child(0);
  EXPECT_TRUE(plus->state().selected);
  EXPECT_TRUE(plus->state().focused);
  EXPECT_FALSE(root->state().selected);
  EXPECT_FALSE(root->state().focused);

  // From the + this goes to its right child, the 2, and not to the * node's right operand.
  Press(Qt::Key_Right);
  EXPECT_EQ(Seen(QAccessible::Focus), std::vector<QString>{"Operand 2"});
  Press(Qt::Key_Up);
  EXPECT_EQ(Seen(QAccessible::Focus), std::vector<QString>{"Operator +"});
  // The same pointer as before: moving the selection keeps the node interfaces, only a new tree
  // drops them.
  EXPECT_EQ(box->focusChild(), plus);

  Press(Qt::Key_Escape);
  EXPECT_EQ(Explorer().Selected(), NoNode);
  EXPECT_FALSE(plus->state().selected);
  EXPECT_EQ(box->focusChild(), nullptr);

  // Without the keyboard's focus a node is selected, not focused.
  Press(Qt::Key_Home);
  paintBox->clearFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !paintBox->hasFocus(); }));
  // Losing the focus leaves the explorer's selection alone, so only one of the two states changes.
  EXPECT_TRUE(root->state().selected);
  EXPECT_FALSE(root->state().focused);
}

TEST_F(TreeAccessibility, ANewTreeReordersTheChildren) {
  if (!OnAccessibilityBus())
    GTEST_SKIP() << "no accessibility bus: run on X under tools/on-atspi-bus.sh";
  ASSERT_TRUE(AccessibilitySwitchedOn());
  Seen(QAccessible::ObjectReorder);
  Read("MI_Inorder", "1+2");
  // One reading makes exactly one announcement, so a screen reader does not start over twice.
  EXPECT_EQ(Seen(QAccessible::ObjectReorder).size(), 1u);
  Read("MI_Inorder", "3");
  EXPECT_EQ(Seen(QAccessible::ObjectReorder), std::vector<QString>{"Termbaum"});
  EXPECT_EQ(Shape(box), "Termbaum(Operand 3)");
  // Emptying the drawing counts as a change of tree too and is announced like one.
  ChooseMenuItem(window, "MI_Neu");
  EXPECT_EQ(Seen(QAccessible::ObjectReorder).size(), 1u);
}

}  // namespace
