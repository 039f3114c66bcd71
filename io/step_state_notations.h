#pragma once

#include <cstddef>

class QRect;
class ReadingSteps;
class TStateFlow;

// The reader's state after `step` of `steps`, one drawing per notation, laid
// out in `out`; the result at the last step is the view's own.

// The inorder reader's operand and operator stacks, a row for each open
// parenthesis level; `focus`, when given, gets where the level being read is.
void DrawInorderState(TStateFlow& out, const ReadingSteps& steps, std::size_t step, QRect* focus);

// The postorder reader's stack of trees.
void DrawPostorderState(TStateFlow& out, const ReadingSteps& steps, std::size_t step);

// The preorder reader's tree under construction with the place of its next
// character.
void DrawPreorderState(TStateFlow& out, const ReadingSteps& steps, std::size_t step);
