/*
 * Runs WriteFileAtomically against real entries in a temporary folder and checks both outcomes:
 * the new content in place, or a refusal that has a German reason and leaves what was there as it
 * was. A test prepares files, links or special nodes, passes a small callback as the content's
 * source, then looks at the result and the disk. Several tests also compare the folder's whole
 * listing, so a temporary file left behind fails them. The full-disk tests build on the same
 * fixture: its folder must exist before the disk is made and outlive it. What needs root is
 * skipped for other users.
 */
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include "notation/preorder_reader.h"
#include "platform/sheet_layout.h"
#include "platform/tree_picture.h"
#include "testsupport/full_disk.h"

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QImage>
#include <QTemporaryDir>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray Content(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// "new content" is 11 bytes; a shorter count from the device makes the callback report failure.
bool WriteText(QIODevice& device) { return device.write("new content") == 11; }

// gtest makes a new fixture for each test, so no test sees another's files, and QTemporaryDir
// removes the folder along with the fixture.
class AtomicFile : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString Path(const QString& name) const { return folder.filePath(name); }
  // Hidden brings in names that start with a dot, System brings in FIFOs, sockets, devices and
  // links to nothing; without them a leftover could go unseen. QDir sorts by name, so expected
  // lists are written in that order.
  QStringList Entries() const {
    return QDir(folder.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
  }
  // Creates the file or empties an existing one; a subfolder in `name` must already exist. A
  // failed ASSERT leaves only this helper, and the calling test goes on.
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

  // The old content has 25 bytes against 11 new ones: writing over it without cutting it off would
  // leave a tail that the comparison finds.
  Put("b.txt", "a much longer old content");
  const TWriteResult result = WriteFileAtomically(Path("b.txt"), WriteText);
  EXPECT_TRUE(result.written) << result.reason.toStdString();
  EXPECT_TRUE(result.reason.isEmpty());
  EXPECT_EQ(Content(Path("b.txt")), "new content");
  EXPECT_EQ(Entries(), QStringList({"a.txt", "b.txt"}));
}

TEST_F(AtomicFile, AWriteThatFailsHalfwayLeavesTheOldFileAndNoOther) {
  Put("old.txt", "old content");
  // The ten bytes themselves are accepted; only the returned false tells the writer that the
  // content is incomplete.
  const auto halfway = [](QIODevice& device) {
    device.write("half of it");
    return false;
  };
  // One name has an old file to keep, the other must not come into being.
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
  // `reasonHolds` is a part of the German reason that is particular to the case, so a refusal for
  // a different cause does not pass.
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
    // Stays false only if the path is refused before the callback is asked for content.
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
  // Neither the folder that was named as the target nor its parent may hold a temporary file
  // afterwards.
  EXPECT_TRUE(QDir(Path("folder")).isEmpty());
  EXPECT_EQ(Entries(), QStringList({"folder", "plain"}));
}

// lstat looks at the entry itself, so a link is reported as a link and not as what it points to.
// ASSERT needs a function that returns void, hence EXPECT; when the call fails, the zeroed status
// matches none of the file types asked for.
struct stat StatusOf(const QString& path) {
  struct stat status {};
  EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
  return status;
}

TEST_F(AtomicFile, ASymbolicLinkIsFollowedAndItsTargetReplaced) {
  ASSERT_TRUE(QDir(folder.path()).mkdir("sub"));
  Put("sub/real.txt", "old content");
  // A relative link, and a link to that link.
  ASSERT_TRUE(QFile::link("sub/real.txt", Path("link.txt")));
  ASSERT_TRUE(QFile::link("link.txt", Path("chain.txt")));
  for (const QString name : {"link.txt", "chain.txt"}) {
    SCOPED_TRACE(name.toStdString());
    // The first turn has already replaced the target. Without the old content put back, the second
    // turn would pass even if writing through chain.txt changed nothing.
    Put("sub/real.txt", "old content");
    const TWriteResult result = WriteFileAtomically(Path(name), WriteText);
    EXPECT_TRUE(result.written) << result.reason.toStdString();
    EXPECT_EQ(Content(Path("sub/real.txt")), "new content");
    EXPECT_TRUE(S_ISLNK(StatusOf(Path(name)).st_mode)) << "the link stays a link";
  }
  EXPECT_EQ(Entries(), QStringList({"chain.txt", "link.txt", "sub"}));
  // The target lies in sub, not beside the link, so a leftover has to be looked for here as well.
  EXPECT_EQ(QDir(Path("sub")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList({"real.txt"}));

  // A link to nothing yet makes the file it names.
  ASSERT_TRUE(QFile::link("sub/new.txt", Path("dangling.txt")));
  EXPECT_TRUE(WriteFileAtomically(Path("dangling.txt"), WriteText).written);
  EXPECT_EQ(Content(Path("sub/new.txt")), "new content");
  // A loop of links is refused.
  ASSERT_TRUE(QFile::link("loop2", Path("loop1")));
  ASSERT_TRUE(QFile::link("loop1", Path("loop2")));
  // loop1 and loop2 point at each other, so following them never reaches a file name.
  const TWriteResult loop = WriteFileAtomically(Path("loop1"), WriteText);
  EXPECT_FALSE(loop.written);
  EXPECT_TRUE(loop.reason.contains("Verknüpfungen")) << loop.reason.toStdString();
}

// A device, a FIFO or a socket that a name (or a link) stands for is never
// replaced by a regular file, and nothing is written into it.
TEST_F(AtomicFile, ATargetThatIsNoRegularFileIsRefusedAndKept) {
  ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe")).constData(), 0644), 0);
  const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(listener, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const QByteArray socketPath = QFile::encodeName(Path("socket"));
  // The path has to be shorter than the array, not just equal to it: the zero left over from the
  // initialisation then ends the string.
  ASSERT_LT(std::size_t(socketPath.size()), sizeof address.sun_path);
  std::copy(socketPath.begin(), socketPath.end(), address.sun_path);
  // Binding is what creates the socket's entry in the folder.
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  // A device of its own, the same as /dev/null: a writer gone wrong must not
  // replace the system's.
  const bool device =
      ::mknod(QFile::encodeName(Path("null")).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  ASSERT_TRUE(QFile::link("null", Path("null.png")));
  ASSERT_TRUE(QFile::link("pipe", Path("pipe.svg")));
  // As /dev/stdout into a pipe: the link's target is no path at all.
  int pipeEnds[2];
  ASSERT_EQ(::pipe(pipeEnds), 0);
  // The link goes through this process's own descriptor, so both ends stay open until the loop
  // below is done.
  ASSERT_TRUE(QFile::link(QString("/proc/self/fd/%1").arg(pipeEnds[1]), Path("stdout.png")));

  const struct {
    QString path;
    QString reasonHolds;
    // Used only to leave out the device cases when the node could not be made.
    mode_t type;
  } cases[] = {
      {Path("pipe"), "FIFO", S_IFIFO},       {Path("pipe.svg"), "FIFO", S_IFIFO},
      {Path("stdout.png"), "FIFO", S_IFIFO}, {Path("socket"), "Socket", S_IFSOCK},
      {Path("null"), "Gerät", S_IFCHR},      {Path("null.png"), "Gerät", S_IFCHR},
  };
  for (const auto& [path, reasonHolds, type] : cases) {
    SCOPED_TRACE(path.toStdString());
    if (type == S_IFCHR && !device) continue;
    bool called = false;
    const TWriteResult result = WriteFileAtomically(path, [&called](QIODevice& device) {
      called = true;
      return WriteText(device);
    });
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.reason.contains(reasonHolds)) << result.reason.toStdString();
    EXPECT_FALSE(called);
  }
  ::close(listener);
  ::close(pipeEnds[0]);
  ::close(pipeEnds[1]);
  // The types are read again after all attempts, since a replaced entry would now be a regular
  // file.
  EXPECT_TRUE(S_ISFIFO(StatusOf(Path("pipe")).st_mode));
  EXPECT_TRUE(S_ISSOCK(StatusOf(Path("socket")).st_mode));
  EXPECT_TRUE(S_ISLNK(StatusOf(Path("null.png")).st_mode));
  if (device) {
    EXPECT_TRUE(S_ISCHR(StatusOf(Path("null")).st_mode));
  }
  // null.png is listed in both cases: without the device it is a link to nothing, which still is
  // an entry.
  EXPECT_EQ(Entries(),
            device ? QStringList({"null", "null.png", "pipe", "pipe.svg", "socket", "stdout.png"})
                   : QStringList({"null.png", "pipe", "pipe.svg", "socket", "stdout.png"}));
  // QTemporaryDir leaves what it does not list.
  for (const char* special : {"null", "pipe", "socket"}) QFile::remove(Path(special));
  // The skip comes last, so the checks above have run, and a failure among them still counts as
  // one.
  if (!device) GTEST_SKIP() << "making a device node needs root; the rest was checked";
}

TEST_F(AtomicFile, AReplacedFileKeepsItsModeAndOwner) {
  // The rows with owner 0 also run for other users, who check the mode alone; the last row needs
  // root to give the file away.
  const struct {
    mode_t mode;
    uid_t owner;
    gid_t group;
  } cases[] = {{0640, 0, 0}, {0604, 0, 0}, {0755, 0, 0}, {0600, 12345, 23456}};
  const bool root = ::geteuid() == 0;
  for (const auto& [mode, owner, group] : cases) {
    // The trace prints the mode in decimal: 0640 appears as 416.
    SCOPED_TRACE(mode);
    if (owner != 0 && !root) continue;
    // From the second turn on this refills the existing file, which keeps its mode and owner; both
    // are therefore set anew below.
    Put("file", "old content");
    const QByteArray path = QFile::encodeName(Path("file"));
    ASSERT_EQ(::chmod(path.constData(), mode), 0);
    if (root) {
      ASSERT_EQ(::chown(path.constData(), owner, group), 0);
    }
    ASSERT_TRUE(WriteFileAtomically(Path("file"), WriteText).written);
    const struct stat status = StatusOf(Path("file"));
    // The mask drops the file type, which st_mode holds above the permission bits.
    EXPECT_EQ(status.st_mode & 07777, mode);
    if (root) {
      EXPECT_EQ(status.st_uid, owner);
      EXPECT_EQ(status.st_gid, group);
    }
  }
  // A new file has what the umask leaves.
  const mode_t umask = ::umask(027);
  // The umask belongs to the whole process. EXPECT rather than ASSERT lets the test go on to
  // restore it when the write fails.
  EXPECT_TRUE(WriteFileAtomically(Path("new"), WriteText).written);
  ::umask(umask);
  // 0666 without the bits of 027 is 0640: the group loses writing, others lose everything.
  EXPECT_EQ(StatusOf(Path("new")).st_mode & 07777, 0640u);
  if (!root) GTEST_SKIP() << "the owner of a replaced file is checked as root only";
}

TEST_F(AtomicFile, ANameOfAnyLengthTheFileSystemTakesCanBeReplaced) {
  const long longest = ::pathconf(QFile::encodeName(folder.path()).constData(), _PC_NAME_MAX);
  ASSERT_GT(longest, 20);
  // Exactly the longest name: with a limit of 255 it is 251 times 'n' plus the four characters of
  // ".svg". A temporary name made by adding to it would not fit.
  const QString name = QString(longest - 4, QLatin1Char('n')) + ".svg";
  // The first turn creates the file, the second replaces it.
  for (int time = 0; time < 2; ++time) {
    const TWriteResult result = WriteFileAtomically(Path(name), WriteText);
    EXPECT_TRUE(result.written) << result.reason.toStdString();
  }
  EXPECT_EQ(Entries(), QStringList({name}));
}

// On POSIX a name is its bytes: a name that is no UTF-8 is not the file
// whose name shows the same.
TEST_F(AtomicFile, ANameThatIsNoUtf8IsWrittenAsItsBytes) {
  const QByteArray folderBytes = QFile::encodeName(folder.path());
  // This file's name really is U+FFFD, the character by which the stray byte 0xff below is shown.
  // Decoding that name and encoding it again would land here.
  Put(QString::fromUtf8("\xef\xbf\xbd.svg"), "another file");
  const TFileName name = TFileName::FromBytes(folderBytes + "/\xff.svg");
  ASSERT_TRUE(WriteFileAtomically(name, WriteText).written);
  EXPECT_EQ(Content(Path(QString::fromUtf8("\xef\xbf\xbd.svg"))), "another file");
  struct stat status {};
  // Asked by bytes, because a QString could not spell this name; the size of 11 is that of "new
  // content".
  ASSERT_EQ(::stat((folderBytes + "/\xff.svg").constData(), &status), 0);
  EXPECT_EQ(status.st_size, 11);
  ::unlink((folderBytes + "/\xff.svg").constData());
  EXPECT_EQ(name.Shown(),
            QDir::toNativeSeparators(folder.path()) + QString::fromUtf8("/\xef\xbf\xbd.svg"));
}

// A small file system, full; it needs root to mount.
class FullDisk : public AtomicFile {
 protected:
  // Hides the base's SetUp, so that has to be called by hand to check the folder first. A skip
  // here keeps the test body from running.
  void SetUp() override {
    AtomicFile::SetUp();
    disk = std::make_unique<TFullDisk>(folder.path());
    if (!disk->Mounted()) GTEST_SKIP() << disk->Why().toStdString();
    ASSERT_TRUE(disk->PutAndFill("old.svg", "the old picture"));
  }
  // Lets go of the disk while the folder it was made on still exists.
  void TearDown() override { disk.reset(); }

  std::unique_ptr<TFullDisk> disk;
};

// A message handler is a plain function pointer, so the lambda installed below can capture
// nothing; the previous handler and the messages are therefore kept outside the test.
QtMessageHandler testHandler = nullptr;
std::vector<std::string> qtMessages;

TEST_F(FullDisk, AFullDiskKeepsTheOldFileAndSaysSoInGerman) {
  const QByteArray big(256 * 1024, 'p');
  const auto writeBig = [&big](QIODevice& device) {
    // Like the picture writers: the result of a write that fails is passed
    // on, and nothing is retried.
    return device.write(big) == big.size();
  };
  // Offers 64 blocks of 4096 bytes, as many as `big` holds, and three more, then claims success.
  // The failure must be found without the callback's help.
  const auto writeIgnoring = [&big](QIODevice& device) {
    // A writer that does not look at its writes: the device still knows.
    for (int i = 0; i < 64; ++i) device.write(big.constData(), 4096);
    device.write("end", 3);
    return true;
  };
  const std::function<bool(QIODevice&)> writers[] = {writeBig, writeIgnoring};
  for (const auto& write : writers) {
    for (const QString name : {"old.svg", "new.svg"}) {
      SCOPED_TRACE(name.toStdString());
      const TWriteResult result = WriteFileAtomically(Path(name), write);
      EXPECT_FALSE(result.written);
      EXPECT_TRUE(result.reason.contains("kein Platz")) << result.reason.toStdString();
    }
  }
  EXPECT_EQ(Content(Path("old.svg")), "the old picture");
  EXPECT_EQ(Entries(), QStringList({"filler", "old.svg"}));
}

// The pictures and sheets through the writer: only the German reason, no
// line of Qt's or libpng's own.
TEST_F(FullDisk, NoPictureOrSheetIsWrittenAndNoEnglishLineShows) {
  TermText text("*+12-34");
  const std::unique_ptr<TBinBaum> tree = ReadPreorder(text);
  const QSize size(2000, 1500);
  const TPictureStyle style = WindowPictureStyle();
  // All 2000 entries point to the one tree, which `tree` owns and which must live until the sheets
  // are written.
  const TBinBaum* trees[2000];
  std::fill(std::begin(trees), std::end(trees), tree.get());
  testHandler =
      qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& message) {
        qtMessages.push_back(message.toStdString());
      });
  // Catches what a library such as libpng prints straight to stderr, past Qt's message handler.
  testing::internal::CaptureStderr();
  // Each format aims at the same existing file, so its content at the end answers for all four.
  const TWriteResult results[] = {
      WriteTreePicture(Path("old.svg"), TPictureFormat::Png, tree.get(), size, style),
      WriteTreePicture(Path("old.svg"), TPictureFormat::Svg, tree.get(), size, style),
      WriteTreePicture(Path("old.svg"), TPictureFormat::Pdf, tree.get(), size, style),
      WriteSheetsPdf(Path("old.svg"), trees, TSheetOptions()),
  };
  const std::string printed = testing::internal::GetCapturedStderr();
  // No ASSERT stands between installing the handler and this line, so the earlier handler is put
  // back even when a write goes wrong.
  qInstallMessageHandler(testHandler);
  for (const TWriteResult& result : results) {
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.reason.contains("kein Platz")) << result.reason.toStdString();
  }
  EXPECT_EQ(printed, "");
  // gtest evaluates the streamed text only when the check fails, so front() is reached only when
  // there is a message.
  EXPECT_TRUE(qtMessages.empty()) << qtMessages.front() << " reached the user";
  EXPECT_EQ(Content(Path("old.svg")), "the old picture");
  EXPECT_EQ(Entries(), QStringList({"filler", "old.svg"}));
}

}  // namespace
