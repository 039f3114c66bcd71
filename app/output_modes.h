#pragma once

#include <cstdio>

#include "app/command_line.h"

// Does what `commandLine` asks for without a window: reads the term, or every
// line of `input` as one, writes the files, then the lines for `output`, in
// UTF-8 with "\n" after each. A file that cannot be written is reported on
// `errors`. Returns the exit status: 0, or 1 when `input` could not be read or
// a file or `output` could not be written. Drawing (a picture, a worksheet)
// needs a QGuiApplication.
int RunWithoutWindow(const TCommandLine& commandLine, std::FILE* input, std::FILE* output,
                     std::FILE* errors);
