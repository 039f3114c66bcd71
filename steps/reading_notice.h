#pragma once

#include <string>
#include <vector>

#include "steps/reading_steps.h"

// What a reading left out of the drawn tree or could not complete, as short
// lines (UTF-8) in the current language, German here, for a notice after the read command, in this
// order:
//   Nicht gelesen: -4*5                  the text the reader left unread
//   Nicht im Baum: 12+                   the trees built but not in the result,
//                                        written in the notation that was read
//   Dem Operator '+' fehlt ein Operand.  each operator of the result with an
//   Dem Operator '+' fehlen beide Operanden.   empty subtree, in preorder
//   Der Baum ist leer.                   a text that is not empty gave no tree
// Characters are shown as the step texts show them ('␣' for the space, …).
// Long lists end in a line that counts the rest. No line for a well-formed
// term, and none for the empty text.
std::vector<std::string> ReadingNotice(const ReadingSteps& steps);
