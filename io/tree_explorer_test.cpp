/*
 * Drives the tree explorer through the main window and judges it by its node indices, tooltip and
 * clipboard texts and grabbed pixels. A read command takes its expression from the scripted
 * dialogs and the window draws the tree; the explorer's layout then says where each node lies, and
 * the tests turn that into viewport points for synthetic mouse, key and tooltip events. Node
 * indices follow preorder: for "(1+2)*3" they are 0 "*", 1 "+", 2 "1", 3 "2", 4 "3". Layout
 * positions belong to the surface, so they must be mapped again after each zoom or scroll.
 */
#include "io/tree_explorer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <string>

#include "drawing/compact_layout.h"
#include "io/main_window.h"
#include "platform/paint_box_widget.h"
#include "platform/tree_picture.h"
#include "testsupport/dialog_driver.h"
#include "testsupport/recording_paint_box.h"
#include "testsupport/scripted_dialogs.h"

namespace {

// Pixels where two pictures of the same size differ.
std::vector<QPoint> Differences(const QImage& a, const QImage& b) {
  std::vector<QPoint> points;
  // The loops run over `a` and read `b` at the same coordinates, so both must have the same size.
  // Points come out row by row.
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) points.emplace_back(x, y);
  return points;
}

// QRect counts its last column as inside: right() is left + width - 1, so right() + 1 is the first
// column beside the text.
QRect CellRect(const TextCell& cell) { return QRect(cell.left, cell.top, cell.width, cell.height); }

// The shown window drawing on its own PB_Baum, with scripted dialogs.
class Exploring : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the tests may use `paintBox` and
  // `explorer` without checking them for null.
  void SetUp() override {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    paintBox = window.findChild<TPaintBoxWidget*>("PB_Baum");
    ASSERT_NE(paintBox, nullptr);
    explorer = &window.Explorer();
  }

  // The answer is queued before the command is chosen, because the command asks for its text while
  // it runs.
  void Read(const char* item, std::string text) {
    dialogs.Answer(std::move(text));
    ChooseMenuItem(window, item);
  }

  // grab() renders the widget at once, overlay included, so no test has to wait for a paint event.
  // Layout coordinates serve as pixel coordinates here only while the surface is neither zoomed
  // nor scrolled and a logical pixel is one device pixel.
  QImage Picture() const { return paintBox->grab().toImage(); }

  // at() throws on an index outside the layout, NoNode included. The reference points into the
  // layout, so it must not be kept across a command that lays the tree out anew.
  const LaidOutNode& Node(int index) const { return explorer->Layout().nodes.at(index); }

  // Where the viewport shows the centre of a node's text.
  QPoint On(int index) const {
    // Mapped at each call, so the point follows the current scroll position; one stored before a
    // zoom or scroll is out of date.
    return paintBox->ViewportPoint(CellRect(Node(index).cell).center());
  }

  // The pointer's move as the viewport receives it; QTest::mouseMove warps
  // the real pointer on X, whose motion arrives only some time later.
  void PointAt(QPoint point) {
    QMouseEvent move(QEvent::MouseMove, point, paintBox->viewport()->mapToGlobal(point),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers the event before it returns, so Hovered() can be checked on the next
    // line.
    QCoreApplication::sendEvent(paintBox->viewport(), &move);
  }

  // Qt sends this event itself only after the pointer has rested for a while; sending it directly
  // spares that wait.
  void ToolTipAt(QPoint point) {
    QHelpEvent event(QEvent::ToolTip, point, paintBox->viewport()->mapToGlobal(point));
    QCoreApplication::sendEvent(paintBox->viewport(), &event);
  }

  // Keys go to the paint box itself, mouse events to its viewport. The parameter is an int so that
  // tables and lists of keys can be passed on as they are.
  void Press(int key) { QTest::keyClick(paintBox, static_cast<Qt::Key>(key)); }

  // Gives null for an unknown name, so a test that wants a readable failure asserts the result
  // first.
  QAction* Item(const char* name) const { return window.findChild<QAction*>(name); }

  TScriptedDialogs dialogs;
  // Declared after `dialogs`, which it is built with, and therefore destroyed before it.
  TF_Baum window{dialogs};
  TPaintBoxWidget* paintBox = nullptr;
  const TTreeExplorer* explorer = nullptr;
  // A point of the background, away from every node.
  const QPoint nowhere{3, 440};
};

TEST_F(Exploring, PointingHighlightsTheSubtreeAndShowsItsSubterm) {
  Read("MI_Inorder", "(1+2)*3");
  const QImage before = Picture();
  ASSERT_EQ(explorer->Layout().nodes.size(), 5u);
  ASSERT_EQ(Node(1).node->NodeText().View(), "+");

  PointAt(On(1));
  EXPECT_EQ(explorer->Hovered(), 1);
  const QImage pointed = Picture();
  const QColor highlight = paintBox->palette().color(QPalette::Highlight);
  // The subtree's texts stand on the highlight, the others as they were.
  for (int i : {1, 2, 3})
    EXPECT_EQ(pointed.pixelColor(Node(i).cell.left, Node(i).cell.top), highlight);
  // Nodes 0 and 4, the "*" and the "3", lie outside the subtree of "+", so their cells must match
  // the earlier picture pixel by pixel.
  for (int i : {0, 4}) {
    const QRect cell = CellRect(Node(i).cell);
    EXPECT_EQ(pointed.copy(cell), before.copy(cell)) << Node(i).node->NodeText().View();
  }
  // The subtree's edges are highlighted; the edge into it is not.
  const auto middle = [](const CanvasLine& edge) {
    // An edge is sampled halfway, away from the texts at its ends. Each node holds the edge that
    // leads into it from its parent, so the edge of node 1 lies outside the subtree of node 1.
    return QPoint((edge.from.x + edge.to.x) / 2, (edge.from.y + edge.to.y) / 2);
  };
  EXPECT_EQ(pointed.pixelColor(middle(Node(2).edge)), highlight);
  EXPECT_EQ(pointed.pixelColor(middle(Node(3).edge)), highlight);
  EXPECT_EQ(pointed.pixelColor(middle(Node(1).edge)), before.pixelColor(middle(Node(1).edge)));

  ToolTipAt(On(1));
  EXPECT_EQ(QToolTip::text(), "Präfix: +12   Infix: 1+2   Postfix: 12+\nWert: 3");
  ToolTipAt(nowhere);
  // A tooltip fades out rather than vanishing at once.
  EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000))
      << "no tip over the background";

  PointAt(nowhere);
  EXPECT_EQ(explorer->Hovered(), NoNode);
  EXPECT_EQ(Picture(), before);

  // The pointer is put on a node again so that the Leave event has something to clear. No move
  // event follows once the pointer is outside, so Leave alone must end the highlight.
  PointAt(On(4));
  EXPECT_EQ(explorer->Hovered(), 4);
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(paintBox->viewport(), &leave);
  EXPECT_EQ(explorer->Hovered(), NoNode);
  EXPECT_EQ(Picture(), before);
}

TEST_F(Exploring, AClickSelectsUntilAClickElsewhereOrANewTree) {
  Read("MI_Inorder", "9^9");
  const QImage before = Picture();
  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, On(0));
  // The click leaves the pointer on the node; it is moved away so that only the selection can
  // account for the highlight.
  PointAt(nowhere);
  EXPECT_EQ(explorer->Selected(), 0);
  EXPECT_NE(Picture(), before) << "the selection stays highlighted";
  // 387420489 is 5911 * 65536 + 37193, and 37193 read as a signed 16-bit number is 37193 - 65536 =
  // -28343.
  EXPECT_EQ(explorer->SelectedText(),
            "Präfix: ^99   Infix: 9^9   Postfix: 99^\nWert: −28343\n"
            "Überlauf: exakt 387420489, in 16 Bit −28343");
  ChooseMenuItem(window, "PreorderNotation1");
  EXPECT_EQ(dialogs.boxes.back().text, "^99") << "the selection leaves the tree as it is";

  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, nowhere);
  EXPECT_EQ(explorer->Selected(), NoNode);
  EXPECT_EQ(Picture(), before);

  // "1+2" also has a node 2, so an index carried over would still be valid there; NoNode shows
  // that the new tree really reset it.
  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, On(2));
  EXPECT_EQ(explorer->Selected(), 2);
  Read("MI_Inorder", "1+2");
  EXPECT_EQ(explorer->Selected(), NoNode) << "a new tree";
  // Selects again, so that "MI_Neu" has a selection to drop.
  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, On(0));
  ChooseMenuItem(window, "MI_Neu");
  EXPECT_EQ(explorer->Selected(), NoNode) << "no tree";
  EXPECT_TRUE(explorer->Layout().nodes.empty());
}

// A one-digit node is found anywhere in the 24 x 24 pixels around its text.
TEST_F(Exploring, PointingNearASmallTextFindsItsNode) {
  Read("MI_Inorder", "(1+2)*3");
  const int three = 4;
  ASSERT_EQ(Node(three).node->NodeText().View(), "3");
  const QRect cell = CellRect(Node(three).cell);
  // A cell narrower than 12 reaches less than 6 pixels to either side of its centre, so a hit 11
  // pixels to the left or right can come only from the widened area.
  ASSERT_LT(cell.width(), 12);
  for (const QPoint offset : {QPoint(11, 0), QPoint(-11, 0), QPoint(0, 11), QPoint(-11, -11)}) {
    PointAt(On(three) + offset);
    EXPECT_EQ(explorer->Hovered(), three) << offset.x() << "," << offset.y();
  }
  // The 24-pixel square reaches 12 pixels from the centre: 11 is inside, 14 is outside.
  PointAt(On(three) + QPoint(14, 0));
  EXPECT_EQ(explorer->Hovered(), NoNode);
}

// Selected and pointed at are told apart by more than colour: the selected
// node has a frame around its highlight.
TEST_F(Exploring, ASelectedNodeHasAFrameAPointedOneHasNot) {
  Read("MI_Inorder", "(1+2)*3");
  const int plus = 1;
  const QRect cell = CellRect(Node(plus).cell);
  const QColor text = paintBox->palette().color(QPalette::WindowText);
  const QColor background = paintBox->palette().color(QPalette::Window);
  // Left and right of the highlight, level with the text's middle.
  const QPoint besides[] = {QPoint(cell.left() - 4, cell.center().y()),
                            QPoint(cell.right() + 4, cell.center().y())};

  // The node is only pointed at here, so the points 4 pixels outside its text must still show the
  // plain background.
  PointAt(On(plus));
  const QImage pointed = Picture();
  for (const QPoint point : besides) EXPECT_EQ(pointed.pixelColor(point), background);

  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, On(plus));
  // With the pointer elsewhere, the frame and the highlight in the next picture come from the
  // selection alone.
  PointAt(nowhere);
  ASSERT_EQ(explorer->Selected(), plus);
  const QImage selected = Picture();
  for (const QPoint point : besides) EXPECT_EQ(selected.pixelColor(point), text);
  EXPECT_EQ(selected.pixelColor(cell.topLeft()), pointed.pixelColor(cell.topLeft()))
      << "the same highlight inside";
  // Pointing at another node while one is selected: only the selected one
  // is framed.
  PointAt(On(4));
  const QRect other = CellRect(Node(4).cell);
  EXPECT_EQ(Picture().pixelColor(other.left() - 4, other.center().y()), background);
}

// "Bild kopieren" has Ctrl+C and copies the picture, unless a node is
// selected; then the drawing claims the keys and copies the subterm.
TEST_F(Exploring, ControlCCopiesTheSelectedSubtermElseThePicture) {
  QAction* copyPicture = Item("MI_BildKopieren");
  ASSERT_NE(copyPicture, nullptr);
  ASSERT_EQ(copyPicture->shortcut(), QKeySequence(QKeySequence::Copy));
  // A shortcut fires only in the active window, so the picture command would not answer Ctrl+C
  // without this.
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Read("MI_Inorder", "(1+2)*3");
  QClipboard* clipboard = QApplication::clipboard();
  const auto controlC = [this, clipboard] {
    // Puts a known text on the clipboard before every copy, so that a result left by the previous
    // one cannot pass for a new one.
    clipboard->setText("vorher");
    QTest::keyClick(paintBox, Qt::Key_C, Qt::ControlModifier);
  };

  controlC();
  EXPECT_TRUE(clipboard->mimeData()->hasImage()) << "nothing selected: the picture";

  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, On(1));
  ASSERT_TRUE(paintBox->hasFocus()) << "a click gives the drawing the keyboard";
  controlC();
  // An image here would mean that the menu's shortcut had taken the keys although a node is
  // selected.
  EXPECT_FALSE(clipboard->mimeData()->hasImage());
  EXPECT_EQ(clipboard->text(), "Präfix: +12   Infix: 1+2   Postfix: 12+\nWert: 3");

  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, nowhere);
  controlC();
  EXPECT_TRUE(clipboard->mimeData()->hasImage()) << "deselected: the picture again";
}

// The copy pastes into any program: its minus is the hyphen-minus, while the
// tooltip keeps the typographic one.
TEST_F(Exploring, ControlCCopiesNegativeNumbersWithTheHyphenMinus) {
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  Read("MI_Inorder", "0-9^9-9^9");
  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, On(0));
  QTest::keyClick(paintBox, Qt::Key_C, Qt::ControlModifier);
  const QString copied = QApplication::clipboard()->text();
  // In 16 bits, 0 - (-28343) - (-28343) is 56686, which wraps to 56686 - 65536 = -8850. The exact
  // value is -2 * 387420489 = -774840978.
  EXPECT_EQ(copied.toStdString(),
            "Präfix: --0^99^99   Infix: 0-9^9-9^9   Postfix: 099^-99^-\nWert: -8850\n"
            "Überlauf: exakt -774840978, in 16 Bit -8850");
  EXPECT_FALSE(copied.contains(QChar(0x2212)));
  EXPECT_TRUE(explorer->SelectedText().contains(QChar(0x2212)));
}

TEST_F(Exploring, TheArrowKeysWalkTheTree) {
  Read("MI_PreOrder", "*+12-34");
  struct Step {
    int key;
    const char* selected;  // the node's text, or "" for none
  };
  // One continuous walk over "*" with the children "+" (1, 2) and "-" (3, 4): each step starts
  // from the node the previous one selected, so the order matters. Down goes to the left child, as
  // Left does. Every text occurs once, so it identifies its node.
  const Step steps[] = {
      {Qt::Key_Left, "*"},  // nothing selected: the root
      {Qt::Key_Left, "+"},  {Qt::Key_Right, "2"}, {Qt::Key_Right, "2"},  // a leaf has no children
      {Qt::Key_Up, "+"},    {Qt::Key_Up, "*"},    {Qt::Key_Up, "*"},     // the root has no parent
      {Qt::Key_Right, "-"}, {Qt::Key_Down, "3"},  {Qt::Key_Home, "*"},  {Qt::Key_Escape, ""},
  };
  for (const Step& step : steps) {
    Press(step.key);
    const int selected = explorer->Selected();
    // NoNode is tested first, because Node() would throw on it.
    EXPECT_EQ(selected == NoNode ? "" : std::string(Node(selected).node->NodeText().View()),
              step.selected)
        << QKeySequence(step.key).toString().toStdString();
  }
}

TEST_F(Exploring, TheKeyboardScrollsTheSelectedNodeIntoView) {
  Read("MI_PreOrder", "*+12-34");
  ChooseMenuItem(window, "MI_Vergroessern");
  ChooseMenuItem(window, "MI_Vergroessern");
  QCoreApplication::processEvents();
  // Read after the zoom has settled, since the horizontal scroll bar takes some of the viewport's
  // height.
  const QRect shown = paintBox->viewport()->rect();
  // Visits "*", "+", "1", "+", "2", "2" again (a leaf has no child), "+", "*", "-" and "4", and so
  // goes from one edge of the widened drawing to the other.
  for (int key : {Qt::Key_Home, Qt::Key_Left, Qt::Key_Left, Qt::Key_Up, Qt::Key_Right,
                  Qt::Key_Right, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right}) {
    Press(key);
    const QRect cell = CellRect(Node(explorer->Selected()).cell);
    EXPECT_TRUE(shown.contains(QRect(paintBox->ViewportPoint(cell.topLeft()), cell.size())))
        << Node(explorer->Selected()).node->NodeText().View();
  }
}

TEST_F(Exploring, TeilergebnisseWritesTheOperatorsValuesBesideThem) {
  QAction* values = Item("MI_Teilergebnisse");
  ASSERT_NE(values, nullptr);
  EXPECT_TRUE(values->isCheckable());
  EXPECT_FALSE(values->isChecked());
  Read("MI_Inorder", "9^9*(1+2)");
  const QImage before = Picture();
  ChooseMenuItem(window, "MI_Teilergebnisse");
  ASSERT_TRUE(values->isChecked());
  const QImage shown = Picture();

  struct Label {
    const char* node;
    QString label;
  };
  // 9^9 * 3 is 1162261467 exactly, -19493 in 16 bits.
  const Label labels[] = {{"*", "−19493!"}, {"^", "−28343!"}, {"+", "3"}};
  std::vector<QRect> boxes;
  for (const Label& label : labels) {
    int index = NoNode;
    // Finds the node by its text. The last match would win, but each of the three operators occurs
    // once in this tree.
    for (int i = 0; i < static_cast<int>(explorer->Layout().nodes.size()); ++i)
      if (Node(i).node->NodeText().View() == label.node) index = i;
    ASSERT_NE(index, NoNode) << label.node;
    EXPECT_EQ(explorer->ValueLabel(index), label.label) << label.node;
    const QRect cell = CellRect(Node(index).cell);
    // The strip in which a value may appear: it starts one column right of the operator's text, is
    // as high as that text and 60 pixels wide.
    boxes.emplace_back(cell.right() + 1, cell.top(), 60, cell.height());
  }
  std::vector<int> changedInBox(boxes.size());
  // Every changed pixel must fall into one of the strips. The ASSERT stops at the first stray one
  // instead of reporting each.
  for (const QPoint point : Differences(before, shown)) {
    const auto in = std::find_if(boxes.begin(), boxes.end(),
                                 [point](const QRect& box) { return box.contains(point); });
    ASSERT_NE(in, boxes.end()) << "a change away from the operators at " << point.x() << ","
                               << point.y();
    ++changedInBox[in - boxes.begin()];
  }
  for (std::size_t i = 0; i < boxes.size(); ++i) EXPECT_GT(changedInBox[i], 10) << labels[i].node;

  // An overflowed value is red besides its "!"; an exact one is not.
  const auto hasRed = [&shown](const QRect& box) {
    // Black, grey and white have equal channels, so a red channel more than 60 above the green one
    // marks coloured text. bottom() and right() are inclusive, hence the "<=".
    for (int y = box.top(); y <= box.bottom(); ++y)
      for (int x = box.left(); x <= box.right(); ++x) {
        const QColor pixel = shown.pixelColor(x, y);
        if (pixel.red() > pixel.green() + 60) return true;
      }
    return false;
  };
  // The boxes follow the order of `labels`: 1 is the overflowed "^", 2 the exact "+".
  EXPECT_TRUE(hasRed(boxes[1]));
  EXPECT_FALSE(hasRed(boxes[2]));

  ChooseMenuItem(window, "MI_Teilergebnisse");
  EXPECT_FALSE(values->isChecked());
  EXPECT_EQ(Picture(), before);
}

TEST_F(Exploring, ZoomingInSpreadsTheTreeAndOriginalgroesseRestoresIt) {
  EXPECT_FALSE(Item("MI_Verkleinern")->isEnabled());
  EXPECT_FALSE(Item("MI_Originalgroesse")->isEnabled());
  EXPECT_EQ(Item("MI_Vergroessern")->shortcut(), QKeySequence(QKeySequence::ZoomIn));
  EXPECT_EQ(Item("MI_Verkleinern")->shortcut(), QKeySequence(QKeySequence::ZoomOut));
  EXPECT_EQ(Item("MI_Originalgroesse")->shortcut(), QKeySequence("Ctrl+0"));
  Read("MI_PreOrder", "*+12-34");
  const QImage before = Picture();
  const int rootToLeaf = Node(3).x - Node(0).x;

  ChooseMenuItem(window, "MI_Vergroessern");
  ChooseMenuItem(window, "MI_Vergroessern");
  QCoreApplication::processEvents();
  EXPECT_EQ(paintBox->size(), QSize(736, 443)) << "the window stays as it was";
  // Two steps double the width, 2 * 736 = 1472. The single step back further down leaves 1.5 * 736
  // = 1104. Width() is the surface, while size() is the widget that scrolls over it.
  EXPECT_EQ(paintBox->Width(), 1472);
  EXPECT_EQ(paintBox->Height(), paintBox->viewport()->height()) << "the height does not zoom";
  EXPECT_TRUE(paintBox->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(paintBox->verticalScrollBar()->isVisible());
  EXPECT_TRUE(Item("MI_Verkleinern")->isEnabled());
  EXPECT_EQ(Node(3).x - Node(0).x, 2 * rootToLeaf) << "laid out anew, spread twice as far";

  // Pointing still finds the nodes where the scrolled surface shows them.
  paintBox->horizontalScrollBar()->setValue(paintBox->horizontalScrollBar()->maximum());
  const int lastLeaf = 6;
  ASSERT_TRUE(paintBox->viewport()->rect().contains(On(lastLeaf)));
  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, On(lastLeaf));
  EXPECT_EQ(explorer->Selected(), lastLeaf);

  ChooseMenuItem(window, "MI_Verkleinern");
  EXPECT_EQ(paintBox->Width(), 1104);
  EXPECT_EQ(explorer->Selected(), lastLeaf) << "the same tree keeps its selection";
  // Deselects first, since the highlight would make the last picture differ from `before`.
  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, nowhere);
  ChooseMenuItem(window, "MI_Originalgroesse");
  QCoreApplication::processEvents();
  EXPECT_EQ(QSize(paintBox->Width(), paintBox->Height()), QSize(736, 443));
  EXPECT_FALSE(paintBox->horizontalScrollBar()->isVisible());
  EXPECT_FALSE(Item("MI_Originalgroesse")->isEnabled());
  EXPECT_EQ(Picture(), before);
}

TEST_F(Exploring, ZoomingByTheMenuKeepsTheSelectedNodeInPlace) {
  Read("MI_PreOrder", "*+12-34");
  const int leaf = 2;
  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, On(leaf));
  // Takes the pointer off the leaf, so that the selection and not the pointer has to hold the leaf
  // in place.
  PointAt(nowhere);
  QPoint before = On(leaf);
  for (int step = 0; step < 3; ++step) {
    ChooseMenuItem(window, "MI_Vergroessern");
    QCoreApplication::processEvents();
    // Without a real zoom the leaf would not move and the next check would prove nothing.
    ASSERT_GT(paintBox->Width(), 736);
    // Texts keep their size, so the node moves by a few pixels at most.
    EXPECT_LE((On(leaf) - before).manhattanLength(), 24) << "step " << step;
    // The 24 pixels are allowed for each step, measured from where the step before left the node.
    before = On(leaf);
  }
}

TEST_F(Exploring, The255LevelTreeStaysWithinTheCapAtTheLargestZoom) {
  window.showMaximized();
  QCoreApplication::processEvents();
  Read("MI_PreOrder", std::string(254, '+') + "1");
  // The 254 operators form a chain with the "1" at its end, so node 254 lies at depth 254, counted
  // from 0 at the root.
  ASSERT_EQ(explorer->Layout().nodes.size(), 255u);
  int steps = 0;
  while (Item("MI_Vergroessern")->isEnabled()) {
    ChooseMenuItem(window, "MI_Vergroessern");
    // Ends the loop with a failure if the menu item never becomes disabled.
    ASSERT_LT(++steps, 20);
  }
  EXPECT_GT(steps, 0);
  // The limits are in device pixels and Width() and Height() in logical ones, so each side is
  // scaled by the ratio, and the area by its square.
  const qreal ratio = paintBox->devicePixelRatioF();
  EXPECT_LE(paintBox->Width() * ratio, TPaintBoxWidget::MaxSurfaceSide);
  EXPECT_LE(paintBox->Height() * ratio, TPaintBoxWidget::MaxSurfaceSide);
  EXPECT_LE(paintBox->Width() * ratio * paintBox->Height() * ratio,
            double(TPaintBoxWidget::MaxSurfacePixels));
  // The layout fills the surface, and the deepest node can be found.
  const int deepest = 254;
  EXPECT_EQ(Node(deepest).depth, 254);
  const TextCell& cell = Node(deepest).cell;
  // NodeAt takes surface coordinates, so the scroll position plays no part here.
  EXPECT_EQ(NodeAt(explorer->Layout(), cell.left + cell.width / 2, cell.top + cell.height / 2),
            deepest);
  ChooseMenuItem(window, "MI_Teilergebnisse");
  EXPECT_FALSE(Picture().isNull());
}

// At the cap, "Vergrößern" is disabled and says why.
TEST_F(Exploring, VergroessernSaysWhyItStopsAtTheCap) {
  window.showMaximized();
  QCoreApplication::processEvents();
  Read("MI_PreOrder", std::string(62, '+') + "1");
  EXPECT_FALSE(Item("MI_Vergroessern")->toolTip().startsWith("Größer geht es nicht"));
  while (Item("MI_Vergroessern")->isEnabled()) ChooseMenuItem(window, "MI_Vergroessern");
  EXPECT_TRUE(paintBox->AtSurfaceCap());
  // The zoom ends here because the width has reached the limit for one side.
  EXPECT_EQ(paintBox->Width() * paintBox->devicePixelRatioF(), TPaintBoxWidget::MaxSurfaceSide);
  const QString tip = Item("MI_Vergroessern")->toolTip();
  EXPECT_TRUE(tip.startsWith("Größer geht es nicht")) << tip.toStdString();
  EXPECT_TRUE(tip.contains("16384")) << tip.toStdString();
  // One step below the cap must both enable the item again and take the reason out of its tooltip.
  ChooseMenuItem(window, "MI_Verkleinern");
  EXPECT_TRUE(Item("MI_Vergroessern")->isEnabled());
  EXPECT_FALSE(Item("MI_Vergroessern")->toolTip().startsWith("Größer geht es nicht"));
}

// Cells that merely touch do not overlap: intersects() needs at least one pixel in common.
bool Overlap(const TextCell& a, const TextCell& b) { return CellRect(a).intersects(CellRect(b)); }

// "Kompakt anordnen" draws a deep chain with no text over another, on a
// surface grown to what it needs; pointing, the values and the pictures
// follow it, and switching it off gives back the exact picture.
TEST_F(Exploring, KompaktAnordnenSpreadsADeepChain) {
  QAction* compact = Item("MI_KompaktAnordnen");
  ASSERT_NE(compact, nullptr);
  EXPECT_TRUE(compact->isCheckable());
  EXPECT_FALSE(compact->isChecked());
  Read("MI_PreOrder", std::string(62, '+') + "1");
  // The chain lacks operands; the notice that says so goes with the next
  // command, and is not part of what is compared.
  window.findChild<QWidget*>("Hinweis")->hide();
  const QImage before = Picture();
  // Counts each pair once, as j starts after i; 63 nodes give 1953 pairs. The layout is fetched at
  // every call, so the same lambda serves before and after the rearrangement.
  const auto overlaps = [&] {
    int count = 0;
    const auto& nodes = explorer->Layout().nodes;
    for (std::size_t i = 0; i < nodes.size(); ++i)
      for (std::size_t j = i + 1; j < nodes.size(); ++j)
        count += Overlap(nodes[i].cell, nodes[j].cell);
    return count;
  };
  EXPECT_GT(overlaps(), 0) << "the halving arrangement stacks the chain";

  ChooseMenuItem(window, "MI_KompaktAnordnen");
  QCoreApplication::processEvents();
  EXPECT_TRUE(compact->isChecked());
  ASSERT_EQ(explorer->Layout().nodes.size(), 63u);
  EXPECT_EQ(overlaps(), 0);
  const SurfaceSize need = CompactSurface(window.CurrentTree(), *paintBox);
  EXPECT_GE(paintBox->Width(), need.width);
  EXPECT_GE(paintBox->Height(), need.height);
  EXPECT_TRUE(paintBox->verticalScrollBar()->isVisible()) << "63 levels need more than 443";
  // The explorer's layout is the drawing's.
  const TreeLayout drawn = LayOutTree(window.CurrentTree(), *paintBox, TreeArrangement::Compact);
  // The sizes must agree before the loop reads both layouts with one index.
  ASSERT_EQ(drawn.nodes.size(), explorer->Layout().nodes.size());
  for (std::size_t i = 0; i < drawn.nodes.size(); ++i)
    EXPECT_EQ(drawn.nodes[i].cell, explorer->Layout().nodes[i].cell) << i;
  // Pointing finds the deepest node where it is drawn.
  paintBox->ShowSurfaceArea(CellRect(Node(62).cell));
  // On(62) is worked out only after the node has been scrolled into view; a point taken earlier
  // would be out of date.
  PointAt(On(62));
  EXPECT_EQ(explorer->Hovered(), 62);
  // The copied picture is the compact one.
  ChooseMenuItem(window, "MI_BildKopieren");
  const QImage copied = QGuiApplication::clipboard()->image();
  // It keeps the surface the arrangement needs, larger than a document's.
  const QSize surface(paintBox->Width(), paintBox->Height());
  TPictureStyle style = DocumentPictureStyle(2);
  style.arrangement = TreeArrangement::Compact;
  // Both images are brought to one format, so that only their pixels are compared. expandedTo
  // takes the larger value for each side: 800 x 500 expanded to 300 x 1500 would be 800 x 1500.
  EXPECT_EQ(
      copied.convertToFormat(QImage::Format_RGB32),
      TreeImage(window.CurrentTree(),
                DocumentPictureSize(surface).expandedTo(QSize(need.width, need.height)), style)
          .convertToFormat(QImage::Format_RGB32));

  ChooseMenuItem(window, "MI_KompaktAnordnen");
  QCoreApplication::processEvents();
  EXPECT_FALSE(paintBox->verticalScrollBar()->isVisible());
  EXPECT_EQ(QSize(paintBox->Width(), paintBox->Height()), QSize(736, 443));
  EXPECT_EQ(Picture(), before);
}

// Exploring paints over the picture and never draws the tree again: DrawTree
// runs only as the read commands, "Neu" and a new surface run it.
TEST(ExploringWithARecorder, LeavesTheDrawingCallsAlone) {
  TScriptedDialogs dialogs;
  TRecordingPaintBox box{736, 443};
  // The window keeps drawing on `box` and asking `dialogs`, so both are declared before it and
  // outlive it.
  TF_Baum window{dialogs, &box};
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  auto* paintBox = window.findChild<TPaintBoxWidget*>("PB_Baum");
  dialogs.Answer("9^9*(1+2)");
  ChooseMenuItem(window, "MI_Inorder");
  // Drops the calls made by reading the tree; whatever is recorded from here on comes from
  // exploring.
  box.Clear();

  ChooseMenuItem(window, "MI_Teilergebnisse");
  const TextCell& root = window.Explorer().Layout().nodes.at(0).cell;
  // Used as a viewport point without mapping, which holds because the surface is neither zoomed
  // nor scrolled here.
  const QPoint onRoot(root.left + root.width / 2, root.top + root.height / 2);
  QMouseEvent move(QEvent::MouseMove, onRoot, paintBox->viewport()->mapToGlobal(onRoot),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(paintBox->viewport(), &move);
  QTest::mouseClick(paintBox->viewport(), Qt::LeftButton, {}, onRoot);
  QTest::keyClick(paintBox, Qt::Key_Left);
  ChooseMenuItem(window, "MI_Teilergebnisse");
  // Forces the overlay to be painted now, so that any drawing call this caused would be recorded
  // before the check.
  paintBox->grab();
  // The click selected the root and Left moved to its left child "^", node 1, which shows that the
  // events did arrive.
  EXPECT_EQ(window.Explorer().Selected(), 1);
  EXPECT_TRUE(box.Calls().empty());
  ChooseMenuItem(window, "PostorderNotation1");
  EXPECT_EQ(dialogs.boxes.back().text, "99^12+*");
}

}  // namespace
