#include "report/check_report.h"

#include "engine/cone_fields.h"
#include "engine/error_box_text.h"
#include "engine/messages.h"
#include "report/check_report_values.h"
#include "engine/cone_sector.h"
#include "report/read_report.h"
#include "report/report_layout.h"

namespace zelvanor {

TReportVerdict CheckReport(const TDesignState& report, std::string_view name) {
  const std::string file(name);
  TReportVerdict verdict;
  // The report does not say whether its Calculate was valid; its inputs do,
  // and they give the results it must hold.
  const TReportCheck check = CheckReportValues(report);
  if (check.inputs_out_of_range) verdict.shown.emplace_back(kRangeMessage);
  if (check.fault) {
    verdict.shown.push_back(ErrorBoxText(*check.fault));
    verdict.refusal = TReportRefusal::Fault;
    return verdict;
  }
  if (check.inputs_out_of_range) {
    verdict.refusal = TReportRefusal::MessageShown;
    return verdict;
  }
  if (check.no_results) {
    verdict.refusal = TReportRefusal::MessageShown;
    verdict.problem = file + " holds no results: the Calculate before its Save had unreadable input; nothing is drawn";
    return verdict;
  }
  if (check.disagreement) {
    verdict.refusal = TReportRefusal::BadFile;
    verdict.problem = file + ": " + *check.disagreement + "; nothing is drawn";
    return verdict;
  }
  // Results that each lie within what the rounded inputs allow may still
  // not fit together as one pattern.
  for (const TCone& cone : kCones) {
    const TConeSectorCheck sector = CheckConeSector(report.results.*cone.pattern);
    if (sector.sector) continue;
    verdict.refusal = TReportRefusal::BadFile;
    const EReportFormat misfit(ConeTableLine(sector.field),
                               "the " + std::string(cone.english) + " pattern's " + sector.problem);
    verdict.problem = file + ": " + misfit.Message();
    return verdict;
  }
  return verdict;
}

}  // namespace zelvanor
