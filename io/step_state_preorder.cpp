#include <memory>
#include <utility>

#include "io/step_state_flow.h"
#include "io/step_state_notations.h"
#include "io/step_state_view.h"
#include "model/term_text.h"
#include "steps/reading_steps.h"
#include "steps/tree_with_place.h"

void DrawPreorderState(TStateFlow& out, const ReadingSteps& steps, std::size_t step) {
  // The finished tree is the result, drawn in its place.
  if (step + 1 == steps.Count()) return;
  TreeWithPlace built = PreorderTreeWithPlace(steps, step, TermText("?"));
  std::shared_ptr<const TBinBaum> tree = std::move(built.tree);
  out.Caption(TStepStateView::tr("Baum im Aufbau:"));
  out.Alone(true);
  out.Tree(tree, {}, built.place);
  out.Alone(false);
  if (built.place >= 0) out.Note(TStepStateView::tr("? – hier kommt das nächste Zeichen hin"));
  out.Space();
}
