#include "steps/tree_with_place.h"

#include <optional>
#include <utility>

namespace {

// Stands where the reader puts its next character.
class TPlaceNode : public TBinBaum {
 public:
  explicit TPlaceNode(TermText text) : text_(std::move(text)) {}
  TermText NodeText() const override { return text_; }

 private:
  TermText text_;
};

// A copy of `tree` with the place node below the node `place` names, on
// its empty side; `result.place` gets the place's preorder index, counted
// on from `visited`.
std::unique_ptr<TBinBaum> CopyWithPlace(StepTree tree, const StepPlace& place,
                                        const TermText& placeText, TreeWithPlace& result,
                                        int& visited) {
  if (tree.IsEmpty()) return nullptr;
  auto node = std::make_unique<TZelkor>(tree.Character());
  ++visited;
  for (const bool right : {false, true}) {
    std::unique_ptr<TBinBaum> child;
    if (place.parent == tree.Root() && place.right == right) {
      result.place = visited++;
      child = std::make_unique<TPlaceNode>(placeText);
    } else {
      child = CopyWithPlace(right ? tree.Right() : tree.Left(), place, placeText, result, visited);
    }
    right ? SetRight(*node, std::move(child)) : SetLeft(*node, std::move(child));
  }
  return node;
}

}  // namespace

TreeWithPlace PreorderTreeWithPlace(const ReadingSteps& steps, std::size_t step,
                                    const TermText& placeText) {
  const std::optional<StepPlace> place = steps.Place(step);
  const StepTree tree = steps.PreorderTree(step);
  TreeWithPlace result;
  if (!place) {
    result.tree = ToTree(tree);
  } else if (place->parent == NoStepNode) {
    result.tree = std::make_unique<TPlaceNode>(placeText);
    result.place = 0;
  } else {
    int visited = 0;
    result.tree = CopyWithPlace(tree, *place, placeText, result, visited);
  }
  return result;
}
