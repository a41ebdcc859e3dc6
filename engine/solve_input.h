#pragma once

// Finds the values of one input that make one result show a given value,
// the other inputs held: the reverse of the Calculate for a single result.
//
// The result is followed over the input's whole valid range on a fine grid;
// every step over which the exact, unrounded result crosses the target is
// then narrowed by bisection down to neighbouring extended numbers. The grid
// finds every crossing of a result that turns back (the cone values against
// a half-angle) where a bracket around one guess would find one or none, and
// bisection needs nothing of the result but its sign, so it cannot jump out
// of its step. Points that are out of range or fault count as not reaching
// the target.

#include <optional>
#include <string>
#include <vector>

#include "engine/design_state.h"
#include "engine/input_fields.h"
#include "engine/input_ranges.h"
#include "engine/result_fields.h"

namespace zelvanor {

struct TSolution {
  long double value;  // where the exact result meets the target
  // The shortest text, with the separator, that reads as a value showing
  // the target.
  std::string text;
};

struct TSolveOutcome {
  TInputRange range;  // searched, with the other inputs given
  // The target rounded to tenths; empty when it lies too far out to be.
  std::optional<long double> goal;
  std::vector<TSolution> solutions;  // ascending; separated from each other
  // What the result shows over the valid part of the range; empty when no
  // value in the range makes a valid Calculate.
  std::optional<long double> lowest;
  std::optional<long double> highest;
};

// `target` is rounded to tenths as results are shown.
TSolveOutcome SolveInput(const TDesignInputs& inputs, const TInputField& input, const TResultField& result,
                         long double target, char32_t separator);

// What `result` shows after a valid Calculate from `inputs`; empty when the
// inputs are out of range or the Calculate faults.
std::optional<long double> ShownResult(const TDesignInputs& inputs, const TResultField& result);

}  // namespace zelvanor
