#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "drawing/tree_drawing.h"
#include "io/step_state_view.h"
#include "platform/painter_paint_box.h"

class QPainter;
class QWidget;
class StepTree;

// The widths of the texts the step view writes, in its font and in bold,
// each measured once, and the table its trees' texts are measured and shaped
// in.
class TStateTexts {
 public:
  explicit TStateTexts(const QFont& font);

  const QFont& Font() const { return font_; }
  const QFont& BoldFont() const { return bold_; }
  const QFontMetrics& Metrics(bool bold = false) const { return bold ? boldMetrics_ : metrics_; }
  int Width(const QString& text, bool bold = false) const;
  TTextTable& Trees() { return trees_; }
  // `text` laid out once for writing in the view's font or in bold; the
  // painter must have that font when it writes it.
  const QStaticText& Glyphs(const QString& text, bool bold = false);
  // Writes `text` centred in `cell` across, and down too unless `top`.
  void WriteCentred(QPainter& painter, const QRect& cell, const QString& text, bool bold,
                    bool top = false);

 private:
  static QFont Bold(QFont font);

  QFont font_;
  QFont bold_;
  QFontMetrics metrics_;
  QFontMetrics boldMetrics_;
  TTextTable trees_;
  mutable QHash<QString, int> widths_[2];
  QHash<QString, QStaticText> glyphs_[2];
};

// Lays out the step view's state from left to right and top to bottom, in
// rows of captions, words, framed trees and framed operators: each thing
// laid out becomes a piece that the view draws where it shows, so what is
// drawn always fits the size measured.
class TStateFlow {
 public:
  // Keeps in `pieces` each thing laid out: where it is drawn, a key of
  // what is drawn there, and how it is drawn.
  TStateFlow(const QWidget& view, TStateTexts& texts, TreeArrangement arrangement,
             std::vector<StatePiece>& pieces);

  // A caption on a line of its own; `marked` draws it as the one to watch.
  void Caption(const QString& text, bool marked = false);

  // A line of muted text.
  void Note(const QString& text);

  // Lines of text in the current row, lined up with the characters in the
  // frames beside them: the first in bold when `bold` and muted when
  // `muted`, the others muted.
  void Words(const QStringList& lines, bool bold, bool muted = false);

  // The width Words() takes.
  int WordsWidth(const QStringList& lines, bool bold) const;

  // Goes on in the current row at `x` from the left edge, a column of a
  // table; a row already further right stays where it is.
  void Column(int x) { x_ = std::max(x_, left_ + x); }

  // The widths Tree() and Operator() take, gap included.
  int TreeWidth(const TBinBaum* tree, const QString& label = {}) const;
  int OperatorWidth(unsigned char character, const QString& label = {}) const;
  static constexpr int Gap = 10;
  // A tree that stands alone in its row may take more of the window's width.
  void Alone(bool alone) { alone_ = alone; }

  // A framed tree in the current row, with `label` under it when given.
  // The piece keeps the tree for its drawing.
  // `marked`: the preorder index of the node that marks the next place, or -1.
  void Tree(std::shared_ptr<const TBinBaum> tree, const QString& label = {}, int marked = -1);

  // A framed operator character in the current row.
  void Operator(unsigned char character, const QString& label = {});

  // A thin frame in the highlight colour around everything from `top` on,
  // to mark the level being read.
  QRect MarkFrom(int top);

  void Space();
  int Top() const { return y_; }
  void Indent(int by);

  QSize Size() const { return {width_ + Margin, std::max(y_, height_) + Margin}; }

  static QString Readable(unsigned char character);

 private:
  static constexpr int Inner = 4;
  static constexpr int Margin = 8;

  // Something drawn in `place`, kept as a piece with the key `key` makes and
  // `draw`.
  template <typename MakeKey, typename Draw>
  void Emit(const QRect& place, const MakeKey& key, Draw&& draw);
  static std::size_t Key(const QString& text, std::size_t kind) { return qHash(text) * 31 + kind; }
  // The tree's nodes and their texts in preorder.
  static std::string TreeShape(const TBinBaum* tree);

  int LabelWidth(const QString& label) const;

  QSize TreeSize(const TBinBaum* tree) const;

  static void DrawAt(QPainter& painter, const QWidget& view, TStateTexts& texts,
                     TreeArrangement arrangement, const TBinBaum* tree, QPoint origin, QSize size,
                     int marked);

  void Advance(int width, int height);
  void NewRow();
  void Extend(int right, int bottom);

  const QWidget& view_;
  TStateTexts& texts_;
  int lineHeight_;
  int left_ = Margin;
  int x_ = Margin;
  int y_ = Margin;
  int rowHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  bool alone_ = false;
  TreeArrangement arrangement_;
  std::vector<StatePiece>& pieces_;
};

// "oben" under the top entry of a stack.
QString StackLabel(std::size_t index, std::size_t size);

// A stack of trees in one row, bottom left, top right.
void TreeRow(TStateFlow& out, const std::vector<StepTree>& trees);
