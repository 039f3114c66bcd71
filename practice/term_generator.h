#pragma once

#include <memory>

#include "model/term_tree.h"
#include "practice/practice_random.h"

// A random term of `level` (1 to 5), every operator with two operands, no
// space, no character outside the term alphabet:
//   1: one or two of + -, digits 1-9, no parentheses needed in infix;
//   2: two to four of + - * /, digits 1-9, parentheses needed in about half;
//   3: four to six of all five operators, ^ with an exponent 0-3, some
//      letters among the operands;
//   4: six to nine, height 4 and more, a third of them lopsided;
//   5: nine to fourteen, the digit 0 too.
// Up to level 4 no subterm leaves 16 bits or divides by 0. At level 5 a term
// for a value task (`forValue`) always has such a subterm. The caller owns
// the tree.
std::unique_ptr<TBinBaum> GenerateTerm(int level, bool forValue, PracticeRandom& random);
