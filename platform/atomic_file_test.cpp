#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

namespace {

QByteArray Content(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

bool WriteText(QIODevice& device) { return device.write("new content") == 11; }

class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString Path(const QString& name) const { return folder.filePath(name); }
  QStringList Entries() const {
    return QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }
  void Put(const QString& name, const QByteArray& content) {
    QFile file(Path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
  }

  QTemporaryDir folder;
};

TEST_F(AtomicFile, WritesANewFileAndReplacesAnOldOne) {
  EXPECT_TRUE(WriteFileAtomically(Path("a.txt"), WriteText).written);
  EXPECT_EQ(Content(Path("a.txt")), "new content");

  Put("b.txt", "a much longer old content");
  const TWriteResult result = WriteFileAtomically(Path("b.txt"), WriteText);
  EXPECT_TRUE(result.written) << result.reason.toStdString();
  EXPECT_TRUE(result.reason.isEmpty());
  EXPECT_EQ(Content(Path("b.txt")), "new content");
  EXPECT_EQ(Entries(), QStringList({"a.txt", "b.txt"}));
}

TEST_F(AtomicFile, AWriteThatFailsHalfwayLeavesTheOldFileAndNoOther) {
  Put("old.txt", "old content");
  const auto halfway = [](QIODevice& device) {
    device.write("half of it");
    return false;
  };
  for (const QString name : {"old.txt", "new.txt"}) {
    SCOPED_TRACE(name.toStdString());
    const TWriteResult result = WriteFileAtomically(Path(name), halfway);
    EXPECT_FALSE(result.written);
    EXPECT_FALSE(result.reason.isEmpty());
  }
  EXPECT_EQ(Content(Path("old.txt")), "old content");
  EXPECT_EQ(Entries(), QStringList({"old.txt"}));
}

// Tests run as root, whom permissions do not stop; a folder that is a regular
// file and a file name that is a folder stop anyone.
TEST_F(AtomicFile, APathThatCannotHoldAFileIsRefusedWithAReason) {
  Put("plain", "not a folder");
  ASSERT_TRUE(QDir(folder.path()).mkdir("folder"));
  const struct {
    QString path;
    QString reasonHolds;
  } cases[] = {
      {Path("folder"), "Ordner"},
      {Path("plain/a.png"), "kein Ordner"},
      {Path("missing/a.png"), "gibt es nicht"},
      {QString(), "kein Dateiname"},
  };
  for (const auto& [path, reasonHolds] : cases) {
    SCOPED_TRACE(path.toStdString());
    bool called = false;
    const TWriteResult result = WriteFileAtomically(path, [&called](QIODevice& device) {
      called = true;
      return WriteText(device);
    });
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.reason.contains(reasonHolds)) << result.reason.toStdString();
    EXPECT_FALSE(called);
  }
  EXPECT_EQ(Content(Path("plain")), "not a folder");
  EXPECT_TRUE(QDir(Path("folder")).isEmpty());
  EXPECT_EQ(Entries(), QStringList({"folder", "plain"}));
}

}  // namespace
