// zelvanor-cli's outputs when writing fails or the target is not an
// ordinary file: the exit status and message, what is left in the folder,
// and that nothing beside it changed.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/run_process.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/whole_file.h"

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
    // The report's message is the window's error box text, EFBIG being 27.
    {"ReportNew", {"--separator", ",", "--report", "@"}, "saved.txt", false, "I/O error 27.", false},
    {"ReportOverAnEarlierOne", {"--separator", ",", "--report", "@"}, "saved.txt", true, "I/O error 27.", false},
    {"Results", {"--separator", ","}, nullptr, false, "cannot write standard output: File too large", false},
    {"Json", {"--json"}, nullptr, false, "cannot write standard output: File too large", false},
    {"ReportOnStandardOutput", {"--report", "-"}, nullptr, false, "I/O error 27.", false},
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
  int reader = -1;  // the read end of a FIFO, when a case opens one
  ino_t inode = 0;  // of a file a case looks at again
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

class HostileTarget : public testing::TestWithParam<THostileCase> {};

TEST_P(HostileTarget, OutcomeAndNothingElseChanged) {
  const THostileCase& c = GetParam();
  const Scratch scratch;
  THostileRun run{scratch, {}};
  run.setup.working_directory = scratch.Folder();
  if (c.prepare) c.prepare(run);
  if (HasFatalFailure() || IsSkipped()) return;
  const TProcessResult result = Cli(c.arguments, run.setup);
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
     "I/O error 9.",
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
