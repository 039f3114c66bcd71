#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRandomGenerator>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <utility>
#include <variant>
#else
#include <QFileInfo>
#include <QSaveFile>
#endif

#include "platform/catalogue_text.h"

TFileName::TFileName(const QString& name) : bytes_(QFile::encodeName(name)) {}

TFileName TFileName::FromBytes(QByteArray bytes) {
  TFileName name;
  name.bytes_ = std::move(bytes);
  return name;
}

QString TFileName::Shown() const { return QDir::toNativeSeparators(QString::fromUtf8(bytes_)); }

namespace {

QString Quoted(const QByteArray& path) {
  return Translate("AtomicFile", "„%1“").arg(TFileName::FromBytes(path).Shown());
}

// The reasons are given in the language the program speaks when it writes.
QString NoName() { return Translate("AtomicFile", "Es ist kein Dateiname angegeben."); }
QString Incomplete() {
  return Translate("AtomicFile", "Die Datei ließ sich nicht vollständig schreiben.");
}
QString IncompleteBecause(const QString& reason) {
  return Translate("AtomicFile", "Die Datei ließ sich nicht vollständig schreiben. %1").arg(reason);
}

// Qt's and libpng's remarks on a failed write are English, and the reason
// the writer gives says more; they are dropped while the content is written.
class TQtMessagesDropped {
 public:
  TQtMessagesDropped()
      : previous_(
            qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {})) {}
  ~TQtMessagesDropped() { qInstallMessageHandler(previous_); }
  TQtMessagesDropped(const TQtMessagesDropped&) = delete;
  TQtMessagesDropped& operator=(const TQtMessagesDropped&) = delete;

 private:
  QtMessageHandler previous_;
};

}  // namespace

#ifdef Q_OS_UNIX

// The errors a write meets, and the number for the rare rest.
QString SystemErrorReason(int error) {
  switch (error) {
    case ENOSPC:
      return Translate("AtomicFile", "Auf dem Datenträger ist kein Platz mehr.");
    case EDQUOT:
      return Translate("AtomicFile",
                       "Der Speicherplatz, der diesem Benutzer zusteht, ist aufgebraucht.");
    case EFBIG:
      return Translate("AtomicFile", "Die Datei wird zu groß für diesen Datenträger.");
    case EIO:
      return Translate("AtomicFile", "Der Datenträger meldet einen Ein-/Ausgabefehler.");
    case EROFS:
      return Translate("AtomicFile", "Der Datenträger ist schreibgeschützt.");
    case EACCES:
    case EPERM:
      return Translate("AtomicFile", "Der Zugriff wird verweigert.");
    case ENAMETOOLONG:
      return Translate("AtomicFile", "Der Name ist zu lang.");
    case ELOOP:
      return Translate("AtomicFile", "Zu viele symbolische Verknüpfungen hintereinander.");
    case ETXTBSY:
      return Translate("AtomicFile", "Die Datei wird gerade ausgeführt.");
    case EISDIR:
      return Translate("AtomicFile", "Es ist ein Ordner.");
    default:
      return Translate("AtomicFile", "Systemfehler Nummer %1.").arg(error);
  }
}

namespace {

// A long run of links is a loop; the kernel gives up at 40 as well.
constexpr int MostLinks = 40;

QByteArray FolderOf(const QByteArray& path) {
  const qsizetype slash = path.lastIndexOf('/');
  if (slash < 0) return QByteArrayLiteral(".");
  if (slash == 0) return QByteArrayLiteral("/");
  return path.left(slash);
}

QByteArray ShownFolder(const QByteArray& path) {
  return path.contains('/') ? FolderOf(path) : QByteArrayLiteral(".");
}

// The file that is written: the name itself, or where its links lead.
struct TTarget {
  QByteArray path;
  bool exists = false;
  struct stat status {};
};

// Why the folder of `path` takes no file.
QString FolderFailure(const QByteArray& path, int error) {
  const QByteArray folder = ShownFolder(path);
  switch (error) {
    case ENOENT:
      return Translate("AtomicFile", "Den Ordner %1 gibt es nicht.").arg(Quoted(folder));
    case ENOTDIR:
      return Translate("AtomicFile", "%1 ist kein Ordner.").arg(Quoted(folder));
    case EACCES:
    case EPERM:
      return Translate("AtomicFile", "In den Ordner %1 darf nicht geschrieben werden.")
          .arg(Quoted(folder));
    default:
      return Translate("AtomicFile", "Die Datei lässt sich nicht anlegen. %1")
          .arg(SystemErrorReason(error));
  }
}

QString NotAFile(const struct stat& status, const QByteArray& path) {
  if (S_ISDIR(status.st_mode))
    return Translate("AtomicFile", "Unter diesem Namen gibt es schon einen Ordner.");
  const QString sentence =
      S_ISFIFO(status.st_mode)
          ? Translate("AtomicFile", "%1 ist eine benannte Pipe (FIFO) und wird nicht ersetzt.")
      : S_ISSOCK(status.st_mode)
          ? Translate("AtomicFile", "%1 ist ein Socket und wird nicht ersetzt.")
      : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode)
          ? Translate("AtomicFile", "%1 ist ein Gerät und wird nicht ersetzt.")
          : Translate("AtomicFile", "%1 ist keine gewöhnliche Datei und wird nicht ersetzt.");
  return sentence.arg(Quoted(path));
}

// Follows the links from `path`; the reason when the target may not be
// replaced.
std::variant<TTarget, QString> Resolve(QByteArray path) {
  // Where the links end is asked first: a link into /proc (/dev/stdout) may
  // name a pipe that no path leads to.
  struct stat followed {};
  if (::stat(path.constData(), &followed) == 0 && !S_ISREG(followed.st_mode))
    return NotAFile(followed, path);
  for (int link = 0; link <= MostLinks; ++link) {
    TTarget target{path};
    if (::lstat(path.constData(), &target.status) != 0) {
      if (errno == ENOENT) return target;
      return FolderFailure(path, errno);
    }
    if (S_ISLNK(target.status.st_mode)) {
      // Links in /proc tell no size of their own.
      QByteArray destination(std::max<qsizetype>(target.status.st_size, PATH_MAX) + 1,
                             Qt::Uninitialized);
      const ssize_t length =
          ::readlink(path.constData(), destination.data(), std::size_t(destination.size()));
      if (length < 0) return SystemErrorReason(errno);
      // A link that grew in between is read again.
      if (length >= destination.size()) continue;
      destination.truncate(length);
      path = destination.startsWith('/') ? destination : FolderOf(path) + '/' + destination;
      continue;
    }
    if (!S_ISREG(target.status.st_mode)) return NotAFile(target.status, path);
    if (::access(path.constData(), W_OK) != 0 && errno == EACCES)
      return Translate("AtomicFile", "Die Datei ist schreibgeschützt.");
    target.exists = true;
    return target;
  }
  return SystemErrorReason(ELOOP);
}

// Writes to a file descriptor, every byte or an error that stays: a later
// write that succeeds must not hide an earlier one that failed.
class TDescriptorDevice : public QIODevice {
 public:
  explicit TDescriptorDevice(int descriptor) : descriptor_(descriptor) {
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
  }
  bool isSequential() const override { return true; }
  int Error() const { return error_; }

 protected:
  qint64 readData(char*, qint64) override { return -1; }
  qint64 writeData(const char* data, qint64 size) override {
    if (error_ != 0) return -1;
    qint64 done = 0;
    while (done < size) {
      const ssize_t written = ::write(descriptor_, data + done, std::size_t(size - done));
      if (written < 0 && errno == EINTR) continue;
      if (written <= 0) {
        error_ = written < 0 ? errno : EIO;
        return -1;
      }
      done += written;
    }
    return done;
  }

 private:
  int descriptor_;
  int error_ = 0;
};

// A name of its own in the target's folder, short enough for any file
// system, hidden from a folder listing.
QByteArray TemporaryName(const QByteArray& target) {
  static constexpr char Letters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  QByteArray name = FolderOf(target) + "/.zelkor-";
  for (int i = 0; i < 8; ++i) name += Letters[QRandomGenerator::global()->bounded(36)];
  return name + ".tmp";
}

// The temporary file, removed again unless it was renamed onto the target.
class TTemporaryFile {
 public:
  explicit TTemporaryFile(const TTarget& target) {
    // Until its mode is set, a copy of an existing file is its owner's alone.
    const mode_t mode = target.exists ? 0600 : 0666;
    for (int attempt = 0; attempt < 100 && descriptor_ < 0; ++attempt) {
      path_ = TemporaryName(target.path);
      descriptor_ = ::open(path_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
      if (descriptor_ < 0 && errno != EEXIST) break;
    }
    error_ = descriptor_ < 0 ? errno : 0;
    created_ = descriptor_ >= 0;
  }
  ~TTemporaryFile() {
    if (descriptor_ >= 0) ::close(descriptor_);
    if (created_ && !renamed_) ::unlink(path_.constData());
  }
  TTemporaryFile(const TTemporaryFile&) = delete;
  TTemporaryFile& operator=(const TTemporaryFile&) = delete;

  int Descriptor() const { return descriptor_; }
  int OpenError() const { return error_; }

  // The file's data and its close must both succeed before it may take
  // the target's place.
  int Close() {
    const int descriptor = std::exchange(descriptor_, -1);
    if (::fsync(descriptor) != 0 && errno != EINVAL) {
      const int error = errno;
      ::close(descriptor);
      return error;
    }
    return ::close(descriptor) != 0 ? errno : 0;
  }

  int RenameTo(const QByteArray& target) {
    if (::rename(path_.constData(), target.constData()) != 0) return errno;
    renamed_ = true;
    return 0;
  }

 private:
  QByteArray path_;
  int descriptor_ = -1;
  int error_ = 0;
  bool created_ = false;
  bool renamed_ = false;
};

// The replaced file's owner, group and permission bits, as far as the
// process may set them; the owner first, since a change of owner clears the
// set-user-ID bit.
void TakeOver(int descriptor, const struct stat& old) {
  if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
    [[maybe_unused]] const int ignored = ::fchown(descriptor, old.st_uid, old.st_gid);
  }
  ::fchmod(descriptor, old.st_mode & 07777);
}

// Once renamed, the new entry itself is made durable; a folder that cannot
// be synced does not undo a file that is complete.
void SyncFolder(const QByteArray& target) {
  const int folder = ::open(FolderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder < 0) return;
  ::fsync(folder);
  ::close(folder);
}

}  // namespace

TWriteResult WriteFileAtomically(const TFileName& fileName,
                                 const std::function<bool(QIODevice& device)>& write) {
  if (fileName.IsEmpty()) return {false, NoName()};
  const std::variant<TTarget, QString> resolved = Resolve(fileName.Bytes());
  if (const QString* refused = std::get_if<QString>(&resolved)) return {false, *refused};
  const TTarget& target = std::get<TTarget>(resolved);

  TTemporaryFile file(target);
  if (file.Descriptor() < 0) return {false, FolderFailure(target.path, file.OpenError())};
  if (target.exists) TakeOver(file.Descriptor(), target.status);
  {
    TDescriptorDevice device(file.Descriptor());
    bool complete = false;
    {
      const TQtMessagesDropped quiet;
      complete = write(device);
    }
    if (device.Error() != 0) {
      return {false, IncompleteBecause(SystemErrorReason(device.Error()))};
    }
    if (!complete) return {false, Incomplete()};
  }
  if (const int error = file.Close()) {
    return {false, IncompleteBecause(SystemErrorReason(error))};
  }
  if (const int error = file.RenameTo(target.path)) {
    return {false, Translate("AtomicFile", "Die Datei ließ sich nicht ersetzen. %1")
                       .arg(SystemErrorReason(error))};
  }
  SyncFolder(target.path);
  return {true, QString()};
}

#else

QString SystemErrorReason(int error) {
  return Translate("AtomicFile", "Systemfehler Nummer %1.").arg(error);
}

// Elsewhere Qt's own safe file does the replacing.
TWriteResult WriteFileAtomically(const TFileName& fileName,
                                 const std::function<bool(QIODevice& device)>& write) {
  if (fileName.IsEmpty()) return {false, NoName()};
  const QString name = QFile::decodeName(fileName.Bytes());
  if (QFileInfo(name).isDir())
    return {false, Translate("AtomicFile", "Unter diesem Namen gibt es schon einen Ordner.")};
  QSaveFile file(name);
  file.setDirectWriteFallback(false);
  if (!file.open(QIODevice::WriteOnly)) {
    return {false, Translate("AtomicFile", "Die Datei lässt sich nicht anlegen (%1).")
                       .arg(file.errorString())};
  }
  bool complete = false;
  {
    const TQtMessagesDropped quiet;
    complete = write(file) && file.error() == QFileDevice::NoError;
  }
  if (!complete) {
    file.cancelWriting();
    return {false, Incomplete()};
  }
  if (!file.commit()) return {false, Incomplete()};
  return {true, QString()};
}

#endif
