#pragma once

#include <cstdio>

#include "app/command_line.h"

// Does what the practice request of `commandLine` asks for: prints its tasks
// to `output` as JSON Lines, one task a line, or with --worksheet writes
// their worksheet (with --solutions the solution sheet, with --title its
// title) instead; or checks its answer and prints
// "Richtig." or "Falsch." and the explanation. Everything in UTF-8 with "\n"
// after each line. Returns the exit status: 0, 3 for a wrong answer, 1 when
// a file or `output` cannot be written (reported on `errors`). A worksheet
// needs a QGuiApplication.
int RunPractice(const TCommandLine& commandLine, std::FILE* output, std::FILE* errors);
