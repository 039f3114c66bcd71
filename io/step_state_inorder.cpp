#include <QRect>
#include <QStringList>
#include <algorithm>
#include <vector>

#include "io/step_state_flow.h"
#include "io/step_state_notations.h"
#include "io/step_state_view.h"
#include "platform/catalogue_text.h"
#include "steps/reading_steps.h"
#include "steps/step_texts.h"

void DrawInorderState(TStateFlow& out, const ReadingSteps& steps, std::size_t step, QRect* focus) {
  // A table with a row for each level, so that every open level and its
  // two stacks are in view at once: the level, its operand stack, its
  // operator stack. Outside all parentheses the level goes without
  // saying, and its room is the trees'.
  const std::vector<StepLevel> levels = steps.Levels(step);
  // Once the reader is done, its stacks are gone.
  if (levels.empty()) return;
  const bool nested = levels.size() > 1;
  // The words every level may show, looked up once for all of them.
  const QStringList empty{TStepStateView::tr("(leer)")};
  const int emptyWidth = out.WordsWidth(empty, false) + TStateFlow::Gap;
  std::vector<QStringList> captions;
  int operandsWidth = out.WordsWidth({Translate("Schritte", "Operandenstapel")}, false);
  int captionWidth = 0;
  for (std::size_t level = 0; level < levels.size(); ++level) {
    QStringList caption{QString::fromStdString(LevelName(level))};
    if (nested && level + 1 == levels.size()) caption << Translate("Schritte", "wird gelesen");
    if (nested)
      captionWidth = std::max(captionWidth, out.WordsWidth(caption, true) + TStateFlow::Gap);
    captions.push_back(caption);
    const auto& operands = levels[level].operands;
    int width = operands.empty() ? emptyWidth : 0;
    for (std::size_t i = 0; i < operands.size(); ++i)
      width += out.TreeWidth(ToTree(operands[i]).get(), StackLabel(i, operands.size()));
    operandsWidth = std::max(operandsWidth, width);
  }
  const int operatorsColumn = captionWidth + operandsWidth + TStateFlow::Gap;
  out.Column(captionWidth);
  out.Words({Translate("Schritte", "Operandenstapel")}, false, true);
  out.Column(operatorsColumn);
  out.Words({Translate("Schritte", "Operatorstapel")}, false, true);
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const bool innermost = level + 1 == levels.size();
    out.Space();
    const int top = out.Top();
    if (nested) out.Words(captions[level], innermost);
    out.Column(captionWidth);
    const auto& operands = levels[level].operands;
    if (operands.empty()) out.Words(empty, false, true);
    TreeRow(out, operands);
    out.Column(operatorsColumn);
    const auto& operators = levels[level].operators;
    if (operators.empty()) out.Words(empty, false, true);
    for (std::size_t i = 0; i < operators.size(); ++i)
      out.Operator(operators[i].Character(), StackLabel(i, operators.size()));
    if (innermost && nested) {
      const QRect mark = out.MarkFrom(top);
      if (focus) *focus = mark;
    }
  }
  out.Space();
}
