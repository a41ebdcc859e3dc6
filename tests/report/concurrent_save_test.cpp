// Two processes saving different reports to one path, over and over, while
// the test reads it: every read finds one whole report, never a mixture.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/calculate_command.h"
#include "report/save_command.h"
#include "tests/report/report_test_support.h"
#include "tests/support/given_path.h"
#include "tests/support/recording_window.h"

using namespace zelvanor;

namespace {

constexpr int kSaves = 200;

TDesignState StateFor(const std::string& ford) {
  TDesignState state;
  TRecordingWindow window;
  window.inputs["ford"] = ford;
  CalculateCommand(window, state, U',');
  return state;
}

std::string SavedOnce(const TTemporaryDirectory& directory, const std::string& name, const TDesignState& state) {
  TGivenPath chooser(directory.File(name));
  SaveCommand(chooser, state);
  return ReadWholeFile(directory.File(name));
}

pid_t StartSaving(const std::string& path, const TDesignState& state) {
  const pid_t child = ::fork();
  if (child != 0) return child;
  try {
    TGivenPath chooser(path);
    for (int i = 0; i < kSaves; ++i) SaveCommand(chooser, state);
  } catch (...) {
    ::_exit(1);
  }
  ::_exit(0);
}

TEST(ConcurrentSaves, FileIsAlwaysOneWholeReport) {
  TTemporaryDirectory directory;
  const TDesignState slow = StateFor("6000");
  const TDesignState fast = StateFor("12000");
  const std::string slow_report = SavedOnce(directory, "slow.txt", slow);
  const std::string fast_report = SavedOnce(directory, "fast.txt", fast);
  ASSERT_NE(slow_report, fast_report);
  ASSERT_EQ(slow_report.size(), fast_report.size()) << "a mixture of two reports of one length is the hard case";

  const std::string path = directory.File("r.txt");
  const pid_t writers[] = {StartSaving(path, slow), StartSaving(path, fast)};
  ASSERT_GT(writers[0], 0);
  ASSERT_GT(writers[1], 0);
  std::map<std::string, int> seen;
  int mixed = 0;
  int running = 2;
  std::set<pid_t> finished;
  while (running > 0) {
    if (std::filesystem::exists(path)) {
      std::string bytes;
      try {
        bytes = ReadWholeFile(path);
      } catch (const std::runtime_error&) {
        continue;  // renamed away between the look and the open
      }
      if (bytes == slow_report) {
        ++seen["slow"];
      } else if (bytes == fast_report) {
        ++seen["fast"];
      } else {
        ++mixed;
      }
    }
    for (const pid_t writer : writers) {
      int status = 0;
      if (finished.count(writer) == 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
        finished.insert(writer);
        --running;
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
      }
    }
  }
  EXPECT_EQ(mixed, 0);
  const std::string last = ReadWholeFile(path);
  EXPECT_TRUE(last == slow_report || last == fast_report);
  EXPECT_EQ(directory.Names(), (std::set<std::string>{"fast.txt", "r.txt", "slow.txt"})) << "no temporary file is left";
  EXPECT_GT(seen["slow"] + seen["fast"], 0) << "the file was read while it was written";
}

}  // namespace
