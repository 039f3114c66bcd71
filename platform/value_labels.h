#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <vector>

#include "drawing/tree_layout.h"
#include "notation/subterm_values.h"
#include "platform/readable_colours.h"

class QPainter;

// "Teilergebnisse": every operator's 16-bit value written beside its node,
// in the window over the drawing and in a picture of it alike.

// Paints the labels of `layout` (of the nodes HasValueLabel picks), whose nodes `values` gives in
// the same order (ValuesInPreorder), in a font smaller than `nodeFont`: beside each text, clear of
// a selected node's frame, level with its foot, on a cell of `background`. The text is ValueLabel's
// (notation/subterm_values.h).
void PaintValueLabels(QPainter& painter, const TreeLayout& layout,
                      const std::vector<SubtermValue>& values, const QFont& nodeFont,
                      const QColor& background, const TValueColours& colours);
