#include "io/tree_explorer.h"

#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <optional>

#include "platform/code_page.h"
#include "platform/readable_colours.h"
#include "platform/value_labels.h"

namespace {

constexpr int HighlightPenWidth = 2;
// The selection's edges are wider than the pointer's highlight, so that the
// two differ also without their colours.
constexpr int SelectionPenWidth = 4;
// A one-character text is narrow; the highlight reaches a little beyond it so
// that the mark is seen at a glance.
constexpr int HighlightPadding = 2;
// The selected node's frame, around its highlight: what tells it from the
// node pointed at without relying on colour.
constexpr int FramePenWidth = 2;
constexpr int FrameGap = 1;

QRect CellRect(const TextCell& cell) { return QRect(cell.left, cell.top, cell.width, cell.height); }

// Home the root, Up the parent, Left and Right the children, Down the first
// child; none for any other key.
std::optional<TreeMove> MoveOfKey(int key) {
  switch (key) {
    case Qt::Key_Home:
      return TreeMove::Root;
    case Qt::Key_Up:
      return TreeMove::Parent;
    case Qt::Key_Left:
      return TreeMove::LeftChild;
    case Qt::Key_Right:
      return TreeMove::RightChild;
    case Qt::Key_Down:
      return TreeMove::FirstChild;
    default:
      return std::nullopt;
  }
}

}  // namespace

TTreeExplorer::TTreeExplorer(TPaintBoxWidget& paintBox) : paintBox_(paintBox) {
  paintBox_.viewport()->setMouseTracking(true);
  paintBox_.viewport()->installEventFilter(this);
  paintBox_.installEventFilter(this);
  paintBox_.SetOverlay(this);
  connect(&paintBox_, &TPaintBoxWidget::Scrolled, this, &TTreeExplorer::FindHovered);
}

TTreeExplorer::~TTreeExplorer() { paintBox_.SetOverlay(nullptr); }

void TTreeExplorer::SetTree(const TBinBaum* tree) {
  SetTree(tree, LayOutTree(tree, paintBox_, arrangement_));
}

void TTreeExplorer::SetTree(const TBinBaum* tree, TreeLayout drawn) {
  // The paint box shows the new drawing itself; only marks over the old one
  // ask for more of the window to be painted.
  const bool marked = hovered_ != NoNode || selected_ != NoNode || showValues_;
  tree_ = tree;
  QToolTip::hideText();
  hovered_ = NoNode;
  selected_ = NoNode;
  values_ = ValuesInPreorder(tree_);
  // Until the pointer moves, a new tree is shown exactly as drawn.
  layout_ = std::move(drawn);
  if (marked) paintBox_.viewport()->update();
  emit TreeChanged();
}

void TTreeExplorer::SetArrangement(TreeArrangement arrangement) { arrangement_ = arrangement; }

void TTreeExplorer::TreeRedrawn() { TreeRedrawn(LayOutTree(tree_, paintBox_, arrangement_)); }

void TTreeExplorer::TreeRedrawn(TreeLayout drawn) {
  layout_ = std::move(drawn);
  FindHovered();
  paintBox_.viewport()->update();
}

void TTreeExplorer::FindHovered() {
  QWidget* viewport = paintBox_.viewport();
  SetHovered(viewport->underMouse() ? NodeAtViewportPoint(viewport->mapFromGlobal(QCursor::pos()))
                                    : NoNode);
}

std::optional<QPoint> TTreeExplorer::ZoomAnchor() const {
  const QWidget* viewport = paintBox_.viewport();
  if (selected_ != NoNode) {
    const QPoint centre = paintBox_.ViewportPoint(CellRect(layout_.nodes[selected_].cell).center());
    if (viewport->rect().contains(centre)) return centre;
  }
  if (viewport->underMouse()) {
    const QPoint pointer = viewport->mapFromGlobal(QCursor::pos());
    if (viewport->rect().contains(pointer)) return pointer;
  }
  return std::nullopt;
}

void TTreeExplorer::SetShowValues(bool show) {
  showValues_ = show;
  paintBox_.viewport()->update();
}

QString TTreeExplorer::SubtermText(int index) const {
  if (index < 0 || index >= static_cast<int>(layout_.nodes.size())) return QString();
  return QString::fromStdString(SubtermTooltip(layout_.nodes[index].node));
}

QString TTreeExplorer::SelectedText() const { return SubtermText(selected_); }

QString TTreeExplorer::SelectedCopyText() const {
  if (selected_ < 0 || selected_ >= static_cast<int>(layout_.nodes.size())) return QString();
  return QString::fromStdString(SubtermCopyText(layout_.nodes[selected_].node));
}

QString TTreeExplorer::ValueLabel(int index) const {
  if (index < 0 || index >= static_cast<int>(values_.size())) return QString();
  return QString::fromStdString(::ValueLabel(values_[index]));
}

void TTreeExplorer::SetHovered(int index) {
  if (index == hovered_) return;
  hovered_ = index;
  if (hovered_ == NoNode) QToolTip::hideText();
  paintBox_.viewport()->update();
}

void TTreeExplorer::Select(int index) {
  if (index == selected_) return;
  selected_ = index;
  paintBox_.viewport()->update();
  emit SelectionChanged();
}

int TTreeExplorer::NodeAtViewportPoint(QPoint point) const {
  const QPoint onSurface = paintBox_.SurfacePoint(point);
  return NodeAt(layout_, onSurface.x(), onSurface.y());
}

void TTreeExplorer::ShowToolTip(QHelpEvent& event) {
  const int index = NodeAtViewportPoint(event.pos());
  if (index == NoNode) {
    QToolTip::hideText();
    event.ignore();
    return;
  }
  // The tip stays while the pointer is on the node's hit area.
  const TextCell area = HitArea(layout_.nodes[index].cell);
  QToolTip::showText(
      event.globalPos(), SubtermText(index), paintBox_.viewport(),
      QRect(paintBox_.ViewportPoint(QPoint(area.left, area.top)), QSize(area.width, area.height)));
}

bool TTreeExplorer::KeyPressed(const QKeyEvent& event) {
  if (layout_.nodes.empty() || (event.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
    return false;
  const int key = event.key();
  if (key == Qt::Key_Escape) {
    if (selected_ == NoNode) return false;
    Select(NoNode);
    return true;
  }
  const std::optional<TreeMove> move = MoveOfKey(key);
  if (!move) return false;
  // The first arrow picks the root.
  const int next = NeighbourNode(layout_, selected_, *move);
  if (next == NoNode) return true;
  Select(next);
  const TextCell& cell = layout_.nodes[next].cell;
  paintBox_.ShowSurfaceArea(CellRect(cell).adjusted(-HitMargin, -HitMargin, HitMargin, HitMargin));
  // The keyboard's answer to pointing: the node's tooltip, beside it.
  const QPoint corner(cell.left + cell.width, cell.top + cell.height);
  QToolTip::showText(paintBox_.viewport()->mapToGlobal(paintBox_.ViewportPoint(corner)),
                     SelectedText(), paintBox_.viewport());
  return true;
}

bool TTreeExplorer::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &paintBox_) {
    if (event->type() == QEvent::ShortcutOverride) {
      // With a node selected the drawing claims Ctrl+C, as a text field with
      // a selection does; otherwise the window's own Ctrl+C applies.
      auto* key = static_cast<QKeyEvent*>(event);
      if (selected_ != NoNode && key->matches(QKeySequence::Copy)) {
        key->accept();
        return true;
      }
    }
    if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (selected_ != NoNode && key->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(SelectedCopyText());
        return true;
      }
      return KeyPressed(*key);
    }
    return false;
  }
  switch (event->type()) {
    case QEvent::MouseMove:
      SetHovered(NodeAtViewportPoint(static_cast<QMouseEvent*>(event)->position().toPoint()));
      break;
    case QEvent::Leave:
      SetHovered(NoNode);
      break;
    case QEvent::MouseButtonPress: {
      const auto* press = static_cast<QMouseEvent*>(event);
      if (press->button() == Qt::LeftButton)
        Select(NodeAtViewportPoint(press->position().toPoint()));
      break;
    }
    case QEvent::ToolTip:
      ShowToolTip(static_cast<QHelpEvent&>(*event));
      return true;
    default:
      break;
  }
  return false;
}

void TTreeExplorer::PaintSubtree(QPainter& painter, int index) const {
  const QPalette& palette = paintBox_.palette();
  const LaidOutNode& top = layout_.nodes[index];
  painter.setPen(QPen(palette.color(QPalette::Highlight),
                      index == selected_ ? SelectionPenWidth : HighlightPenWidth));
  // The subtree's own edges: those into its nodes below the top one.
  for (int i = index + 1; i < top.subtreeEnd; ++i) {
    const CanvasLine& edge = layout_.nodes[i].edge;
    painter.drawLine(edge.from.x, edge.from.y, edge.to.x, edge.to.y);
  }
  const QFontMetrics metrics = paintBox_.fontMetrics();
  painter.setFont(paintBox_.font());
  for (int i = index; i < top.subtreeEnd; ++i) {
    const LaidOutNode& node = layout_.nodes[i];
    painter.fillRect(CellRect(node.cell).adjusted(-HighlightPadding, 0, HighlightPadding, 0),
                     palette.color(QPalette::Highlight));
    painter.setPen(palette.color(QPalette::HighlightedText));
    painter.drawText(node.cell.left, node.cell.top + metrics.ascent(),
                     ToUnicode(node.node->NodeText()));
  }
}

void TTreeExplorer::PaintValues(QPainter& painter) const {
  const QPalette& palette = paintBox_.palette();
  PaintValueLabels(painter, layout_, values_, paintBox_.font(), palette.color(QPalette::Window),
                   ValueColours(palette));
}

void TTreeExplorer::PaintFrame(QPainter& painter, int index) const {
  const QRect cell = CellRect(layout_.nodes[index].cell);
  const int out = HighlightPadding + FrameGap + FramePenWidth / 2;
  painter.save();
  painter.setPen(QPen(paintBox_.palette().color(QPalette::WindowText), FramePenWidth));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(cell.adjusted(-out, -out + HighlightPadding, out, out - HighlightPadding));
  painter.restore();
}

void TTreeExplorer::PaintOver(QPainter& painter) {
  if (selected_ != NoNode) PaintSubtree(painter, selected_);
  if (hovered_ != NoNode && hovered_ != selected_) PaintSubtree(painter, hovered_);
  if (showValues_) PaintValues(painter);
  // Last, so that nothing covers it.
  if (selected_ != NoNode) PaintFrame(painter, selected_);
}
