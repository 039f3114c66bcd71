#pragma once

#include <QString>
#include <QtGlobal>

// A part of Zelkor loaded at its first use instead of at every start: a
// module next to the program, in the build as in the package
// (bin/../lib/zelkor/modules). The entry `entry` of the module `module`, or null
// with the loader's reason in `error`. A module stays loaded to the end.
QFunctionPointer ModuleEntry(const char* module, const char* entry, QString* error);
