/*
 * Checks the file writer, the whole-file reader, the lock and the link follower against a real
 * file system. The fixture gives each test a temporary folder and removes it afterwards. Steps
 * that need another process, another user or a private mount run in a forked child, which reports
 * through its exit status. The rule behind the write tests is that a failed or refused write
 * leaves the old file as it was, leaves no temporary file behind, and gives a message that says
 * why.
 */
#include "data/safe_file.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

class SafeFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the chosen name over the six X in place, so this must be a writable array and
    // not a string literal.
    char pattern[] = "/tmp/lumivar-safe-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  // A test may leave the folder read-only, and entries cannot be removed from a folder without
  // write permission, so the owner's rights come back first.
  void TearDown() override {
    ::chmod(dir_.c_str(), 0700);
    fs::remove_all(dir_);
  }
  std::string path(const std::string& name) const { return dir_ + "/" + name; }
  // A file that cannot be opened gives an empty string, so a missing file and an empty one look
  // the same to the caller.
  static std::string contents(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Names in the folder other than `keep`: left-over temporary files.
  int stray_files(const std::string& keep) const {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(dir_)) count += entry.path().filename() != keep;
    return count;
  }
  std::string dir_;
};

// Runs `body` in a child process and returns its exit status (or -1).
int in_child(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  // _exit keeps the child from running on into the rest of the test program, and skips the exit
  // handlers and the flushing of output buffers copied from the parent.
  if (pid == 0) ::_exit(body());
  int status = 0;
  // A failed fork and a child killed by a signal both give -1, which cannot be mistaken for an
  // exit status of 0 to 255.
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST_F(SafeFileTest, WritesPiecesAsOneFileAndReplacesTheOld) {
  const std::string file = path("game.sav");
  ASSERT_TRUE(write_file_safely(file, "old content", 11));
  // The empty piece must add nothing: 4 + 0 + 5 bytes give a file of 9. The old content is longer,
  // so any of it left at the end would show.
  const FilePiece pieces[] = {{"head", 4}, {"", 0}, {"-body", 5}};
  const FileResult result = write_file_safely(file, pieces);
  ASSERT_TRUE(result) << result.error;
  EXPECT_EQ(contents(file), "head-body");
  EXPECT_EQ(stray_files("game.sav"), 0);
  // The mode must be exactly 0660, with no access for other users.
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                fs::perms::group_write);
}

TEST_F(SafeFileTest, MissingFolderIsAClearError) {
  const FileResult result = write_file_safely(path("no/such/folder.sav"), "x", 1);
  EXPECT_FALSE(result);
  EXPECT_NE(result.error.find("folder.sav"), std::string::npos) << result.error;
  EXPECT_NE(result.error.find("No such file"), std::string::npos) << result.error;
}

TEST_F(SafeFileTest, ReadOnlyFolderKeepsTheOldFile) {
  const std::string file = path("game.sav");
  ASSERT_TRUE(write_file_safely(file, "precious", 8));
  // Without write permission on the folder no new file can be made in it. 0555 also lets another
  // user enter the folder, which mkdtemp had made private to its owner.
  ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
  // Root may write anywhere, so the attempt is made as an ordinary user.
  const int status = in_child([&] {
    // The group is given up first, because a process that has already left root may no longer
    // change it.
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) return 3;
    const FileResult result = write_file_safely(file, "replacement", 11);
    if (result) return 1;
    return result.error.find("game.sav") != std::string::npos &&
                   result.error.find("Permission denied") != std::string::npos
               ? 0
               : 2;
  });
  EXPECT_EQ(status, 0) << "1: claimed success, 2: unclear message, 3: could not drop root";
  EXPECT_EQ(contents(file), "precious");
  EXPECT_EQ(stray_files("game.sav"), 0);
}

TEST_F(SafeFileTest, FullDiskKeepsTheOldFileAndLeavesNoTemporary) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
  const std::string small = path("small");
  fs::create_directory(small);
  const std::string file = small + "/game.sav";
  // 1: the file system could not be set up; 2..5: the faults in order.
  const int status = in_child([&] {
    // The new mount namespace, made private before the mount, keeps the small file system out of
    // sight of the rest of the machine. It goes away with the child, so TearDown finds an ordinary
    // empty folder.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", small.c_str(), "tmpfs", 0, "size=64k") != 0)
      return 1;
    if (!write_file_safely(file, "precious", 8)) return 1;
    // 1 MiB cannot fit into 64 KiB, so the write has to run out of space.
    const std::string big(1 << 20, 'x');
    const FileResult result = write_file_safely(file, big.data(), big.size());
    if (result) return 2;
    if (result.error.find("No space left") == std::string::npos) return 3;
    if (contents(file) != "precious") return 4;
    // The count is made in the child because the parent does not see this mount. Only game.sav may
    // be there.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(small)) ++entries;
    return entries == 1 ? 0 : 5;
  });
  if (status == 1) GTEST_SKIP() << "no permission to mount a small file system here";
  EXPECT_EQ(status, 0);
}

TEST_F(SafeFileTest, ReadWholeFileChecksTheSize) {
  const std::string file = path("data");
  ASSERT_TRUE(write_file_safely(file, "0123456789", 10));
  // The limit itself is allowed: 10 bytes pass a limit of 10. With a limit of 9 the file is
  // refused whole, and no partial bytes are handed back.
  const ReadResult exact = read_whole_file(file, 10);
  ASSERT_EQ(exact.status, ReadStatus::kOk);
  EXPECT_EQ(std::string(exact.bytes.begin(), exact.bytes.end()), "0123456789");
  const ReadResult over = read_whole_file(file, 9);
  EXPECT_EQ(over.status, ReadStatus::kTooLarge);
  EXPECT_TRUE(over.bytes.empty());
  EXPECT_EQ(read_whole_file(path("absent"), 10).status, ReadStatus::kMissing);
  // A folder does exist, so it is a failure and not a missing file.
  EXPECT_EQ(read_whole_file(dir_, 10).status, ReadStatus::kFailed);
}

// The buffer follows the file, not the limit: a limit far beyond any memory
// still reads a small file, and a file that states no size (as /proc files
// do) is read whole all the same, and still refused past the limit.
TEST_F(SafeFileTest, ReadWholeFileSizesItsBufferByTheFile) {
  const std::string file = path("small");
  ASSERT_TRUE(write_file_safely(file, "abc", 3));
  const ReadResult huge_limit = read_whole_file(file, std::size_t{1} << 60);
  ASSERT_EQ(huge_limit.status, ReadStatus::kOk);
  EXPECT_EQ(std::string(huge_limit.bytes.begin(), huge_limit.bytes.end()), "abc");

  const ReadResult sizeless = read_whole_file("/proc/self/status", 1 << 20);
  ASSERT_EQ(sizeless.status, ReadStatus::kOk);
  const std::string text(sizeless.bytes.begin(), sizeless.bytes.end());
  // rfind from position 0 can match only at the start, so this tests the first word. The later
  // VmHWM line shows that reading went on past it.
  EXPECT_EQ(text.rfind("Name:", 0), 0u);
  EXPECT_NE(text.find("VmHWM:"), std::string::npos);
  EXPECT_EQ(read_whole_file("/proc/self/status", 16).status, ReadStatus::kTooLarge);
}

TEST_F(SafeFileTest, LockIsExclusiveUntilReleased) {
  const std::string file = path("scores.lock");
  FileLock first(file, FileLock::Wait::kNo);
  ASSERT_TRUE(first.locked()) << first.error();
  // flock locks belong to the open file, so a second open in this process
  // is refused just as another process would be.
  FileLock second(file, FileLock::Wait::kNo);
  EXPECT_FALSE(second.locked());
  EXPECT_TRUE(second.held_elsewhere());
  // The child inherits the descriptor of first, and an unlock through it would free the parent's
  // lock too. in_child leaves by _exit, so the destructor of first does not run there.
  EXPECT_EQ(in_child([&] { return FileLock(file, FileLock::Wait::kNo).held_elsewhere() ? 0 : 1; }), 0);
  // The lock goes with the move. third succeeds while first is still in scope, which shows that
  // the emptied object holds nothing.
  FileLock moved = std::move(first);
  EXPECT_TRUE(moved.locked());
  moved.release();
  FileLock third(file, FileLock::Wait::kNo);
  EXPECT_TRUE(third.locked()) << third.error();
}

TEST_F(SafeFileTest, LockFollowsAFileReplacedWhileWaiting) {
  const std::string file = path("scores.dat");
  ASSERT_TRUE(write_file_safely(file, "v1", 2));
  // Kept by pointer so that reset() can end the lock at a chosen moment.
  auto holder = std::make_unique<FileLock>(file, FileLock::Wait::kNo);
  ASSERT_TRUE(holder->locked());
  const pid_t pid = ::fork();
  if (pid == 0) {
    FileLock waiter(file, FileLock::Wait::kYes);  // blocks until the parent lets go
    char text[3] = {};
    ::_exit(waiter.locked() && ::pread(waiter.fd(), text, 2, 0) == 2 && std::string(text) == "v2" ? 0 : 1);
  }
  ASSERT_GT(pid, 0);
  ::usleep(100 * 1000);  // let the child open the old file and wait on it
  // The replacement comes before the release: when the waiter wakes, the name already leads to a
  // new file, and the lock it waited for belongs to the old one. It must open the name again,
  // which reading v2 through its descriptor proves.
  ASSERT_TRUE(write_file_safely(file, "v2", 2));
  holder.reset();
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the waiter kept the lock of the replaced file";
}

// Whatever is planted under a name (a link to someone's file, a link to
// nowhere, a folder, a pipe), writing, reading and locking that name refuse
// it with a clear message and never reach what it points to.
TEST_F(SafeFileTest, PlantedLinksAndOddFilesAreRefusedAndLeftAlone) {
  const std::string victim = path("victim.txt");
  std::ofstream(victim) << "the player's own file";
  const std::string nowhere = path("never-made.txt");
  struct Case {
    const char* what;
    std::function<void(const std::string&)> plant;
    const char* message;
  } cases[] = {
      {"link to a file", [&](const std::string& at) { fs::create_symlink(victim, at); }, "is a link"},
      {"link to nowhere", [&](const std::string& at) { fs::create_symlink(nowhere, at); }, "is a link"},
      {"folder", [](const std::string& at) { fs::create_directory(at); }, "is not a plain file"},
      {"pipe", [](const std::string& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }, "is not a plain file"},
  };
  for (const Case& c : cases) {
    const std::string at = path("planted");
    c.plant(at);
    const FileResult written = write_file_safely(at, "zeros", 5);
    EXPECT_FALSE(written) << c.what;
    EXPECT_NE(written.error.find(c.message), std::string::npos) << c.what << ": " << written.error;
    const ReadResult read = read_whole_file(at, 100);  // a pipe must not make this wait
    EXPECT_EQ(read.status, ReadStatus::kFailed) << c.what;
    EXPECT_NE(read.error.find(c.message), std::string::npos) << c.what << ": " << read.error;
    FileLock lock(at, FileLock::Wait::kNo);
    EXPECT_FALSE(lock.locked()) << c.what;
    EXPECT_NE(lock.error().find(c.message), std::string::npos) << c.what << ": " << lock.error();

    EXPECT_EQ(contents(victim), "the player's own file") << c.what;
    EXPECT_FALSE(fs::exists(nowhere)) << c.what << ": a link to nowhere must not make its target";
    // exists follows links and is false for a link to nowhere, so the link itself is asked about
    // first.
    EXPECT_TRUE(fs::is_symlink(at) || fs::exists(at)) << c.what << ": what was planted stays";
    // victim.txt is the one other name expected in the folder, hence the 1 taken off.
    EXPECT_EQ(stray_files("planted") - 1, 0) << c.what << ": no temporary file is left";
    // This removes a link and not its target, so the next case can plant under the same name.
    fs::remove(at);
  }
}

TEST_F(SafeFileTest, TheEndOfAChainOfLinks) {
  const std::string target = path("hall/scores.dat");
  fs::create_directory(path("hall"));
  std::ofstream(target) << "x";
  fs::create_symlink("hall/scores.dat", path("one"));  // relative to the link's folder
  fs::create_symlink(path("one"), path("two"));
  std::string error;
  // two leads to one, and one to hall/scores.dat, which is resolved from the folder of one.
  EXPECT_EQ(end_of_links(path("two"), error), dir_ + "/hall/scores.dat");
  EXPECT_EQ(end_of_links(target, error), target) << "a plain file is its own end";
  // A name that does not exist yet is its own end and not an error.
  EXPECT_EQ(end_of_links(path("absent"), error), path("absent"));
  // The two links point at each other, so following them must give up and return an empty path
  // with the reason in error.
  fs::create_symlink(path("loop-b"), path("loop-a"));
  fs::create_symlink(path("loop-a"), path("loop-b"));
  EXPECT_EQ(end_of_links(path("loop-a"), error), "");
  EXPECT_NE(error.find("leads too far"), std::string::npos) << error;
}

}  // namespace
