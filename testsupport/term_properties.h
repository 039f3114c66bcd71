#pragma once

#include <string>
#include <string_view>

// Reads `bytes` (its first 255) with each of the three readers and sends every
// tree through the writers, the evaluator and the drawing, and reads it step by
// step too (testsupport/step_properties.h), checking what holds for any text
// at all. Returns a description of the first property broken, or
// the empty string.
std::string BrokenTermProperty(std::string_view bytes);
