#pragma once

#include <QString>
#include <functional>

class QIODevice;

// Whether a file was written, and if not, why, in German words for the user.
struct TWriteResult {
  bool written = false;
  QString reason;
};

// Writes `fileName` through `write`, which gets the open device and returns
// false when it could not produce the whole content. The content goes to a
// temporary file in the same folder that replaces `fileName` only once all
// of it is written, so that on any failure no file is created and an existing
// one keeps its content.
TWriteResult WriteFileAtomically(const QString& fileName,
                                 const std::function<bool(QIODevice& device)>& write);
