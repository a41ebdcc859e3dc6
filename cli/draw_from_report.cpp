#include "cli/draw_from_report.h"

#include <cstdio>

#include "cli/exit_codes.h"
#include "cli/write_drawings.h"
#include "report/check_report.h"
#include "report/read_report.h"
#include "report/read_report_file.h"

namespace zelvanor {

namespace {

// The design the report holds, or the exit status after the message why it
// holds none.
struct TReadOutcome {
  TDesignState state;
  int status = kExitSuccess;
};

TReadOutcome Read(const std::string& name) {
  TReadOutcome outcome;
  try {
    outcome.state = ReadReport(ReadReportFile(name));
  } catch (const EReportFile& failure) {
    PrintFailure(failure.Message());
    outcome.status = kExitFileError;
  } catch (const EReportFormat& mismatch) {
    PrintFailure(name + ": " + mismatch.Message());
    outcome.status = kExitFileError;
  }
  return outcome;
}

// Gives the exit status after the message why the report cannot be drawn,
// or success.
int Check(const std::string& name, const TDesignState& state) {
  const TReportVerdict verdict = CheckReport(state, name);
  for (const std::string& text : verdict.shown) std::fprintf(stderr, "%s\n", text.c_str());
  if (!verdict.problem.empty()) PrintFailure(verdict.problem);
  switch (verdict.refusal) {
    case TReportRefusal::None:
      return kExitSuccess;
    case TReportRefusal::MessageShown:
      return kExitMessageShown;
    case TReportRefusal::Fault:
      return kExitFault;
    case TReportRefusal::BadFile:
      return kExitFileError;
  }
  return kExitFileError;
}

}  // namespace

int DrawFromReport(const std::string& name, const TDrawingRequest& request) {
  const TReadOutcome read = Read(name);
  if (read.status != kExitSuccess) return read.status;
  if (const int status = Check(name, read.state); status != kExitSuccess) return status;
  return WriteDrawings(request, read.state);
}

}  // namespace zelvanor
