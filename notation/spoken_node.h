#pragma once

#include <string>

#include "model/term_tree.h"

// What assistive technology says about a node of the drawn tree, UTF-8: the
// desktop's accessible tree and the page's ARIA tree both take their words
// from here, so that a screen reader hears the same on either.

// "Operator +", "Operand 3", or "Zeichen A" for a character in neither class,
// written as the step window shows it ('␣' for the space).
std::string SpokenNodeName(const TBinBaum& node);

// The subterm below the node in the three notations and its value: the
// tooltip's text, read aloud, so a negative number is "minus 3", not a
// typographic sign that speech synthesis skips. The empty tree, which no node
// stands for, is "Kein Baum".
std::string SpokenSubterm(const TBinBaum* subtree);

// The whole tree in one line, for a picture's text alternative: the term with
// the fewest parentheses and its value, "Baum des Terms (1-2)*3, Wert minus 3";
// the empty tree is "Kein Baum".
std::string SpokenTree(const TBinBaum* tree);
