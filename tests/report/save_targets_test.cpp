// The Save command on targets beyond a plain new file: the message it ends
// with, what the folder holds afterwards, and what became of the target.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "engine/calculate_command.h"
#include "engine/errors.h"
#include "report/in_out_error.h"
#include "report/save_command.h"
#include "tests/report/report_test_support.h"
#include "tests/support/given_path.h"
#include "tests/support/recording_window.h"

using namespace zelvanor;

namespace {

TDesignState WorkedState() {
  TDesignState state;
  TRecordingWindow window;
  CalculateCommand(window, state, U',');
  return state;
}

// The message the Save ended with; empty when it succeeded.
std::string Save(const std::string& path) {
  PendingIoError = {};
  TGivenPath chooser(path);
  try {
    SaveCommand(chooser, WorkedState());
  } catch (const EInOutError& e) {
    return e.Message();
  }
  return "";
}

mode_t KindOf(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & S_IFMT;
}

// Users without accounts: the system needs only their numbers.
constexpr uid_t kUser = 60001;
constexpr uid_t kOtherUser = 60002;

struct TSaveTarget {
  TTemporaryDirectory& directory;
  std::string path;  // what the chooser answers
  int reader = -1;   // the read end of a FIFO
  int held = -1;     // a descriptor of the test's own
};

struct TSaveTargetCase {
  const char* name;
  std::function<void(TSaveTarget&)> prepare;  // sets the path
  const char* message;                        // "" for a Save that succeeds
  std::set<std::string> names_after;
  std::function<void(TSaveTarget&)> check;
};

void PrintTo(const TSaveTargetCase& c, std::ostream* os) { *os << c.name; }

class SaveTarget : public testing::TestWithParam<TSaveTargetCase> {};

TEST_P(SaveTarget, EndsAsExpected) {
  const TSaveTargetCase& c = GetParam();
  TTemporaryDirectory directory;
  TSaveTarget target{directory, directory.File("r.txt")};
  if (c.prepare) c.prepare(target);
  if (HasFatalFailure() || IsSkipped()) return;
  const auto started = std::chrono::steady_clock::now();
  EXPECT_EQ(Save(target.path), c.message);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10)) << "the Save waited";
  if (c.check) c.check(target);
  if (target.reader >= 0) ::close(target.reader);
  if (target.held >= 0) ::close(target.held);
  EXPECT_EQ(directory.Names(), c.names_after);
}

const TSaveTargetCase kSaveTargets[] = {
    {"ExistingFileKeepsItsPermissionBits",
     [](TSaveTarget& t) {
       WriteWholeFile(t.path, "old report");
       ASSERT_EQ(::chmod(t.path.c_str(), 0604), 0);
     },
     "",
     {"r.txt"},
     [](TSaveTarget& t) {
       struct stat info {};
       ASSERT_EQ(::stat(t.path.c_str(), &info), 0);
       EXPECT_EQ(info.st_mode & 07777, 0604u);
       EXPECT_EQ(ReadWholeFile(t.path), ReadFixture("worked_report.txt"));
     }},
    {"SymlinkLeadsToItsFile",
     [](TSaveTarget& t) {
       WriteWholeFile(t.directory.File("real.txt"), "old report");
       ASSERT_EQ(::symlink("real.txt", t.path.c_str()), 0);
     },
     "",
     {"r.txt", "real.txt"},
     [](TSaveTarget& t) {
       EXPECT_EQ(KindOf(t.path), S_IFLNK) << "the link stays a link";
       EXPECT_EQ(ReadWholeFile(t.directory.File("real.txt")), ReadFixture("worked_report.txt"));
     }},
    {"DanglingSymlinkCreatesItsFile",
     [](TSaveTarget& t) { ASSERT_EQ(::symlink("new.txt", t.path.c_str()), 0); },
     "",
     {"new.txt", "r.txt"},
     [](TSaveTarget& t) {
       EXPECT_EQ(KindOf(t.path), S_IFLNK);
       EXPECT_EQ(ReadWholeFile(t.directory.File("new.txt")), ReadFixture("worked_report.txt"));
     }},
    // As in /tmp: a sticky folder that everybody may write, owned by root.
    // Another user's link there is not followed, not even by root.
    {"AnotherUsersLinkInASharedFolderIsRefused",
     [](TSaveTarget& t) {
       if (::geteuid() != 0) GTEST_SKIP() << "only root may make a link another user's";
       WriteWholeFile(t.directory.File("real.txt"), "old report");
       ASSERT_EQ(::chmod(t.directory.path().c_str(), 01777), 0);
       ASSERT_EQ(::symlink("real.txt", t.path.c_str()), 0);
       ASSERT_EQ(::lchown(t.path.c_str(), kOtherUser, kOtherUser), 0);
     },
     "File access denied",
     {"r.txt", "real.txt"},
     [](TSaveTarget& t) {
       EXPECT_EQ(KindOf(t.path), S_IFLNK);
       EXPECT_EQ(ReadWholeFile(t.directory.File("real.txt")), "old report");
     }},
    {"UsersFileKeepsItsOwnerGroupAndSetIdBits",
     [](TSaveTarget& t) {
       if (::geteuid() != 0) GTEST_SKIP() << "only root may make a file another user's";
       WriteWholeFile(t.path, "old report");
       ASSERT_EQ(::chown(t.path.c_str(), kUser, kOtherUser), 0);
       ASSERT_EQ(::chmod(t.path.c_str(), 06640), 0);
     },
     "",
     {"r.txt"},
     [](TSaveTarget& t) {
       struct stat info {};
       ASSERT_EQ(::stat(t.path.c_str(), &info), 0);
       EXPECT_EQ(info.st_uid, kUser);
       EXPECT_EQ(info.st_gid, kOtherUser);
       EXPECT_EQ(info.st_mode & 07777, 06640u);
       EXPECT_EQ(ReadWholeFile(t.path), ReadFixture("worked_report.txt"));
     }},
    {"SymlinkLoop",
     [](TSaveTarget& t) {
       ASSERT_EQ(::symlink("loop", t.path.c_str()), 0);
       ASSERT_EQ(::symlink("r.txt", t.directory.File("loop").c_str()), 0);
     },
     "I/O error 40",
     {"loop", "r.txt"},
     nullptr},
    {"NameTooLong",
     [](TSaveTarget& t) { t.path = t.directory.File(std::string(300, 'n') + ".txt"); },
     "Invalid filename",
     {},
     nullptr},
    {"FifoWithoutReader",
     [](TSaveTarget& t) { ASSERT_EQ(::mkfifo(t.path.c_str(), 0644), 0); },
     "I/O error 6",
     {"r.txt"},
     [](TSaveTarget& t) { EXPECT_EQ(KindOf(t.path), S_IFIFO); }},
    {"FifoWithReader",
     [](TSaveTarget& t) {
       ASSERT_EQ(::mkfifo(t.path.c_str(), 0644), 0);
       t.reader = ::open(t.path.c_str(), O_RDONLY | O_NONBLOCK);
       ASSERT_GE(t.reader, 0);
     },
     "",
     {"r.txt"},
     [](TSaveTarget& t) {
       std::string received;
       char buffer[4096];
       for (ssize_t n; (n = ::read(t.reader, buffer, sizeof buffer)) > 0;) {
         received.append(buffer, static_cast<std::size_t>(n));
       }
       EXPECT_EQ(received, ReadFixture("worked_report.txt"));
       EXPECT_EQ(KindOf(t.path), S_IFIFO);
     }},
    // A name of one of the program's own descriptors writes through it: a
    // file it is open on is written at its offset, not replaced.
    {"OwnDescriptorIsWrittenThrough",
     [](TSaveTarget& t) {
       t.held = ::open(t.directory.File("held.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
       ASSERT_GE(t.held, 0);
       ASSERT_EQ(::write(t.held, "head\n", 5), 5);
       t.path = "/dev/fd/" + std::to_string(t.held);
     },
     "",
     {"held.txt"},
     [](TSaveTarget& t) {
       struct stat by_descriptor {};
       struct stat by_name {};
       ASSERT_EQ(::fstat(t.held, &by_descriptor), 0);
       ASSERT_EQ(::stat(t.directory.File("held.txt").c_str(), &by_name), 0);
       EXPECT_EQ(by_descriptor.st_ino, by_name.st_ino) << "the file was not replaced";
       EXPECT_EQ(ReadWholeFile(t.directory.File("held.txt")), "head\n" + ReadFixture("worked_report.txt"));
     }},
};

INSTANTIATE_TEST_SUITE_P(Targets, SaveTarget, testing::ValuesIn(kSaveTargets),
                         [](const testing::TestParamInfo<TSaveTargetCase>& info) {
                           return std::string(info.param.name);
                         });

// A read-only report is refused when it is opened, as writing it in place
// would be, and stays as it was. Root may write any file, so the Save runs
// in a child process as an ordinary user then.
TEST(SaveTargetReadOnly, IsRefusedAtTheOpen) {
  TTemporaryDirectory directory;
  const std::string path = directory.File("r.txt");
  WriteWholeFile(path, "old report");
  ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
  ASSERT_EQ(::chmod(directory.path().c_str(), 0755), 0);
  int message_pipe[2];
  ASSERT_EQ(::pipe(message_pipe), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    ::close(message_pipe[0]);
    constexpr uid_t kNobody = 65534;
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(2);
    const std::string message = Save(path);
    const bool sent = ::write(message_pipe[1], message.data(), message.size()) == static_cast<ssize_t>(message.size());
    ::_exit(sent ? 0 : 1);
  }
  ::close(message_pipe[1]);
  std::string message;
  char buffer[256];
  for (ssize_t n; (n = ::read(message_pipe[0], buffer, sizeof buffer)) > 0;)
    message.append(buffer, static_cast<std::size_t>(n));
  ::close(message_pipe[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child could not run the Save";
  EXPECT_EQ(message, "File access denied");
  EXPECT_EQ(ReadWholeFile(path), "old report");
  EXPECT_EQ(directory.Names(), std::set<std::string>{"r.txt"});
}

}  // namespace
