#include "report/save_command.h"

#include "engine/floating_point_environment.h"
#include "report/in_out_error.h"
#include "report/write_report.h"

namespace zelvanor {

namespace {

// The chooser may run a system dialog.
std::optional<std::string> ChoosePath(TFileChooser& chooser) {
  return KeepingFloatingPointEnvironment([&chooser] { return chooser.Execute(); });
}

// Every line end checks for a failed write, so the command ends at the line
// during which it happened.
class TCheckedLines : public TReportOutput {
 public:
  explicit TCheckedLines(TReportFile& file) : file_(file) {}
  void WriteBytes(std::string_view bytes) override { file_.WriteBytes(bytes); }
  void EndLine() override {
    file_.EndLine();
    CheckIo();
  }

 private:
  TReportFile& file_;
};

}  // namespace

void SaveCommand(TFileChooser& chooser, const TDesignState& state) {
  static TReportFile report_file;
  SaveCommand(chooser, state, report_file);
}

void SaveCommand(TFileChooser& chooser, const TDesignState& state, TReportFile& output) {
  const std::optional<std::string> path = ChoosePath(chooser);
  if (!path) return;
  output.Reset(*path);
  output.Open();
  CheckIo();
  try {
    TCheckedLines lines(output);
    WriteReport(lines, state.inputs, state.results);
    output.Close();
    CheckIo();
  } catch (...) {
    // The earlier report stays as it was and the new one is dropped; nothing
    // is held open until the next Save.
    output.Abandon();
    throw;
  }
}

}  // namespace zelvanor
