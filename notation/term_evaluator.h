#pragma once

#include <cstdint>

#include "model/term_tree.h"

// The value of the tree in 16-bit two's complement arithmetic: a digit is its
// value, a lower-case letter 0, the empty tree 0. + - * and every step of ^
// wrap modulo 2^16; / truncates toward zero and gives 32767 for a zero
// divisor (and -32768 / -1 wraps to -32768); x ^ r is 1 for r <= 0. A node
// holding any other character evaluates both subtrees and gives 0.
std::int16_t Evaluate(const TBinBaum* tree);

// The value of an operand character (one in OperandChars): a digit's value,
// 0 for a letter.
std::int16_t OperandValue(unsigned char operand);

// What Evaluate gives for a node holding `value`, not an operand, whose
// subtrees have the values `left` and `right`.
std::int16_t ApplyOperator(unsigned char value, std::int16_t left, std::int16_t right);
