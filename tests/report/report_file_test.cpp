#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "report/in_out_error.h"
#include "report/report_file.h"
#include "tests/report/file_calls_recorder.h"
#include "tests/report/report_test_support.h"

using namespace zelvanor;

namespace {

class ReportFileTest : public testing::Test {
 protected:
  void SetUp() override { PendingIoError = {}; }
  void TearDown() override { PendingIoError = {}; }

  TTemporaryDirectory directory_;
  TFileCallsRecorder recorder_;
};

std::string Bytes(std::size_t count, char first) {
  std::string bytes;
  for (std::size_t i = 0; i < count; ++i) bytes += static_cast<char>(first + i % 26);
  return bytes;
}

TEST_F(ReportFileTest, WritesFullBlocksAndTheRestAtClose) {
  const std::string path = directory_.File("r.txt");
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  ASSERT_EQ(PendingIoError, TPendingIoError{});
  const std::string bytes = Bytes(300, 'a');
  file.WriteBytes(bytes.substr(0, 100));
  EXPECT_TRUE(recorder_.writes.empty()) << "the buffer is not full yet";
  file.WriteBytes(bytes.substr(100));
  EXPECT_EQ(recorder_.writes, (std::vector<std::string>{bytes.substr(0, 128), bytes.substr(128, 128)}));
  file.Close();
  EXPECT_EQ(PendingIoError, TPendingIoError{});
  EXPECT_EQ(recorder_.writes.size(), 3U);
  EXPECT_EQ(recorder_.writes.back(), bytes.substr(256));
  EXPECT_TRUE(IsClosed(file));
  EXPECT_EQ(recorder_.closes, 1);
  EXPECT_EQ(ReadWholeFile(path), bytes);
}

TEST_F(ReportFileTest, ExactlyFullBufferGoesOutAtOnce) {
  TReportFile file(recorder_.Calls());
  file.Reset(directory_.File("r.txt"));
  file.Open();
  file.WriteBytes(Bytes(128, 'a'));
  EXPECT_EQ(recorder_.writes.size(), 1U);
  file.Close();
  EXPECT_EQ(recorder_.writes.size(), 1U) << "nothing is left for the close";
}

TEST_F(ReportFileTest, FailedWriteOutDropsTheRestOfThatCallOnly) {
  const std::string path = directory_.File("r.txt");
  recorder_.failing_write = 1;
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  file.WriteBytes(Bytes(300, 'a'));
  EXPECT_EQ(PendingIoError, (TPendingIoError{ENOSPC, true}));
  EXPECT_EQ(recorder_.writes.size(), 1U) << "the rest of the call is dropped, not buffered";
  file.WriteBytes("xyz");
  file.EndLine();
  file.Close();
  EXPECT_EQ(recorder_.writes, (std::vector<std::string>{Bytes(300, 'a').substr(0, 128), "xyz\r\n"}))
      << "later calls go on";
  // A file with a lost block never takes the target's place.
  EXPECT_TRUE(directory_.Empty());
}

TEST_F(ReportFileTest, LaterFailureReplacesAnEarlierOne) {
  recorder_.failing_write = 1;
  recorder_.close_errno = EIO;
  TReportFile file(recorder_.Calls());
  file.Reset(directory_.File("r.txt"));
  file.Open();
  file.WriteBytes(Bytes(128, 'a'));
  EXPECT_EQ(PendingIoError, (TPendingIoError{ENOSPC, true}));
  file.Close();
  EXPECT_EQ(PendingIoError, (TPendingIoError{EIO, true}));
}

struct LineEndCase {
  const char* name;
  bool character_device;
  std::vector<std::string> writes_before_close;
  friend void PrintTo(const LineEndCase& c, std::ostream* os) { *os << c.name; }
};

class LineEndWriteOut : public ReportFileTest, public testing::WithParamInterface<LineEndCase> {};

TEST_P(LineEndWriteOut, OnlyForCharacterDevices) {
  const LineEndCase& c = GetParam();
  TReportFile file(recorder_.Calls());
  file.Reset(c.character_device ? "/dev/null" : directory_.File("r.txt"));
  file.Open();
  ASSERT_EQ(PendingIoError, TPendingIoError{});
  file.WriteBytes("ab");
  file.EndLine();
  file.WriteBytes("c");
  file.WriteBytes("d");
  file.EndLine();
  EXPECT_EQ(recorder_.writes, c.writes_before_close);
  file.Close();
  EXPECT_EQ(PendingIoError, TPendingIoError{});
}

INSTANTIATE_TEST_SUITE_P(Kinds, LineEndWriteOut,
                         testing::Values(LineEndCase{"character_device", true, {"ab\r\n", "cd\r\n"}},
                                         LineEndCase{"disk_file", false, {}}),
                         [](const testing::TestParamInfo<LineEndCase>& info) { return std::string(info.param.name); });

TEST_F(ReportFileTest, ExistingFileIsReplacedOnlyAtTheClose) {
  const std::string path = directory_.File("r.txt");
  WriteWholeFile(path, std::string(1000, 'x'));
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  file.WriteBytes(Bytes(200, 'a'));
  EXPECT_EQ(ReadWholeFile(path), std::string(1000, 'x')) << "the old report stays until the new one is whole";
  file.WriteBytes("new");
  file.Close();
  EXPECT_EQ(PendingIoError, TPendingIoError{});
  EXPECT_EQ(ReadWholeFile(path), Bytes(200, 'a') + "new");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 1) << "no temporary file";
}

TEST_F(ReportFileTest, CreatesTheFileWithReadWritePermissionsLessUmask) {
  const std::string path = directory_.File("r.txt");
  const mode_t old_umask = ::umask(022);
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  file.Close();
  ::umask(old_umask);
  const auto permissions = std::filesystem::status(path).permissions();
  using std::filesystem::perms;
  EXPECT_EQ(permissions, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read);
}

TEST_F(ReportFileTest, UnknownKindIsClosedAgain) {
  recorder_.fstat_errno = EBADF;
  TReportFile file(recorder_.Calls());
  file.Reset(directory_.File("r.txt"));
  file.Open();
  EXPECT_EQ(PendingIoError, (TPendingIoError{105, false}));
  EXPECT_TRUE(IsClosed(file));
  EXPECT_EQ(recorder_.closes, 1);
}

TEST_F(ReportFileTest, FailedCloseLeavesTheOutputClosed) {
  const std::string path = directory_.File("r.txt");
  recorder_.close_errno = EIO;
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  file.WriteBytes("all of it");
  file.Close();
  EXPECT_EQ(PendingIoError, (TPendingIoError{EIO, true}));
  EXPECT_TRUE(IsClosed(file));
  EXPECT_TRUE(directory_.Empty()) << "a file whose close failed does not take the target's place";
}

TEST_F(ReportFileTest, FailedWriteOutAtCloseReleasesTheHandle) {
  const std::string path = directory_.File("r.txt");
  recorder_.failing_write = 1;
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  file.WriteBytes("lost");
  file.Close();
  EXPECT_EQ(PendingIoError, (TPendingIoError{ENOSPC, true}));
  EXPECT_TRUE(IsClosed(file));
  EXPECT_EQ(recorder_.closes, 1);
  EXPECT_TRUE(directory_.Empty());
}

TEST_F(ReportFileTest, ShortWriteGoesOnWithTheRest) {
  const std::string path = directory_.File("r.txt");
  std::vector<std::size_t> asked;
  const auto one_byte = [&asked](int handle, const void* bytes, std::size_t count) -> ssize_t {
    asked.push_back(count);
    return ::write(handle, bytes, 1);
  };
  TReportFile file({one_byte, recorder_.Calls().close, recorder_.Calls().fstat, recorder_.Calls().fsync});
  file.Reset(path);
  file.Open();
  file.WriteBytes(Bytes(200, 'a'));
  file.Close();
  EXPECT_EQ(PendingIoError, TPendingIoError{});
  ASSERT_EQ(asked.size(), 200U);
  EXPECT_EQ(asked.front(), 128U);
  EXPECT_EQ(asked[127], 1U);
  EXPECT_EQ(asked[128], 72U) << "the rest at the close";
  EXPECT_EQ(ReadWholeFile(path), Bytes(200, 'a'));
}

TEST_F(ReportFileTest, WriteThatTakesNothingIsAFailure) {
  TReportFile file({[](int, const void*, std::size_t) -> ssize_t { return 0; }, recorder_.Calls().close,
                    recorder_.Calls().fstat, recorder_.Calls().fsync});
  file.Reset(directory_.File("r.txt"));
  file.Open();
  file.WriteBytes(Bytes(128, 'a'));
  EXPECT_EQ(PendingIoError, (TPendingIoError{EIO, true}));
  file.Close();
  EXPECT_TRUE(directory_.Empty());
}

TEST_F(ReportFileTest, InterruptedWriteIsRepeated) {
  const std::string path = directory_.File("r.txt");
  recorder_.failing_write = 1;
  recorder_.write_errno = EINTR;
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  file.WriteBytes("whole");
  file.Close();
  EXPECT_EQ(PendingIoError, TPendingIoError{});
  EXPECT_EQ(recorder_.writes, (std::vector<std::string>{"whole", "whole"}));
  EXPECT_EQ(ReadWholeFile(path), "whole");
}

TEST_F(ReportFileTest, PathWithZeroByteIsInvalid) {
  std::string path = directory_.File("r.txt");
  path.insert(path.size() - 4, 1, '\0');
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  EXPECT_EQ(PendingIoError, (TPendingIoError{3, false}));
  EXPECT_TRUE(IsClosed(file));
  EXPECT_TRUE(directory_.Empty()) << "not even the shortened name is created";
}

TEST_F(ReportFileTest, UseWithoutOpenIsAFailure) {
  TReportFile file(recorder_.Calls());
  file.Reset(directory_.File("r.txt"));
  file.WriteBytes("x");
  EXPECT_EQ(PendingIoError, (TPendingIoError{103, false}));
  PendingIoError = {};
  file.Close();
  EXPECT_EQ(PendingIoError, (TPendingIoError{103, false}));
  EXPECT_TRUE(recorder_.writes.empty());
}

TEST_F(ReportFileTest, ResetAbandonsALeftOverFileWithoutWritingItsBuffer) {
  const std::string path = directory_.File("r.txt");
  TReportFile file(recorder_.Calls());
  file.Reset(path);
  file.Open();
  file.WriteBytes("never written");
  file.Reset(directory_.File("other.txt"));
  EXPECT_TRUE(IsClosed(file));
  EXPECT_EQ(recorder_.closes, 1);
  EXPECT_TRUE(recorder_.writes.empty());
  EXPECT_FALSE(std::filesystem::exists(path)) << "the abandoned file never took its name";
  file.Open();
  file.WriteBytes("fresh");
  file.Close();
  EXPECT_EQ(ReadWholeFile(directory_.File("other.txt")), "fresh") << "no bytes carried over";
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 1) << "no temporary file";
}

struct TFlushCase {
  const char* name;
  bool earlier_report;
  int file_errno;
  int folder_errno;
  TPendingIoError error;
  std::vector<char> flushes;  // 'f' the file, 'd' its folder
  bool replaced;              // the new report has the name afterwards
};

void PrintTo(const TFlushCase& c, std::ostream* os) { *os << c.name; }

class FlushFailure : public testing::TestWithParam<TFlushCase> {
 protected:
  void SetUp() override { PendingIoError = {}; }
  void TearDown() override { PendingIoError = {}; }
};

// The file is flushed before the rename and its folder after it; a failed
// flush of the file keeps the earlier report, one of the folder comes after
// the new report took its name and is reported all the same.
TEST_P(FlushFailure, KeepsOrReportsAsTheStepDemands) {
  const TFlushCase& c = GetParam();
  TTemporaryDirectory directory;
  const std::string path = directory.File("r.txt");
  if (c.earlier_report) WriteWholeFile(path, "earlier report");
  TFileCallsRecorder recorder;
  recorder.file_fsync_errno = c.file_errno;
  recorder.folder_fsync_errno = c.folder_errno;
  TReportFile file(recorder.Calls());
  file.Reset(path);
  file.Open();
  file.WriteBytes("new report");
  file.Close();
  EXPECT_EQ(PendingIoError, c.error);
  EXPECT_EQ(recorder.fsyncs, c.flushes);
  EXPECT_TRUE(IsClosed(file));
  EXPECT_EQ(recorder.closes, 1);
  const std::set<std::string> none;
  const std::set<std::string> report{"r.txt"};
  EXPECT_EQ(directory.Names(), c.replaced || c.earlier_report ? report : none) << "no temporary file is left";
  if (c.replaced) {
    EXPECT_EQ(ReadWholeFile(path), "new report");
  } else if (c.earlier_report) {
    EXPECT_EQ(ReadWholeFile(path), "earlier report");
  }
}

const TFlushCase kFlushCases[] = {
    {"BothFlushedOverAReport", true, 0, 0, {}, {'f', 'd'}, true},
    {"BothFlushedForANewFile", false, 0, 0, {}, {'f', 'd'}, true},
    {"FileFlushFailsOverAReport", true, EIO, 0, {EIO, true}, {'f'}, false},
    {"FileFlushFailsForANewFile", false, ENOSPC, 0, {ENOSPC, true}, {'f'}, false},
    {"FolderFlushFailsAfterTheRename", true, 0, EIO, {EIO, true}, {'f', 'd'}, true},
    {"FileFlushIsRepeatedAfterAnInterruption", true, EINTR, 0, {}, {'f', 'f', 'd'}, true},
};

INSTANTIATE_TEST_SUITE_P(Steps, FlushFailure, testing::ValuesIn(kFlushCases),
                         [](const testing::TestParamInfo<TFlushCase>& info) { return std::string(info.param.name); });

// A signal that ends the program in the middle of a report removes the
// temporary file first and ends it with the usual status; the earlier report
// is untouched. The Save runs in a child that signals itself from its
// second write.
class SignalDuringSave : public testing::TestWithParam<int> {};

TEST_P(SignalDuringSave, RemovesTheTemporaryFileAndEndsByTheSignal) {
  const int signal = GetParam();
  struct sigaction current {};
  ASSERT_EQ(::sigaction(signal, nullptr, &current), 0);
  if (current.sa_handler == SIG_IGN) GTEST_SKIP() << "the tests were started with signal " << signal << " ignored";
  TTemporaryDirectory directory;
  const std::string path = directory.File("r.txt");
  WriteWholeFile(path, "earlier report");
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int writes = 0;
    TFileSystemCalls calls = PosixFileSystemCalls();
    const auto write = calls.write;
    calls.write = [&writes, write, signal](int handle, const void* bytes, std::size_t count) {
      if (++writes == 2) ::raise(signal);
      return write(handle, bytes, count);
    };
    TReportFile file(calls);
    file.Reset(path);
    file.Open();
    file.WriteBytes(Bytes(1000, 'a'));
    file.Close();
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended with status " << status;
  EXPECT_EQ(WTERMSIG(status), signal);
  EXPECT_EQ(directory.Names(), std::set<std::string>{"r.txt"}) << "no temporary file is left";
  EXPECT_EQ(ReadWholeFile(path), "earlier report");
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalDuringSave, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

}  // namespace
