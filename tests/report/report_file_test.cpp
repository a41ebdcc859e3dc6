#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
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
  TReportFile file({one_byte, recorder_.Calls().close, recorder_.Calls().fstat});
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
  TReportFile file(
      {[](int, const void*, std::size_t) -> ssize_t { return 0; }, recorder_.Calls().close, recorder_.Calls().fstat});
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

}  // namespace
