#include "report/check_report_values.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

#include "engine/compute_results.h"
#include "engine/finalise_results.h"
#include "engine/input_fields.h"
#include "engine/number_text.h"
#include "engine/result_fields.h"
#include "engine/validate_inputs.h"
#include "report/format_fixed.h"
#include "report/report_layout.h"

namespace zelvanor {

namespace {

// The cone angles, which results are not monotonic in.
constexpr std::array<long double TDesignInputs::*, 2> kConeAngles{&TDesignInputs::dsz, &TDesignInputs::ksz};

bool IsConeAngle(long double TDesignInputs::*input) {
  return std::find(kConeAngles.begin(), kConeAngles.end(), input) != kConeAngles.end();
}

// Every result is linear or monotonic in each input other than the two
// angles, so its extremes over those lie at the ends of their ranges. In its
// cone's angle a pattern's far corners and g may turn inside the range (a
// slender konfuzor's g dips up to 0.7 mm below both ends); so the angles are
// stepped through their ranges, together, which is enough because every
// result depends on one angle only, except L3, which grows with both. 33
// steps find every extreme to within 0.001 mm for the widest chamber
// (D3 = 2000 mm).
constexpr int kAngleSteps = 33;

// Room for the arithmetic and for the extremes between the angle steps,
// before the range is rounded to what the report can show.
constexpr long double kArithmeticSlack = 1e-6L;
constexpr long double kStepSlack = 0.01L;
// A value read from the report's one decimal is a whole number of tenths to
// within the reading's own rounding.
constexpr long double kTenthsReadSlack = 1e-6L;
// Beyond this a value has no tenths to count; no design comes near it.
constexpr long double kLargestShown = 1e15L;

struct TRange {
  long double low = INFINITY;
  long double high = -INFINITY;
  void Take(long double x) {
    low = std::min(low, x);
    high = std::max(high, x);
  }
};

// Each result's range over the inputs that the report would print as its own.
std::array<TRange, kResultFields.size()> ResultRanges(const TDesignInputs& printed) {
  // The corners of the inputs other than the angles.
  constexpr unsigned kCorners = 1U << (kInputFields.size() - kConeAngles.size());
  std::array<long double, kInputFields.size()> half_units{};
  for (std::size_t i = 0; i < kInputFields.size(); ++i) half_units[i] = PrintedHalfUnit(kInputFields[i].value);
  std::array<TRange, kResultFields.size()> ranges;
  for (unsigned corner = 0; corner < kCorners; ++corner) {
    for (int step = 0; step < kAngleSteps; ++step) {
      TDesignInputs inputs = printed;
      unsigned bit = 0;
      for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        const auto value = kInputFields[i].value;
        const long double side = IsConeAngle(value)         ? 2.0L * step / (kAngleSteps - 1) - 1
                                 : ((corner >> bit++) & 1U) ? 1
                                                            : -1;
        inputs.*value = printed.*value + side * half_units[i];
      }
      // Within half a unit of valid inputs every operation stays clear of a fault.
      TDesignResults results;
      ComputeResults(inputs, results);
      for (std::size_t f = 0; f < kResultFields.size(); ++f) ranges[f].Take(kResultFields[f].value(results));
    }
  }
  return ranges;
}

// The whole number of tenths that `value` shows, or none for a value that
// the report's one decimal cannot have printed.
std::optional<long long> Tenths(long double value) {
  if (!(std::fabs(value) < kLargestShown)) return std::nullopt;
  const long double tenths = value * 10;
  const long double whole = std::nearbyint(tenths);
  if (std::fabs(tenths - whole) > kTenthsReadSlack) return std::nullopt;
  return static_cast<long long>(whole);
}

// Whether the report can show `shown` for a result whose computed values
// run over `range`: one of the tenths the range's values round to, as the
// window rounds them.
bool CanShow(long double shown, const TRange& range) {
  const long double slack = kArithmeticSlack + kStepSlack;
  const std::optional<long long> value = Tenths(shown);
  const std::optional<long long> low = Tenths(RoundToTenths(range.low - slack));
  const std::optional<long long> high = Tenths(RoundToTenths(range.high + slack));
  return value && low && high && *value >= *low && *value <= *high;
}

std::string Shown(long double value) {
  // A value the report's one decimal cannot hold is named as it was read.
  if (std::fabs(value) < kLargestShown && !Tenths(value)) return ShortestText(value);
  std::string text = FormatFixed(value, 1, 1);
  text.erase(0, text.find_first_not_of(' '));
  return text;
}

std::string ResultName(const TResultField& field) {
  const std::string symbol(field.symbol);
  return field.cone != nullptr ? std::string(field.cone->english) + " " + symbol : symbol;
}

bool AllZero(const TDesignResults& results) {
  return std::all_of(kResultFields.begin(), kResultFields.end(),
                     [&](const TResultField& field) { return field.value(results) == 0; });
}

}  // namespace

TReportCheck CheckReportValues(const TDesignState& report) {
  TReportCheck check;
  check.inputs_out_of_range = InputsOutOfRange(report.inputs);
  // The window computes after a range message too, and may fault.
  TDesignState again;
  again.inputs = report.inputs;
  try {
    ComputeResults(again.inputs, again.results);
  } catch (const EMathError& fault) {
    check.fault = fault.Message();
    return check;
  }
  if (check.inputs_out_of_range) return check;
  if (AllZero(report.results)) {
    check.no_results = true;
    return check;
  }

  FinaliseResults(again);
  again.results.L = TotalLength(again.results);
  const std::array<TRange, kResultFields.size()> ranges = ResultRanges(report.inputs);
  for (std::size_t f = 0; f < kResultFields.size(); ++f) {
    const long double shown = kResultFields[f].value(report.results);
    if (f == kTotalLengthField) {
      // The window adds the sections as it shows them, so L is their sum to
      // the tenth; the sections have agreed by now, so it stays in range.
      const long double sum = TotalLength(report.results);
      const std::optional<long long> total = Tenths(shown);
      if (total && total == Tenths(sum)) continue;
      check.disagreement = "L is " + Shown(shown) + " in the report, its sections L1 to L5 give " + Shown(sum);
      return check;
    }
    if (CanShow(shown, ranges[f])) continue;
    check.disagreement = ResultName(kResultFields[f]) + " is " + Shown(shown) + " in the report, its inputs give " +
                         Shown(kResultFields[f].value(again.results));
    return check;
  }
  return check;
}

}  // namespace zelvanor
