/*
 * Checks the one-line description of a reader's state at a given step. Each row of the table is
 * read in its notation, and StepStateName's answer for the step is compared with an exact German
 * string, so German has to be in effect. The rows cover stacks, bracket levels, unfinished trees
 * and the last step, which gives the result instead.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "steps/reading_steps.h"
#include "steps/step_texts.h"
#include "testsupport/case_names.h"

namespace {

struct StateNameCase {
  Notation notation;
  const char* text;
  std::size_t step;
  const char* name;
  const char* why = "";
};

// In "12+3" the '+' joins '1' and '2' at step 3; '3' then lies above that tree and alone becomes
// the result at step 5.
const StateNameCase kStateNameCases[] = {
    {Notation::Postorder, "12+", 0, "Operandenstapel: leer", "before the first character"},
    {Notation::Postorder, "12+", 2, "Operandenstapel: 1, 2 oben", "bottom first, top last"},
    {Notation::Postorder, "12+3", 3, "Operandenstapel: +(1,2) oben"},
    {Notation::Inorder, "1+2*3", 4,
     "Äußerste Ebene: Operandenstapel: 1, 2 oben; Operatorstapel: +, * oben"},
    {Notation::Inorder, "(1", 2,
     "Äußerste Ebene: Operandenstapel: leer; Operatorstapel: leer. "
     "Klammerebene 1, wird gelesen: Operandenstapel: 1 oben; Operatorstapel: leer",
     "the levels named as everywhere else"},
    {Notation::Preorder, "++1", 2, "Baum im Aufbau: +(+(□,…),…)"},
    {Notation::Preorder, "", 0, "Baum im Aufbau: □"},
    {Notation::Postorder, "12+3", 5, "Ergebnis: 3; nicht im Ergebnis: +(1,2)", "the last step"},
    {Notation::Inorder, "1)\xA0", 3, "Ergebnis: 1; ungelesen: ⍽"},
};

void PrintTo(const StateNameCase& c, std::ostream* out) {
  *out << ::testing::PrintToString(c.text) << " step " << c.step << " " << c.why;
}

class SaysWhatTheStepWindowDraws : public ::testing::TestWithParam<StateNameCase> {};

TEST_P(SaysWhatTheStepWindowDraws, AtTheStep) {
  const StateNameCase& test = GetParam();
  const ReadingSteps steps = ReadSteps(test.notation, TermText(test.text));
  // Without this check a step past the end would be compared with the result text.
  ASSERT_LT(test.step, steps.Count()) << test.text;
  EXPECT_EQ(StepStateName(steps, test.step), test.name)
      << test.text << " step " << test.step << " " << test.why;
}

INSTANTIATE_TEST_SUITE_P(StepStateName, SaysWhatTheStepWindowDraws,
                         ::testing::ValuesIn(kStateNameCases), CaseNameOfText());

}  // namespace
