#include "io/step_state_flow.h"

#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <functional>
#include <string>

#include "drawing/compact_layout.h"
#include "notation/readable_characters.h"
#include "platform/catalogue_text.h"
#include "platform/code_page.h"
#include "steps/reading_steps.h"

namespace {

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

TStateTexts::TStateTexts(const QFont& font)
    : font_(font), bold_(Bold(font)), metrics_(font), boldMetrics_(bold_), trees_(font, metrics_) {}

int TStateTexts::Width(const QString& text, bool bold) const {
  QHash<QString, int>& widths = widths_[bold ? 1 : 0];
  const auto known = widths.constFind(text);
  if (known != widths.constEnd()) return *known;
  return *widths.insert(text, Metrics(bold).horizontalAdvance(text));
}

const QStaticText& TStateTexts::Glyphs(const QString& text, bool bold) {
  QHash<QString, QStaticText>& glyphs = glyphs_[bold ? 1 : 0];
  auto known = glyphs.find(text);
  if (known == glyphs.end()) {
    known = glyphs.insert(text, QStaticText(text));
    known->setTextFormat(Qt::PlainText);
    known->prepare(QTransform(), bold ? bold_ : font_);
  }
  return *known;
}

void TStateTexts::WriteCentred(QPainter& painter, const QRect& cell, const QString& text, bool bold,
                               bool top) {
  const int x = cell.left() + (cell.width() - Width(text, bold)) / 2;
  const int y = top ? cell.top() : cell.top() + (cell.height() - Metrics(bold).height()) / 2;
  painter.drawStaticText(QPoint(x, y), Glyphs(text, bold));
}

QFont TStateTexts::Bold(QFont font) {
  font.setBold(true);
  return font;
}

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

// Measures as the drawing paint box above does, stand-ins included, and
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

}  // namespace

TStateFlow::TStateFlow(const QWidget& view, TStateTexts& texts, TreeArrangement arrangement,
                       std::vector<StatePiece>& pieces)
    : view_(view),
      texts_(texts),
      lineHeight_(texts.Metrics().height()),
      arrangement_(arrangement),
      pieces_(pieces) {}

template <typename MakeKey, typename Draw>
void TStateFlow::Emit(const QRect& place, const MakeKey& key, Draw&& draw) {
  pieces_.push_back(StatePiece{place, key(), std::function<void(QPainter&)>(draw)});
}

void TStateFlow::Caption(const QString& text, bool marked) {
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

void TStateFlow::Note(const QString& text) {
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

void TStateFlow::Words(const QStringList& lines, bool bold, bool muted) {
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

int TStateFlow::WordsWidth(const QStringList& lines, bool bold) const {
  int width = 0;
  for (int i = 0; i < lines.size(); ++i)
    width = std::max(width, texts_.Width(lines[i], i == 0 && bold));
  return width;
}

int TStateFlow::TreeWidth(const TBinBaum* tree, const QString& label) const {
  return std::max(TreeSize(tree).width() + 2 * Inner, LabelWidth(label)) + Gap;
}

int TStateFlow::OperatorWidth(unsigned char character, const QString& label) const {
  return std::max(std::max(texts_.Width(Readable(character), true), lineHeight_) + 2 * Inner,
                  LabelWidth(label)) +
         Gap;
}

void TStateFlow::Tree(std::shared_ptr<const TBinBaum> tree, const QString& label, int marked) {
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
           texts->WriteCentred(painter, frame, Translate("Schritte", "leer"), false);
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

void TStateFlow::Operator(unsigned char character, const QString& label) {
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

QRect TStateFlow::MarkFrom(int top) {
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

void TStateFlow::Space() {
  NewRow();
  y_ += lineHeight_ / 2;
}

void TStateFlow::Indent(int by) {
  NewRow();
  left_ += by;
  x_ = left_;
}

QString TStateFlow::Readable(unsigned char character) {
  return QString::fromStdString(ReadableCharacter(character));
}

std::string TStateFlow::TreeShape(const TBinBaum* tree) {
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

int TStateFlow::LabelWidth(const QString& label) const {
  return label.isEmpty() ? 0 : texts_.Width(label) + 2 * Inner;
}

QSize TStateFlow::TreeSize(const TBinBaum* tree) const {
  const int height = TreeHeight(tree);
  if (height > 0 && arrangement_ == TreeArrangement::Compact) {
    // As large as the tree needs for no text to cover another.
    const SurfaceSize need = CompactSurface(tree, TMeasuringPaintBox(texts_));
    return {need.width, need.height};
  }
  if (height == 0) return {texts_.Width(Translate("Schritte", "leer")), lineHeight_};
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

void TStateFlow::DrawAt(QPainter& painter, const QWidget& view, TStateTexts& texts,
                        TreeArrangement arrangement, const TBinBaum* tree, QPoint origin,
                        QSize size, int marked) {
  painter.save();
  painter.translate(origin);
  painter.setClipRect(QRect(QPoint(0, 0), size));
  const QPalette& palette = view.palette();
  TPainterPaintBox box(
      painter, size, texts.Font(), texts.Metrics(),
      {palette.color(QPalette::Base), palette.color(QPalette::Text), palette.color(QPalette::Text)},
      &texts.Trees());
  TMarkingPaintBox marking(box, painter, texts, marked, palette.color(QPalette::Highlight),
                           palette.color(QPalette::HighlightedText), palette.color(QPalette::Base),
                           palette.color(QPalette::PlaceholderText));
  DrawTree(tree, marking, arrangement);
  painter.restore();
}

void TStateFlow::Advance(int width, int height) {
  Extend(x_ + width, y_ + height);
  x_ += width + Gap;
  rowHeight_ = std::max(rowHeight_, height);
}

void TStateFlow::NewRow() {
  if (x_ != left_) {
    y_ += rowHeight_ + Gap;
    x_ = left_;
    rowHeight_ = 0;
  }
}

void TStateFlow::Extend(int right, int bottom) {
  width_ = std::max(width_, right);
  height_ = std::max(height_, bottom);
}

// "oben" under the top entry of a stack.
QString StackLabel(std::size_t index, std::size_t size) {
  return index + 1 == size ? TStepStateView::tr("oben") : QString();
}

void TreeRow(TStateFlow& out, const std::vector<StepTree>& trees) {
  for (std::size_t i = 0; i < trees.size(); ++i) {
    out.Tree(ToTree(trees[i]), StackLabel(i, trees.size()));
  }
}
