#include "io/step_state_view.h"

#include <QEvent>
#include <QFontMetrics>
#include <QHash>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStaticText>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "drawing/compact_layout.h"
#include "drawing/tree_drawing.h"
#include "notation/readable_characters.h"
#include "platform/code_page.h"
#include "platform/painter_paint_box.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "steps/tree_with_place.h"

namespace {

constexpr int Margin = 8;
// How far a drawn thing may reach beyond its place: a pen's width and a
// glyph's overhang.
constexpr int Overhang = 4;

// A node's text as the text line above shows it: a space or a control
// character gets its visible stand-in, which the main window's drawing does
// without; empty where the node's own text is visible.
QString StandIn(const TermText& text) {
  if (text.View().size() != 1) return {};
  const QString readable =
      QString::fromStdString(ReadableCharacter(static_cast<unsigned char>(text.View()[0])));
  return readable == ToUnicode(text) ? QString() : readable;
}

}  // namespace

// The widths of the texts the view writes, in its font and in bold, each
// measured once, and the table its trees' texts are measured and shaped in.
class TStateTexts {
 public:
  explicit TStateTexts(const QFont& font)
      : font_(font),
        bold_(Bold(font)),
        metrics_(font),
        boldMetrics_(bold_),
        trees_(font, metrics_) {}

  const QFont& Font() const { return font_; }
  const QFont& BoldFont() const { return bold_; }
  const QFontMetrics& Metrics(bool bold = false) const { return bold ? boldMetrics_ : metrics_; }
  int Width(const QString& text, bool bold = false) const {
    QHash<QString, int>& widths = widths_[bold ? 1 : 0];
    const auto known = widths.constFind(text);
    if (known != widths.constEnd()) return *known;
    return *widths.insert(text, Metrics(bold).horizontalAdvance(text));
  }
  TTextTable& Trees() { return trees_; }
  // `text` laid out once for writing in the view's font or in bold; the
  // painter must have that font when it writes it.
  const QStaticText& Glyphs(const QString& text, bool bold = false) {
    QHash<QString, QStaticText>& glyphs = glyphs_[bold ? 1 : 0];
    auto known = glyphs.find(text);
    if (known == glyphs.end()) {
      known = glyphs.insert(text, QStaticText(text));
      known->setTextFormat(Qt::PlainText);
      known->prepare(QTransform(), bold ? bold_ : font_);
    }
    return *known;
  }
  // Writes `text` centred in `cell` across, and down too unless `top`.
  void WriteCentred(QPainter& painter, const QRect& cell, const QString& text, bool bold,
                    bool top = false) {
    const int x = cell.left() + (cell.width() - Width(text, bold)) / 2;
    const int y = top ? cell.top() : cell.top() + (cell.height() - Metrics(bold).height()) / 2;
    painter.drawStaticText(QPoint(x, y), Glyphs(text, bold));
  }

 private:
  static QFont Bold(QFont font) {
    font.setBold(true);
    return font;
  }

  QFont font_;
  QFont bold_;
  QFontMetrics metrics_;
  QFontMetrics boldMetrics_;
  TTextTable trees_;
  mutable QHash<QString, int> widths_[2];
  QHash<QString, QStaticText> glyphs_[2];
};

namespace {

// Forwards the drawing, with stand-ins for the characters that cannot be
// seen, and draws one node, the n-th drawn, as the marked place of the next
// character.
class TMarkingPaintBox : public TPaintBox {
 public:
  TMarkingPaintBox(TPainterPaintBox& box, QPainter& painter, const TStateTexts& texts, int marked,
                   QColor fill, QColor text, QColor background, QColor muted)
      : box_(box),
        painter_(painter),
        texts_(texts),
        metrics_(texts.Metrics()),
        marked_(marked),
        fill_(fill),
        text_(text),
        background_(background),
        muted_(muted) {}

  void Refresh() override { box_.Refresh(); }
  int Width() const override { return box_.Width(); }
  int Height() const override { return box_.Height(); }
  int TextWidth(const TermText& text) const override {
    const QString standIn = StandIn(text);
    return standIn.isEmpty() ? box_.TextWidth(text) : texts_.Width(standIn);
  }
  int TextHeight(const TermText& text) const override { return box_.TextHeight(text); }
  void TextOut(int x, int y, const TermText& text) override {
    if (drawn_++ != marked_) {
      const QString standIn = StandIn(text);
      if (standIn.isEmpty()) {
        box_.TextOut(x, y, text);
        return;
      }
      painter_.fillRect(x, y, texts_.Width(standIn), metrics_.height(), background_);
      painter_.save();
      painter_.setPen(muted_);
      painter_.drawText(x, y + metrics_.ascent(), standIn);
      painter_.restore();
      return;
    }
    const QRect cell(x - 2, y, box_.TextWidth(text) + 4, box_.TextHeight(text));
    painter_.save();
    painter_.setPen(QPen(text_, 1, Qt::DashLine));
    painter_.setBrush(fill_);
    painter_.drawRect(cell);
    painter_.setPen(text_);
    painter_.drawText(cell, Qt::AlignCenter, QStringLiteral("?"));
    painter_.restore();
  }
  void MoveTo(int x, int y) override { box_.MoveTo(x, y); }
  void LineTo(int x, int y) override { box_.LineTo(x, y); }

 private:
  TPainterPaintBox& box_;
  QPainter& painter_;
  const TStateTexts& texts_;
  const QFontMetrics& metrics_;
  int marked_;
  int drawn_ = 0;
  QColor fill_;
  QColor text_;
  QColor background_;
  QColor muted_;
};

// Measures as the drawing paint boxes below do, stand-ins included, and
// draws nothing: the size a tree needs before it is drawn.
class TMeasuringPaintBox : public TPaintBox {
 public:
  explicit TMeasuringPaintBox(const TStateTexts& texts) : texts_(texts) {}

  void Refresh() override {}
  int Width() const override { return 0; }
  int Height() const override { return 0; }
  int TextWidth(const TermText& text) const override {
    const QString standIn = StandIn(text);
    return texts_.Width(standIn.isEmpty() ? ToUnicode(text) : standIn);
  }
  int TextHeight(const TermText&) const override { return texts_.Metrics().height(); }
  void TextOut(int, int, const TermText&) override {}
  void MoveTo(int, int) override {}
  void LineTo(int, int) override {}

 private:
  const TStateTexts& texts_;
};

// Lays out and paints the state from left to right and top to bottom.
class TStateRenderer {
 public:
  TStateRenderer(const QWidget& view, TStateTexts& texts, QPainter* painter,
                 TreeArrangement arrangement, const QRect& area = {})
      : view_(view),
        texts_(texts),
        painter_(painter),
        metrics_(texts.Metrics()),
        bold_(texts.BoldFont()),
        arrangement_(arrangement) {
    lineHeight_ = metrics_.height();
    // A long text's levels reach far below what the window shows: only what
    // comes near `area` is drawn, with a line's room for glyphs and pens
    // that reach beyond their cells.
    area_ = area.adjusted(-lineHeight_, -lineHeight_, lineHeight_, lineHeight_);
  }

  // Keeps in `pieces` each thing laid out: where it is drawn and a key of
  // what is drawn there.
  void Record(std::vector<StatePiece>* pieces) { pieces_ = pieces; }

  // A caption on a line of its own; `marked` draws it as the one to watch.
  void Caption(const QString& text, bool marked = false) {
    NewRow();
    Emit(
        QRect(x_, y_, texts_.Width(text, true), lineHeight_),
        [&] { return Key(text, marked ? 1 : 2); },
        [view = &view_, texts = &texts_, text, marked, at = QPoint(x_, y_)](QPainter& painter) {
          painter.save();
          painter.setFont(marked ? texts->BoldFont() : texts->Font());
          painter.setPen(view->palette().color(QPalette::WindowText));
          painter.drawStaticText(at, texts->Glyphs(text, marked));
          painter.restore();
        });
    Extend(x_ + texts_.Width(text, true), y_ + lineHeight_);
    y_ += lineHeight_ + 2;
    rowHeight_ = 0;
  }

  // A line of muted text.
  void Note(const QString& text) {
    NewRow();
    Emit(
        QRect(x_, y_, texts_.Width(text), lineHeight_), [&] { return Key(text, 3); },
        [view = &view_, texts = &texts_, text, at = QPoint(x_, y_)](QPainter& painter) {
          painter.save();
          painter.setPen(view->palette().color(QPalette::PlaceholderText));
          painter.drawStaticText(at, texts->Glyphs(text));
          painter.restore();
        });
    Extend(x_ + texts_.Width(text), y_ + lineHeight_);
    y_ += lineHeight_ + 2;
    rowHeight_ = 0;
  }

  // Lines of text in the current row, lined up with the characters in the
  // frames beside them: the first in bold when `bold` and muted when
  // `muted`, the others muted.
  void Words(const QStringList& lines, bool bold, bool muted = false) {
    int width = 0;
    for (int i = 0; i < lines.size(); ++i) {
      const bool first = i == 0;
      const int lineWidth = texts_.Width(lines[i], first && bold);
      width = std::max(width, lineWidth);
      const QRect place(x_, y_ + Inner + i * lineHeight_, lineWidth, lineHeight_);
      const bool strong = first && bold;
      const QPalette::ColorRole role =
          first && !muted ? QPalette::WindowText : QPalette::PlaceholderText;
      Emit(
          place, [&] { return Key(lines[i], 4 + strong + 2 * (first && !muted)); },
          [view = &view_, texts = &texts_, text = lines[i], strong, role,
           at = place.topLeft()](QPainter& painter) {
            painter.save();
            painter.setFont(strong ? texts->BoldFont() : texts->Font());
            painter.setPen(view->palette().color(role));
            painter.drawStaticText(at, texts->Glyphs(text, strong));
            painter.restore();
          });
    }
    Advance(width, Inner + static_cast<int>(lines.size()) * lineHeight_);
  }

  // The width Words() takes.
  int WordsWidth(const QStringList& lines, bool bold) const {
    int width = 0;
    for (int i = 0; i < lines.size(); ++i)
      width = std::max(width, texts_.Width(lines[i], i == 0 && bold));
    return width;
  }

  // Goes on in the current row at `x` from the left edge, a column of a
  // table; a row already further right stays where it is.
  void Column(int x) { x_ = std::max(x_, left_ + x); }

  // The widths Tree() and Operator() take, gap included.
  int TreeWidth(const TBinBaum* tree, const QString& label = {}) const {
    return std::max(TreeSize(tree).width() + 2 * Inner, LabelWidth(label)) + Gap;
  }
  int OperatorWidth(unsigned char character, const QString& label = {}) const {
    return std::max(std::max(texts_.Width(Readable(character), true), lineHeight_) + 2 * Inner,
                    LabelWidth(label)) +
           Gap;
  }
  static constexpr int Gap = 10;
  // A tree that stands alone in its row may take more of the window's width.
  void Alone(bool alone) { alone_ = alone; }

  // A framed tree in the current row, with `label` under it when given.
  // The piece keeps the tree for its drawing.
  // `marked`: the preorder index of the node that marks the next place, or -1.
  void Tree(std::shared_ptr<const TBinBaum> tree, const QString& label = {}, int marked = -1) {
    const int height = TreeHeight(tree.get());
    const QSize treeSize = TreeSize(tree.get());
    const int labelHeight = label.isEmpty() ? 0 : lineHeight_;
    const QRect frame(x_, y_, TreeWidth(tree.get(), label) - Gap, treeSize.height() + 2 * Inner);
    const auto key = [&] {
      std::string shape = TreeShape(tree.get()) + "#" + std::to_string(marked);
      shape += label.toStdString();
      return std::hash<std::string>()(shape) ^ static_cast<std::size_t>(arrangement_);
    };
    Emit(frame.adjusted(0, 0, 0, labelHeight), key,
         [view = &view_, texts = &texts_, tree, label, marked, height, treeSize, frame,
          lineHeight = lineHeight_, arrangement = arrangement_](QPainter& painter) {
           painter.save();
           painter.setPen(view->palette().color(QPalette::Mid));
           painter.setBrush(view->palette().color(QPalette::Base));
           painter.drawRoundedRect(frame, 4, 4);
           painter.restore();
           if (height == 0) {
             painter.save();
             painter.setPen(view->palette().color(QPalette::PlaceholderText));
             texts->WriteCentred(painter, frame, TStepStateView::tr("leer"), false);
             painter.restore();
           } else {
             const QPoint origin(frame.left() + (frame.width() - treeSize.width()) / 2,
                                 frame.top() + Inner);
             DrawAt(painter, *view, *texts, arrangement, tree.get(), origin, treeSize, marked);
           }
           if (!label.isEmpty()) {
             painter.save();
             painter.setPen(view->palette().color(QPalette::PlaceholderText));
             texts->WriteCentred(painter,
                                 QRect(frame.left(), frame.bottom() + 1, frame.width(), lineHeight),
                                 label, false, true);
             painter.restore();
           }
         });
    Advance(frame.width(), frame.height() + labelHeight);
  }

  // A framed operator character in the current row.
  void Operator(unsigned char character, const QString& label = {}) {
    const QString text = Readable(character);
    const QRect frame(x_, y_, OperatorWidth(character, label) - Gap, lineHeight_ + 2 * Inner);
    const int labelHeight = label.isEmpty() ? 0 : lineHeight_;
    Emit(
        frame.adjusted(0, 0, 0, labelHeight), [&] { return Key(text + QChar(0) + label, 8); },
        [view = &view_, texts = &texts_, text, label, frame,
         lineHeight = lineHeight_](QPainter& painter) {
          painter.save();
          painter.setPen(view->palette().color(QPalette::Mid));
          painter.setBrush(view->palette().color(QPalette::Base));
          painter.drawRoundedRect(frame, 4, 4);
          painter.setFont(texts->BoldFont());
          painter.setPen(view->palette().color(QPalette::Text));
          texts->WriteCentred(painter, frame, text, true);
          if (!label.isEmpty()) {
            painter.setFont(texts->Font());
            painter.setPen(view->palette().color(QPalette::PlaceholderText));
            texts->WriteCentred(painter,
                                QRect(frame.left(), frame.bottom() + 1, frame.width(), lineHeight),
                                label, false, true);
          }
          painter.restore();
        });
    Advance(frame.width(), frame.height() + labelHeight);
  }

  // A thin frame in the highlight colour around everything from `top` on,
  // to mark the level being read.
  QRect MarkFrom(int top) {
    NewRow();
    const QRect mark(Margin - 4, top - 4, std::max(width_, x_) - Margin + 8, y_ - top);
    Emit(
        mark, [] { return std::size_t{9}; },
        [view = &view_, mark](QPainter& painter) {
          painter.save();
          painter.setPen(QPen(view->palette().color(QPalette::Highlight), 2));
          painter.setBrush(Qt::NoBrush);
          painter.drawRect(mark);
          painter.restore();
        });
    return mark;
  }

  void Space() {
    NewRow();
    y_ += lineHeight_ / 2;
  }
  int Top() const { return y_; }
  void Indent(int by) {
    NewRow();
    left_ += by;
    x_ = left_;
  }

  QSize Size() const { return {width_ + Margin, std::max(y_, height_) + Margin}; }

  static QString Readable(unsigned char character) {
    return QString::fromStdString(ReadableCharacter(character));
  }

 private:
  static constexpr int Inner = 4;

  // Whether something drawn in `place` is to be painted.
  bool Shows(const QRect& place) const { return painter_ && area_.intersects(place); }

  // Something drawn in `place`: on the layout pass kept as a piece with the
  // key `key` makes and `draw`, on a paint drawn where it shows.
  template <typename Key, typename Draw>
  void Emit(const QRect& place, const Key& key, Draw&& draw) {
    if (pieces_) {
      pieces_->push_back(StatePiece{place, key(), std::function<void(QPainter&)>(draw)});
    } else if (Shows(place)) {
      draw(*painter_);
    }
  }
  static std::size_t Key(const QString& text, std::size_t kind) { return qHash(text) * 31 + kind; }
  // The tree's nodes and their texts in preorder.
  static std::string TreeShape(const TBinBaum* tree) {
    std::string shape;
    const auto walk = [&](const auto& self, const TBinBaum* node) -> void {
      if (IsEmpty(node)) {
        shape += '\x01';
        return;
      }
      shape += '\x03';
      shape += node->NodeText().View();
      self(self, GetLeft(*node));
      self(self, GetRight(*node));
    };
    walk(walk, tree);
    return shape;
  }

  int LabelWidth(const QString& label) const {
    return label.isEmpty() ? 0 : texts_.Width(label) + 2 * Inner;
  }

  QSize TreeSize(const TBinBaum* tree) const {
    const int height = TreeHeight(tree);
    if (height > 0 && arrangement_ == TreeArrangement::Compact) {
      // As large as the tree needs for no text to cover another.
      const SurfaceSize need = CompactSurface(tree, TMeasuringPaintBox(texts_));
      return {need.width, need.height};
    }
    if (height == 0) return {texts_.Width(TStepStateView::tr("leer")), lineHeight_};
    // Each level halves the spread, and the deepest siblings stand
    // width / 2^height apart: one 'M' keeps them apart, up to a limit that
    // keeps the stacks of a term of twenty characters, or its result alone,
    // in the window; deeper trees overlap there as in the main window.
    const int unit = texts_.Width(QStringLiteral("M"));
    const int spread = unit * (1 << std::min(height, 8));
    const int width = height == 1 ? 2 * unit : std::min(spread, (alone_ ? 40 : 24) * unit);
    // Two lines a level: DrawTree gives each level an equal band and starts
    // the deepest at the top of its band, which needs one line only.
    return {width, height * lineHeight_ * 2 - lineHeight_};
  }

  static void DrawAt(QPainter& painter, const QWidget& view, TStateTexts& texts,
                     TreeArrangement arrangement, const TBinBaum* tree, QPoint origin, QSize size,
                     int marked) {
    painter.save();
    painter.translate(origin);
    painter.setClipRect(QRect(QPoint(0, 0), size));
    const QPalette& palette = view.palette();
    TPainterPaintBox box(painter, size, texts.Font(), texts.Metrics(),
                         {palette.color(QPalette::Base), palette.color(QPalette::Text),
                          palette.color(QPalette::Text)},
                         &texts.Trees());
    TMarkingPaintBox marking(box, painter, texts, marked, palette.color(QPalette::Highlight),
                             palette.color(QPalette::HighlightedText),
                             palette.color(QPalette::Base),
                             palette.color(QPalette::PlaceholderText));
    DrawTree(tree, marking, arrangement);
    painter.restore();
  }

  void Advance(int width, int height) {
    Extend(x_ + width, y_ + height);
    x_ += width + Gap;
    rowHeight_ = std::max(rowHeight_, height);
  }
  void NewRow() {
    if (x_ != left_) {
      y_ += rowHeight_ + Gap;
      x_ = left_;
      rowHeight_ = 0;
    }
  }
  void Extend(int right, int bottom) {
    width_ = std::max(width_, right);
    height_ = std::max(height_, bottom);
  }

  const QWidget& view_;
  TStateTexts& texts_;
  QPainter* painter_;
  const QFontMetrics& metrics_;
  const QFont& bold_;
  int lineHeight_;
  int left_ = Margin;
  int x_ = Margin;
  int y_ = Margin;
  int rowHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool alone_ = false;
  TreeArrangement arrangement_;
  QRect area_;
  std::vector<StatePiece>* pieces_ = nullptr;
};

// "oben" under the top entry of a stack.
QString StackLabel(std::size_t index, std::size_t size) {
  return index + 1 == size ? TStepStateView::tr("oben") : QString();
}

void TreeRow(TStateRenderer& out, const std::vector<StepTree>& trees) {
  for (std::size_t i = 0; i < trees.size(); ++i) {
    out.Tree(ToTree(trees[i]), StackLabel(i, trees.size()));
  }
}

}  // namespace

TStepStateView::TStepStateView(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
  // The view fills all of itself, from the top left, whatever its size: a
  // scroll moves its pixels, and growing paints only what is new.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_StaticContents);
}

TStepStateView::~TStepStateView() = default;

void TStepStateView::SetStep(const ReadingSteps* steps, std::size_t step) {
  steps_ = steps;
  step_ = step;
  Relayout();
}

void TStepStateView::SetArrangement(TreeArrangement arrangement) {
  arrangement_ = arrangement;
  Relayout();
}

QSize TStepStateView::sizeHint() const { return size_; }

void TStepStateView::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) texts_.reset();
  // Every text is looked up as the state is drawn: a new language needs a
  // new layout, for the widths of the new words, and no piece of the old.
  if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange ||
      event->type() == QEvent::LanguageChange) {
    pieces_.clear();
    Relayout();
  }
}

void TStepStateView::Relayout() {
  focus_ = QRect();
  std::vector<StatePiece> pieces;
  size_ = Render(nullptr, &focus_, {}, &pieces);
  setMinimumSize(size_);
  updateGeometry();
  // A step changes a few of the things drawn; only where they were and are
  // is painted again, the rest stays as it is on the screen.
  if (pieces_.empty()) {
    update();
  } else {
    // Each piece by its key and place; those in only one of the two steps
    // changed.
    const auto keys = [](const std::vector<StatePiece>& from) {
      std::vector<std::pair<std::size_t, std::size_t>> keyed;
      keyed.reserve(from.size());
      for (std::size_t i = 0; i < from.size(); ++i) {
        const QRect& place = from[i].place;
        keyed.emplace_back(
            from[i].key ^ qHashMulti(0, place.x(), place.y(), place.width(), place.height()), i);
      }
      std::sort(keyed.begin(), keyed.end());
      return keyed;
    };
    const auto before = keys(pieces_);
    const auto after = keys(pieces);
    QRegion changed;
    const auto mark = [&changed](const StatePiece& piece) {
      changed += piece.place.adjusted(-Overhang, -Overhang, Overhang, Overhang);
    };
    std::size_t b = 0;
    std::size_t a = 0;
    while (b < before.size() || a < after.size()) {
      if (a == after.size() || (b < before.size() && before[b].first < after[a].first)) {
        mark(pieces_[before[b++].second]);
      } else if (b == before.size() || after[a].first < before[b].first) {
        mark(pieces[after[a++].second]);
      } else {
        ++a;
        ++b;
      }
    }
    update(changed);
  }
  pieces_ = std::move(pieces);
}

void TStepStateView::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Window));
  // The pieces the step laid out, as far as they reach into the area: a
  // paint lays nothing out again.
  const QRect area = event->rect().adjusted(-Overhang, -Overhang, Overhang, Overhang);
  for (const StatePiece& piece : pieces_)
    if (area.intersects(piece.place)) piece.draw(painter);
}

QSize TStepStateView::Render(QPainter* painter, QRect* focus, const QRect& area,
                             std::vector<StatePiece>* pieces) const {
  if (!texts_) texts_ = std::make_unique<TStateTexts>(font());
  TStateRenderer out(*this, *texts_, painter, arrangement_, area);
  out.Record(pieces);
  if (!steps_) return out.Size();
  const ReadingSteps& steps = *steps_;
  const bool last = step_ + 1 == steps.Count();

  switch (steps.TextNotation()) {
    case Notation::Inorder: {
      // A table with a row for each level, so that every open level and its
      // two stacks are in view at once: the level, its operand stack, its
      // operator stack. Outside all parentheses the level goes without
      // saying, and its room is the trees'.
      const std::vector<StepLevel> levels = steps.Levels(step_);
      // Once the reader is done, its stacks are gone.
      if (levels.empty()) break;
      const bool nested = levels.size() > 1;
      std::vector<QStringList> captions;
      int operandsWidth = out.WordsWidth({tr("Operandenstapel")}, false);
      int captionWidth = 0;
      for (std::size_t level = 0; level < levels.size(); ++level) {
        QStringList caption{QString::fromStdString(LevelName(level))};
        if (nested && level + 1 == levels.size()) caption << tr("wird gelesen");
        if (nested)
          captionWidth =
              std::max(captionWidth, out.WordsWidth(caption, true) + TStateRenderer::Gap);
        captions.push_back(caption);
        const auto& operands = levels[level].operands;
        int width = out.WordsWidth({tr("(leer)")}, false) + TStateRenderer::Gap;
        if (!operands.empty()) width = 0;
        for (std::size_t i = 0; i < operands.size(); ++i)
          width += out.TreeWidth(ToTree(operands[i]).get(), StackLabel(i, operands.size()));
        operandsWidth = std::max(operandsWidth, width);
      }
      const int operatorsColumn = captionWidth + operandsWidth + TStateRenderer::Gap;
      out.Column(captionWidth);
      out.Words({tr("Operandenstapel")}, false, true);
      out.Column(operatorsColumn);
      out.Words({tr("Operatorstapel")}, false, true);
      for (std::size_t level = 0; level < levels.size(); ++level) {
        const bool innermost = level + 1 == levels.size();
        out.Space();
        const int top = out.Top();
        if (nested) out.Words(captions[level], innermost);
        out.Column(captionWidth);
        const auto& operands = levels[level].operands;
        if (operands.empty()) out.Words({tr("(leer)")}, false, true);
        TreeRow(out, operands);
        out.Column(operatorsColumn);
        const auto& operators = levels[level].operators;
        if (operators.empty()) out.Words({tr("(leer)")}, false, true);
        for (std::size_t i = 0; i < operators.size(); ++i)
          out.Operator(operators[i].Character(), StackLabel(i, operators.size()));
        if (innermost && nested) {
          const QRect mark = out.MarkFrom(top);
          if (focus) *focus = mark;
        }
      }
      out.Space();
      break;
    }
    case Notation::Postorder: {
      if (last) break;
      const std::vector<StepTree> stack = steps.Stack(step_);
      out.Caption(tr("Stapel der Teilbäume (unten links, oben rechts):"));
      if (stack.empty()) out.Note(tr("(leer)"));
      TreeRow(out, stack);
      out.Space();
      break;
    }
    case Notation::Preorder: {
      if (last) break;
      TreeWithPlace built = PreorderTreeWithPlace(steps, step_, TermText("?"));
      std::shared_ptr<const TBinBaum> tree = std::move(built.tree);
      out.Caption(tr("Baum im Aufbau:"));
      out.Alone(true);
      out.Tree(tree, {}, built.place);
      out.Alone(false);
      if (built.place >= 0) out.Note(tr("? – hier kommt das nächste Zeichen hin"));
      out.Space();
      break;
    }
  }

  if (last) {
    out.Caption(tr("Ergebnis:"), true);
    std::shared_ptr<const TBinBaum> result = ToTree(steps.Result());
    out.Alone(true);
    out.Tree(result);
    out.Alone(false);
    if (!steps.Unread().empty()) {
      out.Caption(
          tr("bleibt ungelesen: „%1“").arg(QString::fromStdString(ReadableText(steps.Unread()))));
    }
    const std::vector<StepTree> discarded = steps.Discarded();
    if (!discarded.empty()) {
      out.Caption(tr("Gebaut, aber nicht Teil des Ergebnisses:"));
      for (const StepTree& tree : discarded) out.Tree(ToTree(tree));
    }
  }
  return out.Size();
}
