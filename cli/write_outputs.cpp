#include "cli/write_outputs.h"

#include <cstdio>

#include "cli/exit_codes.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "output/output_target.h"
#include "report/save_command.h"

namespace zelvanor {

namespace {

// The save dialog's answer, given on the command line.
class TGivenPath : public TFileChooser {
 public:
  explicit TGivenPath(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> Execute() override { return path_ == "-" ? kStandardOutput : path_; }

 private:
  std::string path_;
};

}  // namespace

void PrintFailure(const std::string& text) { std::fprintf(stderr, "zelvanor-cli: %s\n", text.c_str()); }

bool WriteStandardOutput(std::string_view text) {
  const int error = WriteWholeOutput(kStandardOutput, text);
  if (error == 0) return true;
  PrintFailure("cannot write standard output: " + OutputFailureReason(kStandardOutput, error));
  return false;
}

int SaveReport(const std::string& path, const TDesignState& state) {
  try {
    TGivenPath chooser(path);
    SaveCommand(chooser, state);
  } catch (const Exception& failure) {
    std::fprintf(stderr, "%s\n", ErrorBoxText(failure.Message()).c_str());
    return kExitFileError;
  }
  return kExitSuccess;
}

}  // namespace zelvanor
