#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <cfenv>
#include <exception>
#include <filesystem>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/calculate_command.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "report/in_out_error.h"
#include "report/save_command.h"
#include "tests/report/file_calls_recorder.h"
#include "tests/report/report_test_support.h"
#include "tests/support/recording_window.h"

using namespace zelvanor;

namespace {

class TScriptedChooser : public TFileChooser {
 public:
  explicit TScriptedChooser(std::function<std::optional<std::string>()> answer) : answer_(std::move(answer)) {}
  std::optional<std::string> Execute() override {
    ++calls;
    return answer_();
  }
  int calls = 0;

 private:
  std::function<std::optional<std::string>()> answer_;
};

TScriptedChooser Answering(std::optional<std::string> path) {
  return TScriptedChooser([path] { return path; });
}

// The design state after one Calculate from a fresh start, with the window's
// default texts except where `texts` says otherwise.
TDesignState CalculatedState(const std::map<std::string, std::string>& texts = {}) {
  TDesignState state;
  TRecordingWindow window;
  for (const auto& [field, text] : texts) window.inputs[field] = text;
  CalculateCommand(window, state, U',');
  return state;
}

class SaveCommandTest : public testing::Test {
 protected:
  void SetUp() override { PendingIoError = {}; }
  void TearDown() override { PendingIoError = {}; }

  // Runs the command and returns the message it failed with; empty when it
  // did not fail.
  std::string SaveFailure(TFileChooser& chooser, const TDesignState& state, TReportFile& output) {
    try {
      SaveCommand(chooser, state, output);
    } catch (const EInOutError& e) {
      failure_code_ = e.ErrorCode();
      return e.Message();
    }
    return "";
  }

  TTemporaryDirectory directory_;
  TFileCallsRecorder recorder_;
  int failure_code_ = 0;
};

TEST_F(SaveCommandTest, WorkedDesignThroughTheProgramsOutput) {
  const std::string path = directory_.File("rezonator.txt");
  TScriptedChooser chooser = Answering(path);
  SaveCommand(chooser, CalculatedState());
  EXPECT_EQ(chooser.calls, 1);
  EXPECT_EQ(ReadWholeFile(path), ReadFixture("worked_report.txt"));
}

TEST_F(SaveCommandTest, WorkedDesignGoesOutInSevenBlocksAndTheRestAtClose) {
  const std::string path = directory_.File("rezonator.txt");
  TScriptedChooser chooser = Answering(path);
  TReportFile output(recorder_.Calls());
  SaveCommand(chooser, CalculatedState(), output);
  ASSERT_EQ(recorder_.writes.size(), 8U);
  for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(recorder_.writes[i].size(), 128U) << i;
  EXPECT_EQ(recorder_.writes[7].size(), 71U);
  EXPECT_TRUE(IsClosed(output));
  EXPECT_EQ(ReadWholeFile(path), ReadFixture("worked_report.txt"));
}

TEST_F(SaveCommandTest, BeforeAnyCalculateAllZero) {
  const std::string path = directory_.File("zero.txt");
  TScriptedChooser chooser = Answering(path);
  SaveCommand(chooser, TDesignState{});
  EXPECT_EQ(ReadWholeFile(path), ReadFixture("all_zero_report.txt"));
}

TEST_F(SaveCommandTest, PartialStateAfterAFaultInTheKonfuzorLength) {
  TDesignState state;
  TRecordingWindow window;
  window.inputs["ksz"] = "0";
  EXPECT_THROW(CalculateCommand(window, state, U','), EZeroDivide);
  const std::string path = directory_.File("fault.txt");
  TScriptedChooser chooser = Answering(path);
  SaveCommand(chooser, state);
  EXPECT_EQ(ReadWholeFile(path), ReadFixture("konfuzor_fault_report.txt"));
}

TEST_F(SaveCommandTest, ReplacesALongerFileWithoutAQuestion) {
  const std::string path = directory_.File("old.txt");
  WriteWholeFile(path, std::string(5000, 'x'));
  TScriptedChooser chooser = Answering(path);
  SaveCommand(chooser, CalculatedState());
  EXPECT_EQ(ReadWholeFile(path), ReadFixture("worked_report.txt"));
}

TEST_F(SaveCommandTest, CancelWritesNothing) {
  const std::string existing = directory_.File("existing.txt");
  WriteWholeFile(existing, "kept");
  TScriptedChooser chooser = Answering(std::nullopt);
  TReportFile output(recorder_.Calls());
  EXPECT_EQ(SaveFailure(chooser, CalculatedState(), output), "");
  EXPECT_EQ(chooser.calls, 1);
  EXPECT_TRUE(recorder_.writes.empty());
  EXPECT_EQ(recorder_.closes, 0);
  EXPECT_EQ(ReadWholeFile(existing), "kept");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 1);
}

TEST_F(SaveCommandTest, MissingFolderCreatesNothing) {
  TScriptedChooser chooser = Answering(directory_.File("missing") + "/r.txt");
  TReportFile output(recorder_.Calls());
  const std::string message = SaveFailure(chooser, CalculatedState(), output);
  EXPECT_EQ(message, "Invalid filename");
  EXPECT_EQ(failure_code_, 3);
  EXPECT_EQ(ErrorBoxText(message), "Invalid filename.");
  EXPECT_TRUE(directory_.Empty());
  EXPECT_TRUE(IsClosed(output));
  EXPECT_EQ(PendingIoError, TPendingIoError{});
}

TEST_F(SaveCommandTest, DirectoryAsThePathIsRefused) {
  const std::string folder = directory_.File("folder");
  std::filesystem::create_directory(folder);
  TScriptedChooser chooser = Answering(folder);
  TReportFile output(recorder_.Calls());
  const std::string message = SaveFailure(chooser, CalculatedState(), output);
  EXPECT_EQ(message, "File access denied");
  EXPECT_EQ(failure_code_, 5);
  EXPECT_EQ(ErrorBoxText(message), "File access denied.");
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_TRUE(recorder_.writes.empty());
}

TEST_F(SaveCommandTest, FullDeviceFailsAtTheFirstLine) {
  TScriptedChooser chooser = Answering("/dev/full");
  TReportFile output(recorder_.Calls());
  const std::string message = SaveFailure(chooser, CalculatedState(), output);
  EXPECT_EQ(message, "I/O error 28");
  EXPECT_EQ(failure_code_, ENOSPC);
  EXPECT_EQ(ErrorBoxText(message), "I/O error 28.");
  // A character device gets each line at its end: the first line's write
  // fails and no later line is written.
  EXPECT_EQ(recorder_.writes, std::vector<std::string>{" \r\n"});
  EXPECT_TRUE(IsClosed(output));
}

TEST_F(SaveCommandTest, TooManyOpenFiles) {
  const std::string path = directory_.File("r.txt");
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
  // The chooser lowers the limit to the lowest free descriptor number, so
  // the open right after it fails.
  TScriptedChooser chooser([&]() -> std::optional<std::string> {
    const int lowest_free = ::dup(0);
    if (lowest_free < 0) throw std::runtime_error("dup failed");
    ::close(lowest_free);
    rlimit lowered = saved;
    lowered.rlim_cur = static_cast<rlim_t>(lowest_free);
    if (::setrlimit(RLIMIT_NOFILE, &lowered) != 0) throw std::runtime_error("setrlimit failed");
    return path;
  });
  TReportFile output(recorder_.Calls());
  const TDesignState state;
  // The sanitizers' type checks need a descriptor the first time they meet
  // a class; one failed Save beforehand lets them meet every class the
  // command uses while nothing is limited.
  TScriptedChooser missing_folder = Answering(directory_.File("missing") + "/r.txt");
  EXPECT_THROW(SaveCommand(missing_folder, state, output), EInOutError);
  std::exception_ptr failure;
  try {
    SaveCommand(chooser, state, output);
  } catch (...) {
    failure = std::current_exception();
  }
  ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
  ASSERT_TRUE(failure);
  try {
    std::rethrow_exception(failure);
  } catch (const EInOutError& e) {
    EXPECT_EQ(e.Message(), "Too many open files");
    EXPECT_EQ(e.ErrorCode(), 4);
  }
  EXPECT_TRUE(directory_.Empty());
}

// A write-out that fails after some good blocks, over no file or over an
// earlier report: the command ends at the line of the failed block, and the
// target is as it was, with no file of the failed Save left beside it.
struct TFailingBlockCase {
  int good_blocks;
  bool earlier_report;
};

class FailingBlock : public SaveCommandTest, public testing::WithParamInterface<TFailingBlockCase> {};

TEST_P(FailingBlock, TargetStaysAsItWas) {
  const int good_blocks = GetParam().good_blocks;
  const std::string path = directory_.File("full.txt");
  const std::string earlier = ReadFixture("all_zero_report.txt");
  if (GetParam().earlier_report) WriteWholeFile(path, earlier);
  recorder_.failing_write = good_blocks + 1;
  TScriptedChooser chooser = Answering(path);
  TReportFile output(recorder_.Calls());
  const std::string message = SaveFailure(chooser, CalculatedState(), output);
  EXPECT_EQ(message, "I/O error 28");
  EXPECT_EQ(ErrorBoxText(message), "I/O error 28.");
  EXPECT_EQ(recorder_.writes.size(), static_cast<std::size_t>(good_blocks + 1)) << "the command went on";
  if (GetParam().earlier_report) {
    EXPECT_EQ(ReadWholeFile(path), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(directory_.path()), {}), 1);
  } else {
    EXPECT_TRUE(directory_.Empty());
  }
  EXPECT_TRUE(IsClosed(output));
  EXPECT_EQ(recorder_.closes, 1);

  // The next Save starts afresh.
  TFileCallsRecorder working;
  TReportFile next(working.Calls());
  SaveCommand(chooser, CalculatedState(), next);
  EXPECT_EQ(ReadWholeFile(path), ReadFixture("worked_report.txt"));
}

// 0 to 6 good blocks fail during the lines; with 7 the last block, written
// at the close, fails.
INSTANTIATE_TEST_SUITE_P(GoodBlocks, FailingBlock,
                         testing::Values(TFailingBlockCase{0, false}, TFailingBlockCase{1, false},
                                         TFailingBlockCase{3, false}, TFailingBlockCase{6, false},
                                         TFailingBlockCase{7, false}, TFailingBlockCase{0, true},
                                         TFailingBlockCase{3, true}, TFailingBlockCase{7, true}),
                         [](const testing::TestParamInfo<TFailingBlockCase>& info) {
                           return std::to_string(info.param.good_blocks) +
                                  (info.param.earlier_report ? "_over_a_report" : "_new_file");
                         });

TEST_F(SaveCommandTest, FailedCloseAfterAGoodWriteOut) {
  const std::string path = directory_.File("r.txt");
  recorder_.close_errno = EIO;
  TScriptedChooser chooser = Answering(path);
  TReportFile output(recorder_.Calls());
  const std::string message = SaveFailure(chooser, CalculatedState(), output);
  EXPECT_EQ(message, "I/O error 5") << "the system's EIO, not the access-denied code";
  EXPECT_EQ(failure_code_, EIO);
  EXPECT_TRUE(IsClosed(output));
  EXPECT_EQ(recorder_.closes, 1);
  EXPECT_TRUE(directory_.Empty()) << "a report whose close failed does not take the target's place";
}

TEST_F(SaveCommandTest, SecondSaveToTheSamePathReplacesTheFirst) {
  const std::string path = directory_.File("r.txt");
  TScriptedChooser chooser = Answering(path);
  SaveCommand(chooser, TDesignState{});
  SaveCommand(chooser, CalculatedState());
  EXPECT_EQ(chooser.calls, 2);
  EXPECT_EQ(ReadWholeFile(path), ReadFixture("worked_report.txt"));
}

// The floating-point environment the computations rely on survives the
// chooser, whatever the chooser does to it and however it ends.
#if defined(__x86_64__) || defined(__i386__)
unsigned short X87ControlWord() {
  unsigned short word = 0;
  __asm__ volatile("fnstcw %0" : "=m"(word));
  return word;
}

void SetX87ControlWord(unsigned short word) { __asm__ volatile("fldcw %0" : : "m"(word)); }
#endif

// Rounds upwards, leaves an overflow flag pending, unmasks the division by
// zero and, on x87, cuts the precision to 53 bits, as a careless dialog
// might.
void DisturbTheEnvironment() {
  std::fesetround(FE_UPWARD);
  std::feraiseexcept(FE_OVERFLOW);
#if defined(__x86_64__) || defined(__i386__)
  SetX87ControlWord(static_cast<unsigned short>((X87ControlWord() & ~0x300U) | 0x200U));
#endif
  feenableexcept(FE_DIVBYZERO);
}

enum class ChooserEnd { kPath, kCancel, kThrow };

class FloatingPointEnvironment : public SaveCommandTest, public testing::WithParamInterface<ChooserEnd> {
 protected:
  void SetUp() override {
    SaveCommandTest::SetUp();
    std::fegetenv(&original_);
  }
  void TearDown() override {
    std::fesetenv(&original_);
    SaveCommandTest::TearDown();
  }

  std::fenv_t original_;
};

TEST_P(FloatingPointEnvironment, IsRestoredWithoutPendingFlags) {
  const ChooserEnd end = GetParam();
  const std::string path = directory_.File("r.txt");
  TScriptedChooser chooser([&]() -> std::optional<std::string> {
    DisturbTheEnvironment();
    if (end == ChooserEnd::kThrow) throw std::runtime_error("dialog failed");
    if (end == ChooserEnd::kCancel) return std::nullopt;
    return path;
  });
  const TDesignState state;
  // A mode other than the default shows that the saved one comes back.
  std::fesetround(FE_TOWARDZERO);
  std::feraiseexcept(FE_INEXACT);
#if defined(__x86_64__) || defined(__i386__)
  const unsigned short control_word = X87ControlWord();
#endif
  if (end == ChooserEnd::kThrow) {
    EXPECT_THROW(SaveCommand(chooser, state), std::runtime_error);
  } else {
    SaveCommand(chooser, state);
  }
  const int rounding = std::fegetround();
  const int flags = std::fetestexcept(FE_ALL_EXCEPT);
  const int unmasked = fegetexcept();
#if defined(__x86_64__) || defined(__i386__)
  EXPECT_EQ(X87ControlWord(), control_word);
#endif
  EXPECT_EQ(rounding, FE_TOWARDZERO);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(unmasked, 0);
  EXPECT_EQ(chooser.calls, 1);
}

INSTANTIATE_TEST_SUITE_P(ChooserEnds, FloatingPointEnvironment,
                         testing::Values(ChooserEnd::kPath, ChooserEnd::kCancel, ChooserEnd::kThrow),
                         [](const testing::TestParamInfo<ChooserEnd>& info) {
                           switch (info.param) {
                             case ChooserEnd::kPath:
                               return std::string("path");
                             case ChooserEnd::kCancel:
                               return std::string("cancel");
                             case ChooserEnd::kThrow:
                               return std::string("throws");
                           }
                           return std::string("unknown");
                         });

}  // namespace
