/*
 * Answers Qt's accessibility queries about a paint box from the explorer's current layout. A
 * factory wraps the box in a tree interface, which hands out node interfaces that hold little more
 * than an index and look up their data on each call. TTreeAccessibility makes those on demand and
 * keeps their ids, so the ids must be dropped when the tree changes, before anyone is told. A
 * screen point goes through viewport and surface coordinates to a node index, and from there one
 * level down per childAt call.
 */
#include "io/tree_accessibility.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "drawing/tree_layout.h"
#include "io/tree_explorer.h"
#include "notation/spoken_node.h"
#include "platform/paint_box_widget.h"

namespace {

QString Spoken(const std::string& utf8) { return QString::fromStdString(utf8); }

// Where the node's text is on the screen now, in the box's scrolled view.
QRect ScreenRect(const TPaintBoxWidget& box, const LaidOutNode& node) {
  // Only the corner is converted, which takes the scrolling into account; the cell's size is used
  // as it is.
  const QPoint corner = box.ViewportPoint(QPoint(node.cell.left, node.cell.top));
  return QRect(box.viewport()->mapToGlobal(corner), QSize(node.cell.width, node.cell.height));
}

// The child of `index` (NoNode for the box itself, above the root) on the way
// down to the node at `hit`, or NoNode where `hit` is not below it.
int ChildTowards(const TTreeAccessibility& tree, int index, int hit) {
  // The test for no hit has to come before the one for the box, or a point on the background would
  // lead to the root.
  if (hit == NoNode || hit == index) return NoNode;
  if (index == NoNode) return 0;
  for (const int child : tree.Children(index)) {
    // Nodes lie in preorder, so a subtree is the index range from its top node up to, but not
    // including, subtreeEnd. In (1+2)*3 the nodes are * + 1 2 3; the + covers 1 to 3, so a hit on
    // 3 seen from the root gives child 1.
    if (hit >= child && hit < tree.Explorer()->Layout().nodes[child].subtreeEnd) return child;
  }
  return NoNode;
}

// The node at the screen point (x, y), or NoNode.
int NodeAtScreenPoint(const TTreeAccessibility& tree, int x, int y) {
  const TPaintBoxWidget& box = tree.PaintBox();
  const QPoint inViewport = box.viewport()->mapFromGlobal(QPoint(x, y));
  // A point outside the viewport would still convert to a surface point and could find a node that
  // is scrolled out of view.
  if (!box.viewport()->rect().contains(inViewport)) return NoNode;
  const QPoint onSurface = box.SurfacePoint(inViewport);
  return NodeAt(tree.Explorer()->Layout(), onSurface.x(), onSurface.y());
}

// One drawn node. It has no QObject of its own: it is the layout's node at
// its index, for as long as the tree stays the same.
class TTreeNodeAccessible : public QAccessibleInterface {
 public:
  TTreeNodeAccessible(TTreeAccessibility& tree, int index) : tree_(&tree), index_(index) {}

  int Index() const { return index_; }

  bool isValid() const override {
    // A smaller new tree makes a high index invalid, but a low one would silently mean another
    // node. That is why the interfaces are deleted on a change and not just checked here.
    return tree_ && tree_->Explorer() && index_ < tree_->NodeCount();
  }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override {
    return tree_ ? tree_->PaintBox().window()->windowHandle() : nullptr;
  }

  QAccessibleInterface* parent() const override {
    if (!isValid()) return nullptr;
    const int parent = Node().parent;
    return parent == NoNode ? QAccessible::queryAccessibleInterface(&tree_->PaintBox())
                            : tree_->Node(parent);
  }
  int childCount() const override {
    return isValid() ? static_cast<int>(tree_->Children(index_).size()) : 0;
  }
  QAccessibleInterface* child(int which) const override {
    if (!isValid()) return nullptr;
    const std::vector<int> children = tree_->Children(index_);
    return which >= 0 && which < static_cast<int>(children.size()) ? tree_->Node(children[which])
                                                                   : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    // Null and interfaces of another kind both end up as null here and are answered with -1.
    const auto* node = dynamic_cast<const TTreeNodeAccessible*>(child);
    if (!isValid() || !node) return -1;
    const std::vector<int> children = tree_->Children(index_);
    for (std::size_t i = 0; i < children.size(); ++i)
      if (children[i] == node->Index()) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (!isValid()) return nullptr;
    // Gives the direct child even when the point is on a deeper node; the caller descends by
    // asking again. On this node's own text the answer is null, which ends the descent.
    const int child = ChildTowards(*tree_, index_, NodeAtScreenPoint(*tree_, x, y));
    return child == NoNode ? nullptr : tree_->Node(child);
  }

  QString text(QAccessible::Text kind) const override {
    if (!isValid()) return QString();
    switch (kind) {
      case QAccessible::Name:
        return Spoken(SpokenNodeName(*Node().node));
      case QAccessible::Description:
        return Spoken(SpokenSubterm(Node().node));
      default:
        return QString();
    }
  }
  // The nodes are read-only for assistive technology.
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    return isValid() ? ScreenRect(tree_->PaintBox(), Node()) : QRect();
  }
  QAccessible::Role role() const override { return QAccessible::TreeItem; }
  QAccessible::State state() const override {
    QAccessible::State state;
    if (!isValid()) {
      state.invalid = true;
      return state;
    }
    const TPaintBoxWidget& box = tree_->PaintBox();
    state.selectable = true;
    state.focusable = true;
    state.selected = tree_->Explorer()->Selected() == index_;
    // A node cannot hold the keyboard focus itself: it counts as focused while it is selected and
    // the box has the focus.
    state.focused = state.selected && box.hasFocus();
    if (childCount() > 0) {
      // An inner node is reported as permanently expanded, as its children are in the layout too.
      state.expandable = true;
      state.expanded = true;
    }
    const QRect inViewport(box.ViewportPoint(QPoint(Node().cell.left, Node().cell.top)),
                           QSize(Node().cell.width, Node().cell.height));
    state.invisible = !box.isVisible();
    // A cell that is partly in view still counts as on screen.
    state.offscreen = state.invisible || !box.viewport()->rect().intersects(inViewport);
    return state;
  }

 private:
  // Does no checking of its own, so callers must have seen isValid() return true.
  const LaidOutNode& Node() const { return tree_->Explorer()->Layout().nodes[index_]; }

  // Becomes null when the TTreeAccessibility is destroyed, so an interface still held elsewhere
  // turns invalid instead of following a dangling pointer.
  QPointer<TTreeAccessibility> tree_;
  int index_;
};

// The paint box as a tree: its one child is the root node.
class TTreeAccessible : public QAccessibleWidget {
 public:
  TTreeAccessible(TPaintBoxWidget* box, TTreeAccessibility* tree)
      : QAccessibleWidget(box, QAccessible::Tree), tree_(tree) {}

  int childCount() const override { return tree_ && tree_->NodeCount() > 0 ? 1 : 0; }
  QAccessibleInterface* child(int which) const override {
    return which == 0 && childCount() > 0 ? tree_->Node(0) : nullptr;
  }
  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto* node = dynamic_cast<const TTreeNodeAccessible*>(child);
    return node && node->Index() == 0 && childCount() > 0 ? 0 : -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    if (childCount() == 0) return nullptr;
    // Starting from the box, a hit on whichever node leads to the root, index 0.
    return ChildTowards(*tree_, NoNode, NodeAtScreenPoint(*tree_, x, y)) == 0 ? tree_->Node(0)
                                                                              : nullptr;
  }
  QAccessibleInterface* focusChild() const override {
    if (!tree_ || !tree_->Explorer() || !widget()->hasFocus()) return nullptr;
    const int selected = tree_->Explorer()->Selected();
    return selected == NoNode ? nullptr : tree_->Node(selected);
  }

  QString text(QAccessible::Text kind) const override {
    switch (kind) {
      case QAccessible::Name:
        // A name set on the widget wins over the translated default.
        return widget()->accessibleName().isEmpty()
                   ? QCoreApplication::translate("TTreeAccessibility", "Termbaum")
                   : widget()->accessibleName();
      case QAccessible::Description:
        // A null node stands for the empty tree and is given to SpokenSubterm to put into words.
        return Spoken(
            SpokenSubterm(childCount() > 0 ? tree_->Explorer()->Layout().nodes[0].node : nullptr));
      default:
        return QAccessibleWidget::text(kind);
    }
  }

 private:
  QPointer<TTreeAccessibility> tree_;
};

QAccessibleInterface* TreeInterfaceFactory(const QString& key, QObject* object) {
  // Qt asks with the object's class name and then with those of its base classes, so a match is
  // what makes the cast below valid.
  if (key != QLatin1String(TPaintBoxWidget::staticMetaObject.className())) return nullptr;
  auto* box = static_cast<TPaintBoxWidget*>(object);
  auto* tree = box->findChild<TTreeAccessibility*>(QString(), Qt::FindDirectChildrenOnly);
  // Null leaves a box without a TTreeAccessibility to Qt's usual widget interface.
  return tree ? new TTreeAccessible(box, tree) : nullptr;
}

}  // namespace

TTreeAccessibility::TTreeAccessibility(TPaintBoxWidget& paintBox, TTreeExplorer& explorer)
    : QObject(&paintBox),
      paintBox_(paintBox),
      explorer_(&explorer),
      selected_(explorer.Selected()) {
  // Qt keeps every factory it is given; one is enough for every box.
  static const bool installed = (QAccessible::installFactory(TreeInterfaceFactory), true);
  Q_UNUSED(installed);
  connect(&explorer, &TTreeExplorer::TreeChanged, this, &TTreeAccessibility::TreeChanged);
  connect(&explorer, &TTreeExplorer::SelectionChanged, this, &TTreeAccessibility::SelectionChanged);
  paintBox_.installEventFilter(this);
}

bool TTreeAccessibility::eventFilter(QObject* watched, QEvent* event) {
  // The box's name and the tree's description are words of the language in
  // use: a screen reader that keeps them reads them anew.
  if (watched == &paintBox_ && event->type() == QEvent::LanguageChange) {
    for (const QAccessible::Event change :
         {QAccessible::NameChanged, QAccessible::DescriptionChanged}) {
      QAccessibleEvent changed(&paintBox_, change);
      QAccessible::updateAccessibility(&changed);
    }
  }
  // The event is only observed; the base class lets it pass on to the box.
  return QObject::eventFilter(watched, event);
}

TTreeAccessibility::~TTreeAccessibility() { ForgetNodes(); }

int TTreeAccessibility::NodeCount() const {
  // Being 0 without an explorer also protects Node(), whose range check then fails before the
  // explorer is used.
  return explorer_ ? static_cast<int>(explorer_->Layout().nodes.size()) : 0;
}

QAccessibleInterface* TTreeAccessibility::Node(int index) const {
  if (index < 0 || index >= NodeCount()) return nullptr;
  // Covers the first use and the use after ForgetNodes(): for five nodes it makes five slots of 0.
  // A different tree with the same number of nodes is not noticed here; TreeChanged() has to clear
  // the list.
  if (nodes_.size() != explorer_->Layout().nodes.size()) {
    ForgetNodes();
    nodes_.assign(explorer_->Layout().nodes.size(), 0);
  }
  QAccessible::Id& id = nodes_[index];
  if (id == 0) {
    // The interface wants a non-const tree, while this method is const because it only fills the
    // mutable cache.
    id = QAccessible::registerAccessibleInterface(
        new TTreeNodeAccessible(const_cast<TTreeAccessibility&>(*this), index));
  }
  return QAccessible::accessibleInterface(id);
}

std::vector<int> TTreeAccessibility::Children(int index) const {
  // Uses the explorer unchecked: callers make sure first that it exists and that the index is in
  // the layout.
  return ChildNodes(explorer_->Layout(), index);
}

void TTreeAccessibility::ForgetNodes() const {
  // Deleting an interface ends the pointers handed out for it, so none may be kept across a change
  // of tree.
  for (const QAccessible::Id id : nodes_)
    if (id != 0) QAccessible::deleteAccessibleInterface(id);
  nodes_.clear();
}

void TTreeAccessibility::TreeChanged() {
  // Comes before the events, since a listener may ask for the children at once and must not get
  // the old ones.
  ForgetNodes();
  // SetTree() drops the explorer's selection without a SelectionChanged, so the copy kept here is
  // reset by hand.
  selected_ = NoNode;
  QAccessibleEvent reorder(&paintBox_, QAccessible::ObjectReorder);
  QAccessible::updateAccessibility(&reorder);
  QAccessibleEvent described(&paintBox_, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&described);
}

void TTreeAccessibility::SelectionChanged() {
  const int before = selected_;
  selected_ = explorer_ ? explorer_->Selected() : NoNode;
  // Both nodes changed their state: moving from node 0 to node 1 sends a selection event for each,
  // then a focus event for 1 alone. Node() gives null where nothing was or is selected, and that
  // half is skipped.
  for (const int index : {before, selected_}) {
    if (QAccessibleInterface* node = Node(index)) {
      QAccessibleEvent selection(node, QAccessible::Selection);
      QAccessible::updateAccessibility(&selection);
    }
  }
  if (QAccessibleInterface* node = Node(selected_); node && paintBox_.hasFocus()) {
    QAccessibleEvent focus(node, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
  }
}
