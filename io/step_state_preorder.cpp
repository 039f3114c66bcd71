#include <memory>
#include <optional>

#include "io/step_state_flow.h"
#include "io/step_state_notations.h"
#include "io/step_state_view.h"
#include "steps/reading_steps.h"

namespace {

// Stands where the preorder reader puts its next character.
class TNextPlace : public TBinBaum {
 public:
  TermText NodeText() const override { return TermText("?"); }
};

// A copy of `tree` with the marker TNextPlace below the node at `place`,
// whose subtree there is still empty; `marker` gets the marker.
std::unique_ptr<TBinBaum> CopyWithPlace(StepTree tree, const StepPlace& place,
                                        const TBinBaum*& marker) {
  if (tree.IsEmpty()) return nullptr;
  auto node = std::make_unique<TZelkor>(tree.Character());
  SetLeft(*node, CopyWithPlace(tree.Left(), place, marker));
  SetRight(*node, CopyWithPlace(tree.Right(), place, marker));
  if (place.parent == tree.Root()) {
    auto next = std::make_unique<TNextPlace>();
    marker = next.get();
    place.right ? SetRight(*node, std::move(next)) : SetLeft(*node, std::move(next));
  }
  return node;
}

std::unique_ptr<TBinBaum> TreeUnderConstruction(StepTree tree, std::optional<StepPlace> place,
                                                const TBinBaum*& marker) {
  if (!place) return ToTree(tree);
  if (place->parent == NoStepNode) {
    auto next = std::make_unique<TNextPlace>();
    marker = next.get();
    return next;
  }
  return CopyWithPlace(tree, *place, marker);
}

}  // namespace

void DrawPreorderState(TStateFlow& out, const ReadingSteps& steps, std::size_t step) {
  // The finished tree is the result, drawn in its place.
  if (step + 1 == steps.Count()) return;
  const std::optional<StepPlace> place = steps.Place(step);
  const TBinBaum* marker = nullptr;
  std::shared_ptr<const TBinBaum> tree =
      TreeUnderConstruction(steps.PreorderTree(step), place, marker);
  out.Caption(TStepStateView::tr("Baum im Aufbau:"));
  out.Alone(true);
  out.Tree(tree, {}, marker);
  out.Alone(false);
  if (marker) out.Note(TStepStateView::tr("? – hier kommt das nächste Zeichen hin"));
  out.Space();
}
