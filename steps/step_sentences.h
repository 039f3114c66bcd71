#pragma once

#include <string>
#include <string_view>

#include "steps/step_event.h"

// What is said of a step: one sentence or two, UTF-8, in the current
// language (zelkor::SetLanguage), written from the step's event alone.
// `text` is the text that was read, code page 1252; only the unread rest at
// its end is taken from it.
void AppendStepSentence(std::string& out, const StepEvent& event, std::string_view text);
std::string StepSentence(const StepEvent& event, std::string_view text);
