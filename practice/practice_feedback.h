#pragma once

#include <string>
#include <vector>

#include "model/term_tree.h"
#include "notation/notation.h"
#include "practice/answer_check.h"
#include "practice/exercise.h"

// What the practice pane shows of a task and its check, the same on the
// desktop and on the page. Nodes are named by their place in preorder, which
// is the order of the drawing's layout.

// The place of `node` in `tree` in preorder, from 0; -1 when it is not there.
int PreorderPlace(const TBinBaum* tree, const TBinBaum* node);

// The notation a task asks for; the value is none and gives Inorder.
Notation AskedNotation(Asked asked);

// For a reihenfolge task: the places of the nodes in the order asked.
std::vector<int> AskedNodeOrder(const Exercise& exercise);

// The rule a pupil breaks who names a node out of `order`, one sentence in
// the current language: "Preorder: erst die Wurzel, dann ihr linker Teilbaum, dann ihr
// rechter Teilbaum."
std::string OrderRule(Notation order);

// What the pane needs of a task beyond its own JSON, one line: order (the
// places of AskedNodeOrder, empty but for reihenfolge) and rule (OrderRule of
// the asked notation, empty for a value).
std::string PracticeTaskJson(const Exercise& exercise);

// The check as one line of JSON (without the line end), members in this
// order: right, explanation (the sentences), wrongPosition (0 for none),
// rightBeginning, expectedNext (its place, -1 for none), answerTree (the
// answer's tree in preorder, "" for none), differingNodes (their places in
// it), valueSteps (each its node's place, term and the label that
// "Teilergebnisse" writes).
std::string AnswerCheckJson(const Exercise& exercise, const AnswerCheck& check);
