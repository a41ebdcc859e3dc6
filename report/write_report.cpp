#include "report/write_report.h"

#include "report/format_fixed.h"
#include "report/report_layout.h"

namespace zelvanor {

namespace {

void WriteValue(TReportOutput& output, const TReportValue& value, TFieldShape shape, const TDesignInputs& inputs,
                const TDesignResults& results) {
  const long double x = value.input != nullptr ? inputs.*value.input : value.result(results);
  output.WriteBytes(FormatFixed(x, shape.width, shape.decimals));
}

}  // namespace

void WriteReport(TReportOutput& output, const TDesignInputs& inputs, const TDesignResults& results) {
  for (const TReportLine& line : ReportLayout()) {
    output.WriteBytes(line.before_cp1250);
    if (line.first.Any()) WriteValue(output, line.first, line.shape, inputs, results);
    if (line.second.Any()) {
      output.WriteBytes(line.between);
      WriteValue(output, line.second, line.shape, inputs, results);
    }
    output.WriteBytes(line.after_cp1250);
    output.EndLine();
  }
}

}  // namespace zelvanor
