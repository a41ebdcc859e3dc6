#include "cli/draw_from_report.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "cli/exit_codes.h"
#include "drawing/cone_sector.h"
#include "engine/error_box_text.h"
#include "engine/messages.h"
#include "report/check_report_values.h"
#include "report/read_report.h"
#include "report/read_report_file.h"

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

// The report does not say whether its Calculate was valid; its inputs do,
// and they give the results it must hold. Gives the exit status after the
// message why the report cannot be drawn, or success.
int Check(const std::string& name, const TDesignState& state) {
  const TReportCheck check = CheckReportValues(state);
  if (check.inputs_out_of_range) std::fprintf(stderr, "%s\n", kRangeMessage);
  if (check.fault) {
    std::fprintf(stderr, "%s\n", ErrorBoxText(*check.fault).c_str());
    return kExitFault;
  }
  if (check.inputs_out_of_range) return kExitMessageShown;
  if (check.no_results) {
    PrintFailure(name + " holds no results: the Calculate before its Save had unreadable input; nothing is drawn");
    return kExitMessageShown;
  }
  if (check.disagreement) {
    PrintFailure(name + ": " + *check.disagreement + "; nothing is drawn");
    return kExitFileError;
  }
  // Results that each lie within what the rounded inputs allow may still
  // not fit together as one pattern.
  for (const auto& [pattern, cone] : {std::pair{&state.results.diffuzor, "diffuser"},
                                      std::pair{&state.results.konfuzor, "konfuzor"}}) {
    const TConeSectorCheck sector = CheckConeSector(*pattern);
    if (!sector.sector) {
      const std::string problem = std::string("the ") + cone + " pattern's " + sector.problem;
      const EReportFormat misfit(ConeTableLine(sector.field), problem);
      PrintFailure(name + ": " + misfit.Message());
      return kExitFileError;
    }
  }
  return kExitSuccess;
}

}  // namespace

int DrawFromReport(const std::string& name, const TDrawingRequest& request) {
  const TReadOutcome read = Read(name);
  if (read.status != kExitSuccess) return read.status;
  if (const int status = Check(name, read.state); status != kExitSuccess) return status;
  return WriteDrawings(request, read.state);
}
