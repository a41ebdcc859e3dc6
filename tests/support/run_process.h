#pragma once

#include <sys/resource.h>

#include <optional>
#include <string>
#include <vector>

namespace zelvanor {

struct TProcessResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

// Runs a program with arguments and the environment of the tests, collecting
// both output streams; the program gets no standard input.
TProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);

// How a child starts, beyond RunProcess's defaults.
struct TChildSetup {
  std::string working_directory;  // empty: the test's own
  // RLIMIT_FSIZE, with SIGXFSZ ignored: a write beyond it fails with EFBIG,
  // a real write failure that needs no privileges.
  std::optional<rlim_t> file_size_limit;
  // kPipeWithoutReader: a pipe whose read end is closed before the start.
  enum class Output { kCollected, kFile, kClosed, kPipeWithoutReader } standard_output = Output::kCollected;
  std::string output_file;  // with kFile: opened as a shell's > would
  std::string input_file;   // standard input, as a shell's < opens it; empty: /dev/null
  std::vector<std::string> unset_environment;
};

TProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments,
                          const TChildSetup& setup);

}  // namespace zelvanor
