#pragma once

// Finds the values of one input that make one result show a given value,
// the other inputs held: the reverse of the Calculate for a single result.
//
// What is searched is the value shown, rounded to tenths, not the exact
// result: the total L is the sum of the rounded sections and flickers
// where they round at different places, and a stretch that shows a target
// may be far narrower than any grid. Every result is made of continuous
// functions of the input before rounding (the total L of five of them), so
// the shown value moves by single tenths of each part and cannot step over
// a target between neighbouring extended numbers unless two parts round at
// the very same number. The search therefore follows the parts on a grid,
// splits the grid at every turning point of a part so that each part is
// monotonic between neighbouring points, and then bisects each piece that
// the parts' values at its ends allow to show the target, down to
// neighbouring extended numbers: every stretch that shows the target is
// found with its exact bounds. Values that are out of range or fault show
// nothing.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/design_state.h"
#include "engine/input_fields.h"
#include "engine/input_ranges.h"
#include "engine/result_fields.h"

namespace zelvanor {

// A result that flickers across its target (the total L against the
// diffuser angle) may show it in millions of stretches; the search stops
// after this many.
inline constexpr std::size_t kMostSolutions = 100;

struct TSolution {
  // The stretch of the input that shows the target, bounds included: the
  // neighbouring extended numbers outside it do not.
  long double low;
  long double high;
  // The shortest text, with the separator, that the window reads as a value
  // in the stretch.
  std::string text;
};

struct TSolveOutcome {
  TInputRange range;  // searched, with the other inputs given
  // The target rounded to tenths; empty when it lies too far out to be.
  std::optional<long double> goal;
  // False when the result comes out the same at every valid value of the
  // input; nothing is searched then.
  bool depends = true;
  std::vector<TSolution> solutions;  // ascending; separated from each other
  // More stretches show the target beyond the last solution, which is the
  // kMostSolutions-th.
  bool more = false;
  // What the result shows over the valid part of the range; empty when no
  // value in the range makes a valid Calculate.
  std::optional<long double> lowest;
  std::optional<long double> highest;
};

// One value of the input and the exact, unrounded results there.
struct TScanPoint {
  long double x;
  bool valid;  // the Calculate there is in range and meets no fault
  TDesignResults results;
};

// The results over a grid across the input's range, shared by the searches
// for any result.
struct TInputScan {
  TDesignInputs inputs;
  const TInputField* input;
  TInputRange range;
  std::vector<TScanPoint> grid;  // ascending; empty when the range is
};

TInputScan ScanInput(const TDesignInputs& inputs, const TInputField& input);

// `target` is rounded to tenths as results are shown.
TSolveOutcome SolveInput(const TInputScan& scan, const TResultField& result, long double target,
                         char32_t separator);

TSolveOutcome SolveInput(const TDesignInputs& inputs, const TInputField& input, const TResultField& result,
                         long double target, char32_t separator);

// What `result` shows after a valid Calculate from `inputs`; empty when the
// inputs are out of range or the Calculate faults.
std::optional<long double> ShownResult(const TDesignInputs& inputs, const TResultField& result);

}  // namespace zelvanor
