#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/term_tree.h"
#include "notation/notation.h"

// Where and why an answer leaves the order of a tree's nodes.
struct OrderMistake {
  // The longest right beginning of the answer (without whitespace), UTF-8.
  std::string rightBeginning;
  // The first wrong place, counted from 1 over the answer without
  // whitespace; one past its end when it ends too early. 0 when every
  // character is right and only the parentheses differ.
  std::size_t wrongPosition = 0;
  // The node of the task's tree where the answer departs from it: the
  // operator whose rule it breaks; null where no operator is concerned.
  const TBinBaum* departure = nullptr;
  // The subtree that should have come next; null when the term is complete.
  const TBinBaum* expectedNext = nullptr;
  // Only the operator at the root of `expectedNext` comes next: in postorder
  // and inorder, when what comes before it is written.
  bool nextIsOperatorAlone = false;
  // The sentences, in the current language: the right beginning, the wrong place, the rule
  // there and what comes next.
  std::vector<std::string> sentences;
};

// Compares `answer`, the characters without whitespace (and, for an infix
// answer, without parentheses), with the nodes of `tree` in `order`.
// Nothing when they agree. `positions`, when not empty, gives for each
// character of `answer` and for its end the place in `shown`, the answer as
// the pupil wrote it, which the sentences count and quote from.
std::optional<OrderMistake> FindOrderMistake(const TBinBaum* tree, Notation order,
                                             std::u32string_view answer,
                                             std::u32string_view shown = {},
                                             const std::vector<std::size_t>& positions = {});

// A subtree as the sentences write it in `order`: the writers' text, inorder
// with InfixText's parentheses.
std::string SubtreeText(const TBinBaum* tree, Notation order);
