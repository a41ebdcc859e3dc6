#include "cli/write_outputs.h"

#include <cstdio>

#include "cli/exit_codes.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "output/output_target.h"
#include "report/write_report.h"

namespace zelvanor {

namespace {

// The report's lines in memory, with the line ends the report file gives
// them.
class TReportBytes : public TReportOutput {
 public:
  void WriteBytes(std::string_view bytes) override { bytes_ += bytes; }
  void EndLine() override { bytes_ += "\r\n"; }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

}  // namespace

void PrintFailure(const std::string& text) { std::fprintf(stderr, "zelvanor-cli: %s\n", text.c_str()); }

bool WriteStandardOutput(std::string_view text) {
  const int error = WriteWholeOutput(kStandardOutput, text);
  if (error == 0) return true;
  PrintFailure("cannot write standard output: " + OutputFailureReason(kStandardOutput, error));
  return false;
}

int PrepareReport(const std::string& path, const TDesignState& state, TPreparedOutputs& outputs) {
  TReportBytes report;
  try {
    WriteReport(report, state.inputs, state.results);
  } catch (const Exception& failure) {
    // A value the report cannot print is the window's error box too.
    std::fprintf(stderr, "%s\n", ErrorBoxText(failure.Message()).c_str());
    return kExitFileError;
  }
  return OutputFailed(outputs.Prepare(path == "-" ? kStandardOutput : path, report.Bytes()));
}

int OutputFailed(const std::string& failure) {
  if (failure.empty()) return kExitSuccess;
  PrintFailure(failure);
  return kExitFileError;
}

int PutOutputsInPlace(TPreparedOutputs& outputs) { return OutputFailed(outputs.PutInPlace()); }

}  // namespace zelvanor
