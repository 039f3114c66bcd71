#pragma once

#include <QByteArray>
#include <QString>

// A file system of a few blocks at `folder` (a tmpfs), filled up but for
// `bytesLeft`, and unmounted again at the end. Mounting needs root: where it
// cannot be had, Mounted() is false and Why() says why.
class TFullDisk {
 public:
  explicit TFullDisk(const QString& folder, qint64 bytesLeft = 100);
  ~TFullDisk();
  TFullDisk(const TFullDisk&) = delete;
  TFullDisk& operator=(const TFullDisk&) = delete;

  bool Mounted() const { return mounted_; }
  const QString& Why() const { return why_; }
  // The file that fills the disk, among the folder's entries.
  static constexpr const char* FillerName = "filler";
  // Writes `content` to `name` in the folder, then fills the rest.
  bool PutAndFill(const QString& name, const QByteArray& content);

 private:
  QByteArray folder_;
  qint64 bytesLeft_;
  bool mounted_ = false;
  QString why_;
};
