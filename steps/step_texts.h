#pragma once

#include <cstddef>
#include <string>

#include "model/catalogue.h"
#include "steps/reading_steps.h"

// The steps of a reading written out, for the command line and the web page.
// Both are UTF-8 and end every line with '\n'. The words are those of the
// current language (zelkor::SetLanguage); the German ones are shown here.

// German text, one block per step, the blocks separated by an empty line:
// "Schritt k von n", the text with the characters taken marked below it, the
// sentence, the reader's state; the last block the result, the unread rest
// and the trees that are not part of the result.
std::string StepsText(const ReadingSteps& steps);
std::string StepText(const ReadingSteps& steps, std::size_t step);

// The name of the inorder reader's open level `level` (0 the outermost):
// "Äußerste Ebene", then "Klammerebene 1", "Klammerebene 2" and so on. The
// window, the text form and the web page name the levels alike.
std::string LevelName(std::size_t level);
// What is said of the innermost level while more than one is open, in
// German; Translate("Schritte", InnermostLevelNote) gives the current
// language's words.
inline constexpr const char* InnermostLevelNote = ZELKOR_TEXT("Schritte", "wird gelesen");
// The name, followed by ", wird gelesen" for the innermost of `levels` open
// levels when it is not the only one.
std::string LevelCaption(std::size_t level, std::size_t levels);
// The reader's state after the step in one line, as a screen reader says what
// the step window draws: "Operandenstapel: 1, 2 oben" (postorder), per level
// "Äußerste Ebene: Operandenstapel: 1 oben; Operatorstapel: + oben"
// (inorder), "Baum im Aufbau: +(1,□)" (preorder); at the last step the result,
// the unread rest and the trees not in the result.
std::string StepStateName(const ReadingSteps& steps, std::size_t step);

// JSON Lines, one object per step, in order. Every object has "taken" (the
// character taken, a one-character string, or null), "position" (its index in
// the text, or null) and "sentence"; then the state: "stack" (postorder),
// "levels" (inorder, outermost first, each {"operands": [...], "operators":
// [...]}) or "tree" and "place" (preorder). The last object also has
// "result", "unread" and "discarded". A tree is null or [character, left,
// right]; characters are the text's own, converted from code page 1252.
std::string StepsJsonLines(const ReadingSteps& steps);
// One object, without the line end.
std::string StepJson(const ReadingSteps& steps, std::size_t step);
