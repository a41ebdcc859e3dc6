// zelvanor-cli's outputs when writing fails or the target is not an
// ordinary file: the exit status and message, what is left in the folder,
// and that nothing beside it changed.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/whole_file.h"

extern char** environ;

using namespace zelvanor;

namespace {

constexpr int kExitFileError = 3;
constexpr int kExitUsage = 64;

std::set<std::string> Listing(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename().string());
  return names;
}

// A folder for the targets inside a folder of its own, with a neighbour file
// that no run may touch.
class Scratch {
 public:
  Scratch() {
    std::filesystem::create_directory(folder_);
    WriteWholeFile(outer_ + "/neighbour.txt", kNeighbour);
  }

  const std::string& Folder() const { return folder_; }
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  // Another user may reach the folder, and do in it what `mode` allows.
  void LetOthersIn(mode_t mode) const {
    if (chmod(outer_.c_str(), 0755) != 0 || chmod(folder_.c_str(), mode) != 0) {
      throw std::runtime_error("chmod failed");
    }
  }
  std::set<std::string> Names() const { return Listing(folder_); }
  void ExpectNothingOutsideChanged() const {
    EXPECT_EQ(Listing(outer_), (std::set<std::string>{"neighbour.txt", "scratch"}));
    EXPECT_EQ(ReadWholeFile(outer_ + "/neighbour.txt"), kNeighbour);
  }

 private:
  static constexpr const char* kNeighbour = "left alone\n";
  TTemporaryDirectory temporary_;
  std::string outer_ = temporary_.path().string();
  std::string folder_ = outer_ + "/scratch";
};

TProcessResult Cli(const std::vector<std::string>& arguments, const TChildSetup& setup) {
  return RunProcess(ZELVANOR_CLI, arguments, setup);
}

// Users without accounts: the system needs only their numbers.
constexpr uid_t kUser = 60001;
constexpr uid_t kOtherUser = 60002;

// The driver run as `user` with its group of the same number and no other,
// as a login of that user would; the test's runtime folder is not its.
TProcessResult CliAs(std::optional<uid_t> user, const std::vector<std::string>& arguments, TChildSetup setup) {
  if (!user) return Cli(arguments, setup);
  const std::string id = std::to_string(*user);
  std::vector<std::string> command = {"--reuid=" + id, "--regid=" + id, "--clear-groups", ZELVANOR_CLI};
  command.insert(command.end(), arguments.begin(), arguments.end());
  setup.unset_environment.push_back("XDG_RUNTIME_DIR");
  return RunProcess("/usr/bin/setpriv", command, setup);
}

// The error number of opening `path` as `user` (0 when it opens), or of
// its run: what the kernel itself decides.
int OpenErrorAs(uid_t user, const std::string& path, bool run = false) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0) _exit(255);
    if (run) _exit(access(path.c_str(), X_OK) == 0 ? 0 : errno);
    const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    _exit(handle >= 0 ? 0 : errno);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 255;
}

// Why the driver cannot run as another user here; none when it can.
std::optional<std::string> CannotRunAsAnotherUser() {
  if (geteuid() != 0) return "the driver runs as another user, which needs root";
  if (OpenErrorAs(kUser, ZELVANOR_CLI, true) != 0) {
    return std::string("user ") + std::to_string(kUser) + " may not run " + ZELVANOR_CLI +
           ": its folders are closed to other users";
  }
  return std::nullopt;
}

struct stat StatOf(const std::string& path) {
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) throw std::runtime_error("cannot stat " + path);
  return info;
}

std::vector<std::string> WithTarget(std::vector<std::string> arguments, const std::string& target) {
  for (std::string& a : arguments) {
    if (a == "@") a = target;
  }
  return arguments;
}

// --- A real write failure ---------------------------------------------------

// Every output is larger than this; the child may write no more of a file.
constexpr rlim_t kFileSizeLimit = 256;

struct TWriteFailureCase {
  const char* name;
  std::vector<std::string> arguments;  // "@" is the target
  const char* target;                  // in the scratch folder; null: standard output
  bool existing;                       // a good output is there before
  const char* message;                 // standard error holds it
  bool names_target;                   // and the target's path
};

void PrintTo(const TWriteFailureCase& c, std::ostream* os) { *os << c.name; }

class WriteFailure : public testing::TestWithParam<TWriteFailureCase> {};

TEST_P(WriteFailure, ExitsWith3AndLeavesTheTargetAsItWas) {
  const TWriteFailureCase& c = GetParam();
  const Scratch scratch;
  TChildSetup setup;
  setup.working_directory = scratch.Folder();
  std::string target;
  if (c.target != nullptr) {
    target = scratch.Path(c.target);
  } else {
    setup.standard_output = TChildSetup::Output::kFile;
    setup.output_file = scratch.Path("stdout.txt");
  }
  const std::vector<std::string> arguments = WithTarget(c.arguments, target);
  std::string good;
  if (c.existing) {
    const TProcessResult first = Cli(arguments, {});
    ASSERT_EQ(first.exit_code, 0) << first.err;
    good = ReadWholeFile(target);
    ASSERT_GT(good.size(), kFileSizeLimit);
  }

  setup.file_size_limit = kFileSizeLimit;
  const TProcessResult run = Cli(arguments, setup);
  EXPECT_EQ(run.exit_code, kExitFileError) << run.err;
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  if (c.names_target) {
    EXPECT_NE(run.err.find(target), std::string::npos) << run.err;
  }

  if (c.target == nullptr) {
    // Standard output is written where it goes, as far as it could be.
    EXPECT_EQ(scratch.Names(), std::set<std::string>{"stdout.txt"});
  } else if (c.existing) {
    EXPECT_EQ(scratch.Names(), std::set<std::string>{c.target}) << "no temporary file is left";
    EXPECT_EQ(ReadWholeFile(target), good) << "the earlier output is untouched";
  } else {
    EXPECT_EQ(scratch.Names(), std::set<std::string>{}) << "no partial or temporary file is left";
  }
  scratch.ExpectNothingOutsideChanged();
}

const TWriteFailureCase kWriteFailures[] = {
    {"PdfNew", {"--separator", ",", "--pdf", "@"}, "chamber.pdf", false, "File too large", true},
    {"PdfOverAnEarlierOne", {"--separator", ",", "--pdf", "@"}, "chamber.pdf", true, "File too large", true},
    {"SvgNew", {"--separator", ",", "--svg", "@"}, "patterns.svg", false, "File too large", true},
    {"SvgOverAnEarlierOne", {"--separator", ",", "--svg", "@"}, "patterns.svg", true, "File too large", true},
    {"DxfNew", {"--separator", ",", "--dxf", "@"}, "patterns.dxf", false, "File too large", true},
    {"DxfOverAnEarlierOne", {"--separator", ",", "--dxf", "@"}, "patterns.dxf", true, "File too large", true},
    {"ReportNew", {"--separator", ",", "--report", "@"}, "saved.txt", false, "File too large", true},
    {"ReportOverAnEarlierOne", {"--separator", ",", "--report", "@"}, "saved.txt", true, "File too large", true},
    {"Results", {"--separator", ","}, nullptr, false, "cannot write standard output: File too large", false},
    {"Json", {"--json"}, nullptr, false, "cannot write standard output: File too large", false},
    {"ReportOnStandardOutput",
     {"--report", "-"},
     nullptr,
     false,
     "cannot write standard output: File too large",
     false},
    {"PdfOnStandardOutput", {"--pdf", "-"}, nullptr, false, "cannot write standard output: File too large", false},
};

INSTANTIATE_TEST_SUITE_P(Writers, WriteFailure, testing::ValuesIn(kWriteFailures),
                         [](const testing::TestParamInfo<TWriteFailureCase>& info) {
                           return std::string(info.param.name);
                         });

// --- Targets that are not ordinary files ------------------------------------

struct THostileRun {
  const Scratch& scratch;
  TChildSetup setup;
  int reader = -1;            // the read end of a FIFO, when a case opens one
  ino_t inode = 0;            // of a file a case looks at again
  std::optional<uid_t> user;  // the driver runs as this user; none: as the test
};

struct THostileCase {
  const char* name;
  std::function<void(THostileRun&)> prepare;
  std::vector<std::string> arguments;  // relative names are in the scratch folder
  int exit_code;
  const char* message;  // standard error holds it; null: standard error is empty
  std::set<std::string> names_after;
  std::function<void(THostileRun&, const TProcessResult&)> check;
};

void PrintTo(const THostileCase& c, std::ostream* os) { *os << c.name; }

const std::vector<std::string> kDefault = {"--separator", ","};

std::vector<std::string> Plus(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

void Symlink(const std::string& target, const std::string& link) {
  if (symlink(target.c_str(), link.c_str()) != 0) throw std::runtime_error("symlink failed");
}

void Fifo(const THostileRun& run, const std::string& name) {
  if (mkfifo(run.scratch.Path(name).c_str(), 0644) != 0) throw std::runtime_error("mkfifo failed");
}

mode_t KindOf(const std::string& path) {
  struct stat info {};
  if (lstat(path.c_str(), &info) != 0) return 0;
  return info.st_mode & S_IFMT;
}

// A report saved by the driver itself.
void SavedReport(const THostileRun& run) {
  ASSERT_EQ(RunProcess(ZELVANOR_CLI, Plus(kDefault, {"--report", run.scratch.Path("r.txt")})).exit_code, 0);
}

constexpr const char* kStrayOutput = "spoiled";

// Earlier outputs of a command, each with bytes of its own, which a failed
// command must leave as they are.
const std::vector<std::string> kEarlierOutputs = {"r.txt", "s.svg", "d.dxf"};

void WriteEarlierOutputs(const THostileRun& run) {
  for (const std::string& name : kEarlierOutputs) WriteWholeFile(run.scratch.Path(name), "earlier " + name);
}

void ExpectEarlierOutputsKept(const THostileRun& run, const TProcessResult& = {}) {
  for (const std::string& name : kEarlierOutputs) {
    EXPECT_EQ(ReadWholeFile(run.scratch.Path(name)), "earlier " + name) << name;
  }
}

// The report, a sheet and a DXF, then a fourth output that fails.
const std::vector<std::string> kFourOutputs =
    Plus(kDefault, {"--report", "r.txt", "--svg", "s.svg", "--dxf", "d.dxf", "--mesh"});

class HostileTarget : public testing::TestWithParam<THostileCase> {};

TEST_P(HostileTarget, OutcomeAndNothingElseChanged) {
  const THostileCase& c = GetParam();
  const Scratch scratch;
  THostileRun run{scratch, {}, -1, 0, std::nullopt};
  run.setup.working_directory = scratch.Folder();
  if (c.prepare) c.prepare(run);
  if (HasFatalFailure() || IsSkipped()) return;
  const TProcessResult result = CliAs(run.user, c.arguments, run.setup);
  EXPECT_EQ(result.exit_code, c.exit_code) << result.err;
  if (c.message == nullptr) {
    EXPECT_EQ(result.err, "");
  } else {
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  if (c.check) c.check(run, result);
  if (run.reader >= 0) close(run.reader);
  EXPECT_EQ(scratch.Names(), c.names_after);
  scratch.ExpectNothingOutsideChanged();
}

const THostileCase kHostileTargets[] = {
    {"CharacterDeviceIsWrittenNotReplaced",
     [](THostileRun& run) {
       // A copy of /dev/null, made where the test may make anything.
       if (mknod(run.scratch.Path("null").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
         GTEST_SKIP() << "mknod refused: " << std::strerror(errno);
       }
     },
     Plus(kDefault, {"--pdf", "null"}),
     0,
     nullptr,
     {"null"},
     [](THostileRun& run, const TProcessResult&) {
       struct stat info {};
       ASSERT_EQ(lstat(run.scratch.Path("null").c_str(), &info), 0);
       EXPECT_TRUE(S_ISCHR(info.st_mode));
       EXPECT_EQ(info.st_rdev, makedev(1, 3));
     }},
    {"FifoWithoutReaderFailsAtOnce",
     [](THostileRun& run) { Fifo(run, "fifo"); },
     Plus(kDefault, {"--svg", "fifo"}),
     kExitFileError,
     "cannot write fifo: no process has the FIFO open for reading",
     {"fifo"},
     [](THostileRun& run, const TProcessResult&) { EXPECT_EQ(KindOf(run.scratch.Path("fifo")), S_IFIFO); }},
    {"FifoWithReaderGetsTheDrawing",
     [](THostileRun& run) {
       Fifo(run, "fifo");
       // Opened before the driver runs; the sheet fits the FIFO's buffer.
       run.reader = open(run.scratch.Path("fifo").c_str(), O_RDONLY | O_NONBLOCK);
       ASSERT_GE(run.reader, 0);
     },
     Plus(kDefault, {"--svg", "fifo"}),
     0,
     nullptr,
     {"fifo"},
     [](THostileRun& run, const TProcessResult&) {
       std::string received;
       char buffer[4096];
       for (ssize_t n; (n = read(run.reader, buffer, sizeof buffer)) > 0;)
         received.append(buffer, static_cast<std::size_t>(n));
       EXPECT_EQ(received.rfind("<?xml", 0), 0u);
       EXPECT_NE(received.find("</svg>"), std::string::npos);
       EXPECT_EQ(KindOf(run.scratch.Path("fifo")), S_IFIFO);
     }},
    {"SymlinkLoopIsRefused",
     [](THostileRun& run) {
       Symlink("loop2", run.scratch.Path("loop1"));
       Symlink("loop1", run.scratch.Path("loop2"));
     },
     Plus(kDefault, {"--pdf", "loop1"}),
     kExitFileError,
     "cannot write loop1: Too many levels of symbolic links",
     {"loop1", "loop2"},
     [](THostileRun& run, const TProcessResult&) {
       EXPECT_EQ(KindOf(run.scratch.Path("loop1")), S_IFLNK);
       EXPECT_EQ(KindOf(run.scratch.Path("loop2")), S_IFLNK);
     }},
    {"SymlinkLeadsToItsFile",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("real.svg"), "old");
       Symlink("real.svg", run.scratch.Path("link.svg"));
     },
     Plus(kDefault, {"--svg", "link.svg"}),
     0,
     nullptr,
     {"link.svg", "real.svg"},
     [](THostileRun& run, const TProcessResult&) {
       EXPECT_EQ(KindOf(run.scratch.Path("link.svg")), S_IFLNK);
       EXPECT_EQ(ReadWholeFile(run.scratch.Path("real.svg")).rfind("<?xml", 0), 0u);
     }},
    {"ExistingFileKeepsItsPermissionBits",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("x.svg"), "old");
       ASSERT_EQ(chmod(run.scratch.Path("x.svg").c_str(), 0604), 0);
     },
     Plus(kDefault, {"--svg", "x.svg"}),
     0,
     nullptr,
     {"x.svg"},
     [](THostileRun& run, const TProcessResult&) {
       struct stat info {};
       ASSERT_EQ(stat(run.scratch.Path("x.svg").c_str(), &info), 0);
       EXPECT_EQ(info.st_mode & 07777, 0604u);
       EXPECT_EQ(ReadWholeFile(run.scratch.Path("x.svg")).rfind("<?xml", 0), 0u);
     }},
    {"UsersFileReplacedByRootKeepsOwnerGroupAndSetIdBits",
     [](THostileRun& run) {
       if (geteuid() != 0) GTEST_SKIP() << "only root may make a file another user's";
       const std::string path = run.scratch.Path("x.svg");
       WriteWholeFile(path, "old");
       ASSERT_EQ(chown(path.c_str(), kUser, kOtherUser), 0);
       ASSERT_EQ(chmod(path.c_str(), 06750), 0);
     },
     Plus(kDefault, {"--svg", "x.svg"}),
     0,
     nullptr,
     {"x.svg"},
     [](THostileRun& run, const TProcessResult&) {
       const struct stat info = StatOf(run.scratch.Path("x.svg"));
       EXPECT_EQ(info.st_uid, kUser);
       EXPECT_EQ(info.st_gid, kOtherUser);
       EXPECT_EQ(info.st_mode & 07777, 06750u) << "the set-ID bits outlive the change of owner";
       EXPECT_EQ(ReadWholeFile(run.scratch.Path("x.svg")).rfind("<?xml", 0), 0u);
     }},
    // A user replacing root's file in a folder open to all cannot give the
    // new file to root, and so keeps none of its set-ID bits.
    {"SetIdBitsThatCannotBeKeptAreAWarning",
     [](THostileRun& run) {
       if (const auto reason = CannotRunAsAnotherUser()) GTEST_SKIP() << *reason;
       run.scratch.LetOthersIn(0777);
       WriteWholeFile(run.scratch.Path("x.svg"), "old");
       ASSERT_EQ(chmod(run.scratch.Path("x.svg").c_str(), 06666), 0);
       run.user = kUser;
     },
     Plus(kDefault, {"--svg", "x.svg"}),
     0,
     "zelvanor-cli: warning: the new x.svg is without the set-user-ID and set-group-ID bits of the file it replaces",
     {"x.svg"},
     [](THostileRun& run, const TProcessResult& result) {
       EXPECT_NE(result.err.find("zelvanor-cli: warning: the new x.svg belongs to user 60001, not to user 0"),
                 std::string::npos)
           << result.err;
       const struct stat info = StatOf(run.scratch.Path("x.svg"));
       EXPECT_EQ(info.st_uid, kUser);
       EXPECT_EQ(info.st_mode & 07777, 0666u);
       EXPECT_EQ(ReadWholeFile(run.scratch.Path("x.svg")).rfind("<?xml", 0), 0u);
     }},
    // The sticky bit needs no owner and is kept.
    {"SetUserIdBitOfTheReportThatCannotBeKeptIsAWarning",
     [](THostileRun& run) {
       if (const auto reason = CannotRunAsAnotherUser()) GTEST_SKIP() << *reason;
       run.scratch.LetOthersIn(0777);
       WriteWholeFile(run.scratch.Path("r.txt"), "old");
       ASSERT_EQ(chmod(run.scratch.Path("r.txt").c_str(), 05666), 0);
       run.user = kUser;
     },
     Plus(kDefault, {"--report", "r.txt"}),
     0,
     "zelvanor-cli: warning: the new r.txt is without the set-user-ID bit of the file it replaces",
     {"r.txt"},
     [](THostileRun& run, const TProcessResult& result) {
       EXPECT_EQ(result.out.find("warning"), std::string::npos) << "the results are as they always are";
       EXPECT_EQ(StatOf(run.scratch.Path("r.txt")).st_mode & 07777, 01666u);
       EXPECT_EQ(ReadWholeFile(run.scratch.Path("r.txt")).size(), 967u);
     }},
    {"DirectoryIsRefused",
     [](THostileRun& run) { std::filesystem::create_directory(run.scratch.Path("dir")); },
     Plus(kDefault, {"--pdf", "dir"}),
     kExitFileError,
     "cannot write dir: Is a directory",
     {"dir"},
     [](THostileRun& run, const TProcessResult&) { EXPECT_TRUE(std::filesystem::is_empty(run.scratch.Path("dir"))); }},
    {"SocketIsRefused",
     [](THostileRun& run) {
       const int s = socket(AF_UNIX, SOCK_STREAM, 0);
       sockaddr_un address{};
       address.sun_family = AF_UNIX;
       const std::string path = run.scratch.Path("socket");
       ASSERT_LT(path.size(), sizeof address.sun_path);
       std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
       ASSERT_EQ(bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
       close(s);
     },
     Plus(kDefault, {"--dxf", "socket"}),
     kExitFileError,
     "cannot write socket: it is a socket",
     {"socket"},
     [](THostileRun& run, const TProcessResult&) { EXPECT_EQ(KindOf(run.scratch.Path("socket")), S_IFSOCK); }},
    // All or nothing: the last output's failure leaves the earlier ones as
    // they were, whether they existed or not.
    {"LastOfFourOutputsIsAFolder",
     [](THostileRun& run) {
       WriteEarlierOutputs(run);
       std::filesystem::create_directory(run.scratch.Path("m.stl"));
     },
     Plus(kFourOutputs, {"m.stl"}),
     kExitFileError,
     "cannot write m.stl: Is a directory",
     {"d.dxf", "m.stl", "r.txt", "s.svg"},
     [](THostileRun& run, const TProcessResult&) {
       ExpectEarlierOutputsKept(run, {});
       EXPECT_TRUE(std::filesystem::is_empty(run.scratch.Path("m.stl")));
     }},
    {"LastOfFourOutputsInAMissingFolder",
     nullptr,
     Plus(kFourOutputs, {"no/m.stl"}),
     kExitFileError,
     "cannot write no/m.stl: No such file or directory",
     {},
     nullptr},
    {"LastOfFourOutputsIsAFifoWithoutReader",
     [](THostileRun& run) {
       WriteEarlierOutputs(run);
       Fifo(run, "m.stl");
     },
     Plus(kFourOutputs, {"m.stl"}),
     kExitFileError,
     "cannot write m.stl: no process has the FIFO open for reading",
     {"d.dxf", "m.stl", "r.txt", "s.svg"},
     ExpectEarlierOutputsKept},
    // A device is written before any file is renamed: its failure at the
    // last byte still leaves the files as they were.
    {"FullDeviceBesideTwoFiles",
     WriteEarlierOutputs,
     Plus(kDefault, {"--report", "r.txt", "--svg", "s.svg", "--dxf", "/dev/full"}),
     kExitFileError,
     "cannot write /dev/full: No space left on device",
     {"d.dxf", "r.txt", "s.svg"},
     ExpectEarlierOutputsKept},
    {"PlotKeptWhenTheMapFails",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("p.svg"), "earlier plot");
       std::filesystem::create_directory(run.scratch.Path("m.png"));
     },
     {"--sweep", "dsz=3:4:1", "--sweep", "ksz=6:7:1", "--plot-values", "er", "--plot", "p.svg", "--map", "m.png"},
     kExitFileError,
     "cannot write m.png: Is a directory",
     {"m.png", "p.svg"},
     [](THostileRun& run, const TProcessResult&) {
       EXPECT_EQ(ReadWholeFile(run.scratch.Path("p.svg")), "earlier plot");
     }},
    {"WaveTraceKeptWhenTheDiagramFails",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("w.csv"), "earlier trace");
       std::filesystem::create_directory(run.scratch.Path("d.png"));
     },
     {"--waves", "w.csv", "--wave-diagram", "d.png", "--cell-size", "20", "--wave-cycles", "1"},
     kExitFileError,
     "cannot write d.png: Is a directory",
     {"d.png", "w.csv"},
     [](THostileRun& run, const TProcessResult&) {
       EXPECT_EQ(ReadWholeFile(run.scratch.Path("w.csv")), "earlier trace");
     }},
    // The drawing's refusal comes before the report is written.
    {"RefusedDrawingWritesNoReport",
     nullptr,
     Plus(kDefault, {"--report", "r.txt", "--bend", "2000:30", "--svg", "s.svg"}),
     1,
     "bend 1 (2000 mm, 30\u00B0): lies outside the chamber",
     {},
     nullptr},
    {"RefusedDrawingKeepsAnEarlierReport",
     WriteEarlierOutputs,
     Plus(kDefault, {"--report", "r.txt", "--max-part", "100x100", "--svg", "s.svg"}),
     1,
     "does not fit the largest part of 100.0 x 100.0 mm",
     {"d.dxf", "r.txt", "s.svg"},
     ExpectEarlierOutputsKept},
    // A character device takes every output sent to it.
    {"NullDeviceTwice",
     nullptr,
     Plus(kDefault, {"--svg", "/dev/null", "--dxf", "/dev/null", "--report", "/dev/null"}),
     0,
     nullptr,
     {},
     nullptr},
    // Standard input is read from its file, which no output may replace.
    {"RouteFromStandardInputIsTheFileOfADrawing",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("route.txt"), "200:30\n");
       run.setup.input_file = run.scratch.Path("route.txt");
     },
     Plus(kDefault, {"--route", "-", "--svg", "route.txt"}),
     kExitUsage,
     "--route and --svg name the same file route.txt",
     {"route.txt"},
     [](THostileRun& run, const TProcessResult&) {
       EXPECT_EQ(ReadWholeFile(run.scratch.Path("route.txt")), "200:30\n");
     }},
    {"RouteFromStandardInputOnTheNullDevice",
     [](THostileRun& run) { run.setup.input_file = "/dev/null"; },
     Plus(kDefault, {"--route", "-", "--svg", "/dev/null"}),
     kExitUsage,
     "--route and --svg name the same file /dev/null",
     {},
     nullptr},
    {"RouteFromStandardInputBesideADrawing",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("route.txt"), "200:30\n");
       run.setup.input_file = run.scratch.Path("route.txt");
     },
     Plus(kDefault, {"--route", "-", "--svg", "s.svg"}),
     0,
     nullptr,
     {"route.txt", "s.svg"},
     nullptr},
    // An option given twice keeps neither value: nothing is written.
    {"ReportTwice",
     nullptr,
     Plus(kDefault, {"--report", "a.txt", "--report", "b.txt"}),
     kExitUsage,
     "--report is given twice: a.txt and b.txt",
     {},
     nullptr},
    {"SvgTwice",
     nullptr,
     Plus(kDefault, {"--svg", "a.svg", "--svg", "b.svg"}),
     kExitUsage,
     "--svg is given twice: a.svg and b.svg",
     {},
     nullptr},
    {"SheetTwice",
     nullptr,
     Plus(kDefault, {"--svg", "s.svg", "--sheet", "1", "--sheet", "2"}),
     kExitUsage,
     "--sheet is given twice: 1 and 2",
     {},
     nullptr},
    {"SeparatorTwice",
     nullptr,
     Plus(kDefault, {"--separator", ".", "--report", "r.txt"}),
     kExitUsage,
     "--separator is given twice: , and .",
     {},
     nullptr},
    {"RouteTwice",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("a.txt"), "200:30\n");
       WriteWholeFile(run.scratch.Path("b.txt"), "300:20\n");
     },
     Plus(kDefault, {"--route", "a.txt", "--route", "b.txt", "--svg", "s.svg"}),
     kExitUsage,
     "--route is given twice: a.txt and b.txt",
     {"a.txt", "b.txt"},
     nullptr},
    {"JsonTwice",
     nullptr,
     Plus(kDefault, {"--json", "--report", "r.txt", "--json"}),
     kExitUsage,
     "--json is given twice",
     {},
     nullptr},
    {"BendIsRepeatable",
     nullptr,
     Plus(kDefault, {"--bend", "200:30", "--bend", "500:20:90", "--svg", "s.svg"}),
     0,
     nullptr,
     {"s.svg"},
     nullptr},
    // A decimal separator that also parts an option's values.
    {"ColonSeparatorWithBend",
     nullptr,
     {"--separator", ":", "--bend", "500:5:30", "--svg", "s.svg"},
     kExitUsage,
     "--separator \":\" does not go with --bend, which parts its values by \":\"",
     {},
     nullptr},
    {"ColonSeparatorWithRoute",
     [](THostileRun& run) { WriteWholeFile(run.scratch.Path("route.txt"), "500:5:30\n"); },
     {"--separator", ":", "--route", "route.txt", "--svg", "s.svg"},
     kExitUsage,
     "--separator \":\" does not go with --route, which parts its values by \":\"",
     {"route.txt"},
     nullptr},
    {"ColonSeparatorWithSweep",
     nullptr,
     {"--separator", ":", "--sweep", "ford=6000:7000:500"},
     kExitUsage,
     "--separator \":\" does not go with --sweep, which parts its values by \":\"",
     {},
     nullptr},
    {"TimesSeparatorWithMaxPart",
     nullptr,
     {"--separator", "x", "--max-part", "100x5x2500", "--svg", "s.svg"},
     kExitUsage,
     "--separator \"x\" does not go with --max-part, which parts its values by \"x\" or \"X\"",
     {},
     nullptr},
    {"CapitalTimesSeparatorWithStock",
     nullptr,
     {"--separator", "X", "--stock", "1250X2500", "--svg", "s.svg"},
     kExitUsage,
     "--separator \"X\" does not go with --stock, which parts its values by \"x\" or \"X\"",
     {},
     nullptr},
    {"SameFileTwice",
     nullptr,
     Plus(kDefault, {"--pdf", "x", "--svg", "x"}),
     kExitUsage,
     "--pdf and --svg name the same file",
     {},
     nullptr},
    {"SameFileThroughASymlink",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("x.pdf"), "old");
       Symlink("x.pdf", run.scratch.Path("link"));
     },
     Plus(kDefault, {"--pdf", "x.pdf", "--svg", "link"}),
     kExitUsage,
     "--pdf and --svg name the same file",
     {"link", "x.pdf"},
     [](THostileRun& run, const TProcessResult&) { EXPECT_EQ(ReadWholeFile(run.scratch.Path("x.pdf")), "old"); }},
    {"NewFileThroughASymlink",
     [](THostileRun& run) { Symlink("new.svg", run.scratch.Path("link")); },
     Plus(kDefault, {"--svg", "./new.svg", "--dxf", "link"}),
     kExitUsage,
     "--svg and --dxf name the same file",
     {"link"},
     nullptr},
    {"SameFileThroughAHardLink",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("a.svg"), "old");
       ASSERT_EQ(link(run.scratch.Path("a.svg").c_str(), run.scratch.Path("b.svg").c_str()), 0);
     },
     Plus(kDefault, {"--svg", "a.svg", "--dxf", "b.svg"}),
     kExitUsage,
     "--svg and --dxf name the same file",
     {"a.svg", "b.svg"},
     nullptr},
    {"ReportAndPdfOnOneFile",
     nullptr,
     Plus(kDefault, {"--report", "x", "--pdf", "x"}),
     kExitUsage,
     "--report and --pdf name the same file",
     {},
     nullptr},
    // The window adds the sections it shows, so L has no room of its own.
    {"ReportWithOnlyLMovedByATenth",
     [](THostileRun& run) {
       SavedReport(run);
       std::string report = ReadWholeFile(run.scratch.Path("r.txt"));
       const std::size_t at = report.find("L  =  1365.9 mm");
       ASSERT_NE(at, std::string::npos);
       report.replace(at, 15, "L  =  1366.0 mm");
       WriteWholeFile(run.scratch.Path("r.txt"), report);
     },
     {"--from-report", "r.txt", "--svg", "s.svg"},
     kExitFileError,
     "r.txt: L is 1366.0 in the report, its sections L1 to L5 give 1365.9; nothing is drawn",
     {"r.txt"},
     nullptr},
    {"DrawingOverTheReportItReads",
     SavedReport,
     {"--from-report", "r.txt", "--svg", "r.txt"},
     kExitUsage,
     "--from-report and --svg name the same file",
     {"r.txt"},
     [](THostileRun& run, const TProcessResult&) { EXPECT_EQ(ReadWholeFile(run.scratch.Path("r.txt")).size(), 967u); }},
    {"DrawingOverTheReportThroughASymlink",
     [](THostileRun& run) {
       SavedReport(run);
       Symlink("r.txt", run.scratch.Path("link"));
     },
     {"--from-report", "r.txt", "--pdf", "link"},
     kExitUsage,
     "--from-report and --pdf name the same file",
     {"link", "r.txt"},
     nullptr},
    {"StandardOutputTwice",
     nullptr,
     Plus(kDefault, {"--pdf", "-", "--svg", "-"}),
     kExitUsage,
     "--pdf and --svg both need standard output",
     {},
     nullptr},
    {"JsonAndADrawingOnStandardOutput",
     nullptr,
     Plus(kDefault, {"--json", "--dxf", "-"}),
     kExitUsage,
     "--json and --dxf both need standard output",
     {},
     nullptr},
    {"ResultsIntoTheFileOfADrawing",
     [](THostileRun& run) {
       run.setup.standard_output = TChildSetup::Output::kFile;
       run.setup.output_file = run.scratch.Path("out.svg");
     },
     Plus(kDefault, {"--svg", "out.svg"}),
     kExitUsage,
     "standard output goes to the file that --svg names",
     {"out.svg"},
     nullptr},
    {"NamesThatAreNotUtf8",
     nullptr,
     Plus(kDefault, {"--report", "r\xe9.txt", "--svg", "s\xe9\xff.svg"}),
     0,
     nullptr,
     {"r\xe9.txt", "s\xe9\xff.svg"},
     nullptr},
    {"ReportNamedInBytesThatAreNotUtf8",
     [](THostileRun& run) {
       SavedReport(run);
       std::filesystem::rename(run.scratch.Path("r.txt"), run.scratch.Path("r\xe9.txt"));
     },
     {"--from-report", "r\xe9.txt", "--svg", "s.svg"},
     0,
     nullptr,
     {"r\xe9.txt", "s.svg"},
     nullptr},
    {"FullStandardOutput",
     [](THostileRun& run) {
       run.setup.standard_output = TChildSetup::Output::kFile;
       run.setup.output_file = "/dev/full";
     },
     kDefault,
     kExitFileError,
     "cannot write standard output: No space left on device",
     {},
     nullptr},
    {"FullStandardOutputForJson",
     [](THostileRun& run) {
       run.setup.standard_output = TChildSetup::Output::kFile;
       run.setup.output_file = "/dev/full";
     },
     Plus(kDefault, {"--json"}),
     kExitFileError,
     "cannot write standard output: No space left on device",
     {},
     nullptr},
    {"FullStandardOutputForADrawing",
     [](THostileRun& run) {
       run.setup.standard_output = TChildSetup::Output::kFile;
       run.setup.output_file = "/dev/full";
     },
     Plus(kDefault, {"--svg", "-"}),
     kExitFileError,
     "cannot write standard output: No space left on device",
     {},
     nullptr},
    {"ClosedStandardOutput",
     [](THostileRun& run) { run.setup.standard_output = TChildSetup::Output::kClosed; },
     kDefault,
     kExitFileError,
     "cannot write standard output: Bad file descriptor",
     {},
     nullptr},
    {"ClosedStandardOutputForTheReport",
     [](THostileRun& run) { run.setup.standard_output = TChildSetup::Output::kClosed; },
     Plus(kDefault, {"--report", "-"}),
     kExitFileError,
     "cannot write standard output: Bad file descriptor",
     {},
     nullptr},
    {"DrawingOnStandardOutput",
     nullptr,
     Plus(kDefault, {"--dxf", "-"}),
     0,
     nullptr,
     {},
     [](THostileRun&, const TProcessResult& result) {
       EXPECT_NE(result.out.find("\nSECTION\n"), std::string::npos);
       EXPECT_EQ(result.out.find("D3 :"), std::string::npos) << "the DXF alone, without the results table";
       const std::string end = "\nEOF\n";
       EXPECT_EQ(result.out.substr(result.out.size() - std::min(result.out.size(), end.size())), end);
     }},
    // Standard output redirected into a file is written there, not replaced.
    {"ReportOnStandardOutputIntoAFile",
     [](THostileRun& run) {
       WriteWholeFile(run.scratch.Path("out.txt"), "old");
       struct stat info {};
       ASSERT_EQ(stat(run.scratch.Path("out.txt").c_str(), &info), 0);
       run.inode = info.st_ino;
       run.setup.standard_output = TChildSetup::Output::kFile;
       run.setup.output_file = run.scratch.Path("out.txt");
     },
     Plus(kDefault, {"--report", "-"}),
     0,
     nullptr,
     {"out.txt"},
     [](THostileRun& run, const TProcessResult&) {
       struct stat info {};
       ASSERT_EQ(stat(run.scratch.Path("out.txt").c_str(), &info), 0);
       EXPECT_EQ(info.st_ino, run.inode);
       EXPECT_EQ(info.st_size, 967);
     }},
    {"StandardOutputWithoutReader",
     [](THostileRun& run) { run.setup.standard_output = TChildSetup::Output::kPipeWithoutReader; },
     kDefault,
     kExitFileError,
     "cannot write standard output: Broken pipe",
     {},
     nullptr},
    // The closed descriptor's number is held by a stand-in, so no file that
    // Qt or the driver opens can take it and receive the drawing.
    {"ClosedStandardOutputForADrawing",
     [](THostileRun& run) {
       SavedReport(run);
       run.setup.standard_output = TChildSetup::Output::kClosed;
     },
     {"--from-report", "r.txt", "--svg", "-"},
     kExitFileError,
     "cannot write standard output: Bad file descriptor",
     {"r.txt"},
     nullptr},
};

INSTANTIATE_TEST_SUITE_P(Targets, HostileTarget, testing::ValuesIn(kHostileTargets),
                         [](const testing::TestParamInfo<THostileCase>& info) { return std::string(info.param.name); });

// --- All or nothing under a file size limit ---------------------------------

// The limit lets the report, the sheet and the DXF through but not the
// mesh, which is written last: the first three are ready when the fourth
// fails, and none of them takes its target's place.
TEST(AllOrNothing, FileSizeLimitOnTheLastOfFourOutputs) {
  constexpr rlim_t kLimit = 48 * 1024;
  const Scratch scratch;
  TChildSetup setup;
  setup.working_directory = scratch.Folder();
  const std::vector<std::string> arguments = Plus(kFourOutputs, {"m.stl"});
  const TProcessResult unlimited = Cli(arguments, setup);
  ASSERT_EQ(unlimited.exit_code, 0) << unlimited.err;
  for (const std::string& name : kEarlierOutputs) {
    ASSERT_LT(std::filesystem::file_size(scratch.Path(name)), kLimit) << name;
  }
  ASSERT_GT(std::filesystem::file_size(scratch.Path("m.stl")), kLimit);

  std::filesystem::remove(scratch.Path("m.stl"));
  for (const std::string& name : kEarlierOutputs) WriteWholeFile(scratch.Path(name), "earlier " + name);
  setup.file_size_limit = kLimit;
  const TProcessResult limited = Cli(arguments, setup);
  EXPECT_EQ(limited.exit_code, kExitFileError) << limited.err;
  EXPECT_NE(limited.err.find("cannot write m.stl: File too large"), std::string::npos) << limited.err;
  for (const std::string& name : kEarlierOutputs) {
    EXPECT_EQ(ReadWholeFile(scratch.Path(name)), "earlier " + name) << name;
  }
  EXPECT_EQ(scratch.Names(), (std::set<std::string>{"d.dxf", "r.txt", "s.svg"})) << "no temporary file is left";
  scratch.ExpectNothingOutsideChanged();
}

// --- Links planted in a shared folder ---------------------------------------

// fs.protected_symlinks on while the object lives, and its old value back
// afterwards. The setting is the whole system's, so tests that change it
// take turns through a lock file.
class TProtectedSymlinksOn {
 public:
  TProtectedSymlinksOn() {
    lock_ = open("/tmp/zelvanor-test-protected-symlinks.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lock_ < 0 || flock(lock_, LOCK_EX) != 0) return;
    std::ifstream(kSetting) >> old_;
    std::ofstream set(kSetting);
    set << "1\n";
    set.close();
    on_ = set.good();
  }
  ~TProtectedSymlinksOn() {
    if (on_ && !old_.empty()) std::ofstream(kSetting) << old_ << "\n";
    if (lock_ >= 0) close(lock_);
  }
  TProtectedSymlinksOn(const TProtectedSymlinksOn&) = delete;
  TProtectedSymlinksOn& operator=(const TProtectedSymlinksOn&) = delete;
  bool On() const { return on_; }

 private:
  static constexpr const char* kSetting = "/proc/sys/fs/protected_symlinks";
  int lock_ = -1;
  std::string old_;
  bool on_ = false;
};

struct TSharedLinkCase {
  const char* name;
  std::vector<std::string> arguments;  // "@" is the link
  uid_t link_owner;                    // of "out", which leads to the user's file
  bool through_a_second_link;          // "out" is the user's and leads to "mid", which is link_owner's
  int exit_code;
  const char* refused;  // the link named in the refusal; null: followed
  const char* message;  // standard error also holds it
};

void PrintTo(const TSharedLinkCase& c, std::ostream* os) { *os << c.name; }

class SharedFolderLink : public testing::TestWithParam<TSharedLinkCase> {};

// In a sticky folder that everybody may write, owned by root like /tmp, a
// user's run follows a link only where the kernel's protection would:
// another user cannot send the user's output over the user's own file.
TEST_P(SharedFolderLink, IsFollowedOnlyWhereTheKernelWould) {
  const TSharedLinkCase& c = GetParam();
  if (const auto reason = CannotRunAsAnotherUser()) GTEST_SKIP() << *reason;
  const TProtectedSymlinksOn protection;
  const Scratch scratch;
  scratch.LetOthersIn(01777);
  const std::string precious = scratch.Path("precious.txt");
  WriteWholeFile(precious, "the user's own");
  ASSERT_EQ(chown(precious.c_str(), kUser, kUser), 0);
  const std::string out = scratch.Path("out");
  std::set<std::string> names = {"out", "precious.txt"};
  if (c.through_a_second_link) {
    Symlink("precious.txt", scratch.Path("mid"));
    ASSERT_EQ(lchown(scratch.Path("mid").c_str(), c.link_owner, c.link_owner), 0);
    Symlink("mid", out);
    ASSERT_EQ(lchown(out.c_str(), kUser, kUser), 0);
    names.insert("mid");
  } else {
    Symlink("precious.txt", out);
    ASSERT_EQ(lchown(out.c_str(), c.link_owner, c.link_owner), 0);
  }
  if (protection.On()) {
    EXPECT_EQ(OpenErrorAs(kUser, out), c.refused ? EACCES : 0) << "the kernel decides otherwise";
  }

  TChildSetup setup;
  setup.working_directory = scratch.Folder();
  const TProcessResult run = CliAs(kUser, WithTarget(c.arguments, out), setup);
  EXPECT_EQ(run.exit_code, c.exit_code) << run.err;
  if (c.message) {
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
  if (c.refused) {
    const std::string refusal = "zelvanor-cli: cannot write " + out + ": the symbolic link " + scratch.Path(c.refused) +
                                " is in a sticky folder that everybody may write";
    EXPECT_NE(run.err.find(refusal), std::string::npos) << run.err;
    EXPECT_EQ(ReadWholeFile(precious), "the user's own");
  } else {
    EXPECT_EQ(run.err, "");
    EXPECT_NE(ReadWholeFile(precious), "the user's own");
    EXPECT_EQ(StatOf(precious).st_uid, kUser);
  }
  EXPECT_EQ(KindOf(out), S_IFLNK);
  EXPECT_EQ(scratch.Names(), names) << "no temporary file is left";
  scratch.ExpectNothingOutsideChanged();
}

const TSharedLinkCase kSharedLinks[] = {
    {"AnotherUsersLinkIsRefused", Plus(kDefault, {"--svg", "@"}), kOtherUser, false, kExitFileError, "out", nullptr},
    {"AnotherUsersLinkIsRefusedForTheReport", Plus(kDefault, {"--report", "@"}), kOtherUser, false, kExitFileError,
     "out", nullptr},
    {"AnotherUsersLinkFurtherOnIsRefused", Plus(kDefault, {"--dxf", "@"}), kOtherUser, true, kExitFileError, "mid",
     nullptr},
    {"OwnLinkIsFollowed", Plus(kDefault, {"--svg", "@"}), kUser, false, 0, nullptr, nullptr},
    {"FolderOwnersLinkIsFollowed", Plus(kDefault, {"--report", "@"}), 0, false, 0, nullptr, nullptr},
    {"OwnLinkToTheFolderOwnersLinkIsFollowed", Plus(kDefault, {"--svg", "@"}), 0, true, 0, nullptr, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Links, SharedFolderLink, testing::ValuesIn(kSharedLinks),
                         [](const testing::TestParamInfo<TSharedLinkCase>& info) {
                           return std::string(info.param.name);
                         });

// --- A signal during a write ------------------------------------------------

struct TSignalCase {
  const char* name;
  int signal;
  bool ignored;  // by whoever started the driver, as nohup does with HUP
};

void PrintTo(const TSignalCase& c, std::ostream* os) { *os << c.name; }

class SignalDuringAWrite : public testing::TestWithParam<TSignalCase> {};

bool IsTemporary(const std::string& name) { return name.rfind(".zelvanor-", 0) == 0; }

// The driver writes a mesh over an earlier one. When its temporary file
// appears the driver is stopped; if the file is still there, the signal is
// sent and the driver goes on. A stop that comes after the rename proves
// nothing, so such a run is tried again.
TEST_P(SignalDuringAWrite, RemovesTheTemporaryFileAndEndsAsUsual) {
  const TSignalCase& c = GetParam();
  const Scratch scratch;
  WriteWholeFile(scratch.Path("route.txt"), "150:30\n450:20:90\n700:15\n");
  const std::string mesh = scratch.Path("m.stl");
  const std::string script = std::string(c.ignored ? "trap '' " + std::string(sigabbrev_np(c.signal)) + "; " : "") +
                             "exec \"$0\" \"$@\" >/dev/null 2>&1";
  const std::vector<std::string> arguments = {
      "/bin/sh", "-c", script, ZELVANOR_CLI, "--separator", ",", "--route", scratch.Path("route.txt"), "--mesh", mesh};
  std::vector<char*> argv;
  for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  bool struck = false;
  for (int attempt = 0; attempt < 30 && !struck; ++attempt) {
    WriteWholeFile(mesh, "earlier mesh");
    const int watch = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(inotify_add_watch(watch, scratch.Folder().c_str(), IN_CREATE), 0);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, argv.data(), environ), 0);
    bool done = false;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < deadline) {
      pollfd events{watch, POLLIN, 0};
      if (poll(&events, 1, 10) > 0) {
        alignas(inotify_event) char buffer[4096];
        const ssize_t n = read(watch, buffer, sizeof buffer);
        bool temporary = false;
        for (ssize_t at = 0; at < n;) {
          const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
          if (event->len > 0 && IsTemporary(event->name)) temporary = true;
          at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
        if (temporary && !struck && kill(child, SIGSTOP) == 0) {
          ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
          if (WIFSTOPPED(status)) {
            const std::set<std::string> now = scratch.Names();
            struck = std::any_of(now.begin(), now.end(), IsTemporary);
            if (struck) kill(child, c.signal);
            kill(child, SIGCONT);
          } else {
            done = true;  // it ended before the stop
          }
        }
      }
      if (!done && waitpid(child, &status, WNOHANG) == child) done = true;
    }
    close(watch);
    if (!done) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      FAIL() << "the driver did not end";
    }
    if (!struck) continue;
    if (c.ignored) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
      EXPECT_NE(ReadWholeFile(mesh), "earlier mesh");
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.signal) << "status " << status;
      EXPECT_EQ(ReadWholeFile(mesh), "earlier mesh");
    }
    EXPECT_EQ(scratch.Names(), (std::set<std::string>{"m.stl", "route.txt"})) << "no temporary file is left";
  }
  EXPECT_TRUE(struck) << "no run was caught with its temporary file";
  scratch.ExpectNothingOutsideChanged();
}

const TSignalCase kSignals[] = {
    {"Term", SIGTERM, false},
    {"Int", SIGINT, false},
    {"Hup", SIGHUP, false},
    {"HupIgnoredByTheStarter", SIGHUP, true},
};

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringAWrite, testing::ValuesIn(kSignals),
                         [](const testing::TestParamInfo<TSignalCase>& info) { return std::string(info.param.name); });

// --- Inputs from a FIFO -------------------------------------------------------

struct TFifoInputCase {
  const char* name;
  std::vector<std::string> arguments;  // "@" is the input
  const char* input;
  const char* output;  // in the scratch folder; null: standard output
};

void PrintTo(const TFifoInputCase& c, std::ostream* os) { *os << c.name; }

class FifoInput : public testing::TestWithParam<TFifoInputCase> {};

// An input read from a FIFO whose writer opens it a second late is waited
// for and read whole: the run's output is the one from a file of the same
// bytes, not the one from an empty file.
TEST_P(FifoInput, WaitsForALateWriter) {
  const TFifoInputCase& c = GetParam();
  const Scratch scratch;
  TChildSetup setup;
  setup.working_directory = scratch.Folder();
  const auto outcome = [&](const std::string& input) {
    const TProcessResult run = Cli(WithTarget(c.arguments, input), setup);
    std::string output = run.out;
    if (c.output) {
      output = std::filesystem::exists(scratch.Path(c.output)) ? ReadWholeFile(scratch.Path(c.output)) : "";
      std::filesystem::remove(scratch.Path(c.output));
    }
    return std::make_pair(run.exit_code, output);
  };
  WriteWholeFile(scratch.Path("given.txt"), c.input);
  const auto from_file = outcome("given.txt");
  ASSERT_EQ(from_file.first, 0);
  WriteWholeFile(scratch.Path("empty.txt"), "");
  ASSERT_NE(outcome("empty.txt"), from_file) << "an empty input must be told from the given one";

  const std::string fifo = scratch.Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::thread writer([&fifo, &c] {
    std::this_thread::sleep_for(std::chrono::seconds(1));
    std::ofstream(fifo, std::ios::binary) << c.input;
  });
  const auto started = std::chrono::steady_clock::now();
  const auto from_fifo = outcome("fifo");
  EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(900)) << "the run did not wait";
  // A run that never opened the FIFO leaves the writer waiting for a reader.
  const int release = open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  writer.join();
  if (release >= 0) close(release);
  EXPECT_EQ(from_fifo, from_file);
  EXPECT_EQ(scratch.Names(), (std::set<std::string>{"empty.txt", "fifo", "given.txt"}));
  scratch.ExpectNothingOutsideChanged();
}

const TFifoInputCase kFifoInputs[] = {
    {"RouteDrawsTheBentChamber",
     {"--separator", ",", "--route", "@", "--svg", "out.svg"},
     "200:30\n400:20:90\n",
     "out.svg"},
    {"Batch", {"--batch", "@"}, "ford,szog\n6000,142\n9000,180\n", nullptr},
};

INSTANTIATE_TEST_SUITE_P(Inputs, FifoInput, testing::ValuesIn(kFifoInputs),
                         [](const testing::TestParamInfo<TFifoInputCase>& info) {
                           return std::string(info.param.name);
                         });

// A drawing run says nothing on standard error, also where the environment
// names no runtime folder.
TEST(QuietRun, DrawingWritesNothingToStandardError) {
  const Scratch scratch;
  TChildSetup setup;
  setup.working_directory = scratch.Folder();
  setup.unset_environment = {"XDG_RUNTIME_DIR"};
  const TProcessResult run = Cli(Plus(kDefault, {"--pdf", "c.pdf", "--svg", "p.svg", "--dxf", "p.dxf"}), setup);
  EXPECT_EQ(run.exit_code, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(scratch.Names(), (std::set<std::string>{"c.pdf", "p.dxf", "p.svg"}));
}

}  // namespace
