/*
 * Makes a disk that runs full on demand by mounting a 256 KiB tmpfs over a folder and writing a
 * filler file until the kernel reports no space. Ask Mounted() before calling PutAndFill, which
 * writes to whatever file system holds the folder.
 */
#include "testsupport/full_disk.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

TFullDisk::TFullDisk(const QString& folder, qint64 bytesLeft)
    : folder_(QFile::encodeName(folder)), bytesLeft_(bytesLeft) {
  if (::geteuid() != 0) {
    why_ = QStringLiteral("mounting a small tmpfs needs root");
    return;
  }
  if (::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=256k,mode=0755") != 0) {
    why_ = QStringLiteral("cannot mount a tmpfs here: ") +
           QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  mounted_ = true;
}

TFullDisk::~TFullDisk() {
  // MNT_DETACH takes the mount out of the tree even while a file on it is still open.
  if (mounted_) ::umount2(folder_.constData(), MNT_DETACH);
}

bool TFullDisk::PutAndFill(const QString& name, const QByteArray& content) {
  const QString folder = QFile::decodeName(folder_);
  QFile file(folder + u'/' + name);
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) return false;
  // Closing flushes QFile's buffer, so the content has its space before the filler takes the rest.
  file.close();
  const QByteArray filler = folder_ + '/' + FillerName;
  const int descriptor = ::open(filler.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (descriptor < 0) return false;
  const QByteArray block(4096, 'x');
  off_t size = 0;
  for (ssize_t written = 0; (written = ::write(descriptor, block.constData(), 4096)) > 0;)
    size += written;
  // A few bytes fit still: a file starts to be written.
  const bool filled =
      errno == ENOSPC && ::ftruncate(descriptor, std::max<off_t>(size - bytesLeft_, 0)) == 0;
  ::close(descriptor);
  return filled;
}
