#include <vector>

#include "io/step_state_flow.h"
#include "io/step_state_notations.h"
#include "io/step_state_view.h"
#include "steps/reading_steps.h"

void DrawPostorderState(TStateFlow& out, const ReadingSteps& steps, std::size_t step) {
  // The stack is empty once the reader is done; the result stands in its place.
  if (step + 1 == steps.Count()) return;
  const std::vector<StepTree> stack = steps.Stack(step);
  out.Caption(TStepStateView::tr("Stapel der Teilbäume (unten links, oben rechts):"));
  if (stack.empty()) out.Note(TStepStateView::tr("(leer)"));
  TreeRow(out, stack);
  out.Space();
}
