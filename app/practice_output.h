#pragma once

#include <QString>
#include <cstdio>
#include <optional>

#include "app/practice_command_line.h"

// Does what `request` asks for: prints its tasks to `output` as JSON Lines,
// one task a line, or with `worksheet` writes their worksheet (with
// `solutions` the solution sheet) instead; or checks its answer and prints
// "Richtig." or "Falsch." and the explanation. Everything in UTF-8 with "\n"
// after each line. Returns the exit status: 0, 3 for a wrong answer, 1 when
// a file or `output` cannot be written (reported on `errors`). A worksheet
// needs a QGuiApplication.
int RunPractice(const TPracticeRequest& request, const std::optional<QString>& worksheet,
                bool solutions, std::FILE* output, std::FILE* errors);
