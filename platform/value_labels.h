#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "drawing/tree_layout.h"
#include "notation/subterm_values.h"

class QPainter;

// "Teilergebnisse": every operator's 16-bit value written beside its node,
// in the window over the drawing and in a picture of it alike.

struct TValueColours {
  QColor background;
  QColor quiet;
  QColor overflow;
};

// Halfway between the drawing's text and its background, so that values are
// readable but quieter than the tree's own texts, and a red that stands out
// on a light and a dark background alike.
TValueColours ValueColoursOn(const QColor& background, const QColor& text);

// The text beside the node: the 16-bit value with the minus sign U+2212,
// followed by "!" when that is not the exact value.
QString ValueLabel(const SubtermValue& value);

// Whether `node` gets a value beside it: an operator, or any node with an
// operand below it, which the evaluator treats as one.
bool HasValueLabel(const TBinBaum& node);

// Paints the labels of `layout`, whose nodes `values` gives in the same
// order (ValuesInPreorder), in a font smaller than `nodeFont`: beside each
// text, level with its foot, on a cell of the background.
void PaintValueLabels(QPainter& painter, const TreeLayout& layout,
                      const std::vector<SubtermValue>& values, const QFont& nodeFont,
                      const TValueColours& colours);
