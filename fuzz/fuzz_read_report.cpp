// Any bytes as a saved report: the reader either takes them or names the
// first line that does not fit; it never crashes. What it takes, written
// again as a report, is a report that reads back to the same design state,
// as long as the values keep to the digits a report field carries (a field
// shows 18 significant digits, so wider values come back rounded).
//
// The check of a report's results against its inputs never crashes either,
// passes only results of the size valid designs have, and passes the report
// that the window would save from the same inputs, whatever digits beyond
// those the report shows they carry, as long as the inputs it shows are in
// range.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "engine/compute_results.h"
#include "engine/design_values.h"
#include "engine/finalise_results.h"
#include "engine/validate_inputs.h"
#include "report/check_report_values.h"
#include "report/read_report.h"
#include "report/write_report.h"

using namespace zelvanor;

namespace {

class StringOutput : public TReportOutput {
 public:
  void WriteBytes(std::string_view bytes) override { text.append(bytes); }
  void EndLine() override { text += "\r\n"; }
  std::string text;
};

bool SameBits(long double x, long double y) { return std::memcmp(&x, &y, 10) == 0; }

bool SameState(const TDesignState& x, const TDesignState& y) {
  std::vector<long double> left;
  std::vector<long double> right;
  ForEachDesignValue(x, [&](TDesignValueName, long double v) { left.push_back(v); });
  ForEachDesignValue(y, [&](TDesignValueName, long double v) { right.push_back(v); });
  for (std::size_t i = 0; i < left.size(); ++i) {
    if (!SameBits(left[i], right[i])) return false;
  }
  return true;
}

// No valid design has a length near 10 m, let alone 10 km.
constexpr long double kLongerThanAnyDesign = 1e7L;

void CheckAgainstInputs(const TDesignState& state) {
  const TReportCheck check = CheckReportValues(state);
  if (check.Agrees()) {
    ForEachDesignValue(state, [](TDesignValueName, long double v) {
      if (!(std::fabs(v) < kLongerThanAnyDesign)) std::abort();
    });
  }
  if (InputsOutOfRange(state.inputs)) return;
  // The window's Calculate and Save of these inputs.
  TDesignState saved;
  saved.inputs = state.inputs;
  ComputeResults(saved.inputs, saved.results);
  FinaliseResults(saved);
  saved.results.L = TotalLength(saved.results);
  StringOutput written;
  WriteReport(written, saved.inputs, saved.results);
  const TDesignState shown = ReadReport(written.text);
  // Rounded for the report, inputs at the edge of their ranges may leave
  // them (D3 1.3049 and D5 1.2 show as 1.30 and 1.20): such a report gets the
  // range message for the inputs it shows.
  if (InputsOutOfRange(shown.inputs)) return;
  if (!CheckReportValues(shown).Agrees()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TDesignState state;
  try {
    state = ReadReport(bytes);
  } catch (const EReportFormat& failure) {
    // The line named is one of the file's (the last may lack its line end),
    // or the one after its last.
    const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    if (failure.Line() < 1 || failure.Line() > lines + 1) std::abort();
    return 0;
  }
  CheckAgainstInputs(state);
  bool within_field_digits = true;
  ForEachDesignValue(state, [&](TDesignValueName, long double v) {
    within_field_digits = within_field_digits && v > -1e12L && v < 1e12L;
  });
  if (!within_field_digits) return 0;
  // The reader takes more digits than a field shows, so the written report
  // is the fixed point: it reads back to a state that writes it unchanged.
  StringOutput written;
  WriteReport(written, state.inputs, state.results);
  const TDesignState reread = ReadReport(written.text);
  StringOutput again;
  WriteReport(again, reread.inputs, reread.results);
  if (again.text != written.text) std::abort();
  if (!SameState(ReadReport(again.text), reread)) std::abort();
  return 0;
}
