#pragma once

#include <cstddef>
#include <memory>

#include "model/term_text.h"
#include "model/term_tree.h"
#include "steps/reading_steps.h"

// The preorder reading's tree under construction, drawn with the place its
// next character goes to as a node of its own, so that DrawTree lays the
// place out by the same rules as the nodes around it.
struct TreeWithPlace {
  // Owned by the caller; null when nothing is read and no place is left.
  std::unique_ptr<TBinBaum> tree;
  // The place's index in preorder, the order DrawTree writes the texts in;
  // -1 once the tree is complete.
  int place = -1;
};

// The tree of `steps` after `step` (a preorder reading's), with a node of
// the text `placeText` where the next character goes: the root before
// anything is read, else the empty side of an operator already read.
TreeWithPlace PreorderTreeWithPlace(const ReadingSteps& steps, std::size_t step,
                                    const TermText& placeText);
