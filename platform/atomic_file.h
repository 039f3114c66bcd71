#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

// A file's name as the file system spells it. On POSIX a name is bytes, and
// a name from the command line keeps its bytes, whatever they are: it is
// never decoded and encoded again, which could land on another file.
class TFileName {
 public:
  TFileName() = default;
  // A name as the window's dialogs and Qt give it, in the file system's
  // encoding.
  TFileName(const QString& name);  // NOLINT(google-explicit-constructor)
  static TFileName FromBytes(QByteArray bytes);

  const QByteArray& Bytes() const { return bytes_; }
  bool IsEmpty() const { return bytes_.isEmpty(); }
  // For messages: readable, a byte that is not UTF-8 shown as '�'.
  QString Shown() const;

 private:
  QByteArray bytes_;
};

// Whether a file was written, and if not, why, in German words for the user.
struct TWriteResult {
  bool written = false;
  QString reason;
};

// What the system's error number `error` (errno) means, as one German
// sentence.
QString SystemErrorReason(int error);

// Writes `fileName` through `write`, which gets the open device and returns
// false when it could not produce the whole content.
//
// The content goes to a temporary file in the target's folder that replaces
// the target only once every write, the flush to the disk and the close have
// succeeded. On any failure the temporary file is removed, an existing file
// keeps every byte, and the reason says why (a full disk, for one).
//
// A symbolic link is followed and the file it points to is replaced, as
// editors do; the link stays. A target that exists and is no regular file (a
// folder, a device such as /dev/null, a FIFO, a socket) is refused and left
// as it is. A replaced file keeps its permission bits and, where the process
// may set it, its owner and group; a new file gets the permissions the umask
// leaves. A file with several hard links is replaced under this name only:
// the other names keep the old content. The temporary file's name is short,
// so every name the file system takes can be written again.
//
// Whatever Qt or its image libraries say about a failed write while `write`
// runs is not passed on: the reason says it in German.
TWriteResult WriteFileAtomically(const TFileName& fileName,
                                 const std::function<bool(QIODevice& device)>& write);
