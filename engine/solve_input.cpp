#include "engine/solve_input.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>

#include "engine/compute_results.h"
#include "engine/decimal_separator.h"
#include "engine/errors.h"
#include "engine/finalise_results.h"
#include "engine/number_text.h"
#include "engine/parse_input_number.h"
#include "engine/validate_inputs.h"

namespace zelvanor {

namespace {

// Grid steps over an input's range: fine enough that a cone value turning
// back between two steps would have to swing by less than a display step.
constexpr std::size_t kGridSteps = 8192;

// Results never exceed about 10^6 within range; a target beyond this cannot
// even be rounded to tenths.
constexpr long double kFarTarget = 1e15L;

bool IsTotalLength(const TResultField& result) { return result.value.chamber == &TDesignResults::L; }

// The result before rounding; the total length is the sum of the unrounded
// sections here.
std::optional<long double> Unrounded(const TDesignInputs& inputs, const TResultField& result) {
  if (InputsOutOfRange(inputs)) return std::nullopt;
  try {
    TDesignResults results;
    ComputeResults(inputs, results);
    if (IsTotalLength(result)) results.L = TotalLength(results);
    return result.value(results);
  } catch (const EMathError&) {
    return std::nullopt;
  }
}

TDesignInputs With(TDesignInputs inputs, const TInputField& input, long double value) {
  inputs.*input.value = value;
  return inputs;
}

int Sign(long double x) { return (x > 0) - (x < 0); }

// Narrows [a, b], over which the miss changes sign, to two neighbouring
// values and gives the one that misses less.
long double Bisect(const TDesignInputs& inputs, const TInputField& input, const TResultField& result,
                   long double target, long double a, long double miss_a, long double b, long double miss_b) {
  for (;;) {
    const long double middle = a + (b - a) / 2;
    if (middle <= a || middle >= b) break;
    const std::optional<long double> value = Unrounded(With(inputs, input, middle), result);
    if (!value) break;
    const long double miss = *value - target;
    if (miss == 0) return middle;
    if (Sign(miss) == Sign(miss_a)) {
      a = middle;
      miss_a = miss;
    } else {
      b = middle;
      miss_b = miss;
    }
  }
  return std::fabs(miss_a) <= std::fabs(miss_b) ? a : b;
}

std::string WithSeparator(std::string text, char32_t separator) {
  const std::size_t point = text.find('.');
  if (point != std::string::npos) text.replace(point, 1, EncodeUtf8(separator));
  return text;
}

// `value` with `digits` significant digits in fixed notation.
std::string FixedText(long double value, int digits) {
  char buffer[128];
  const auto scientific =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
  const std::string_view text(buffer, static_cast<std::size_t>(scientific.ptr - buffer));
  const int exponent = std::stoi(std::string(text.substr(text.find('e') + 1)));
  const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
  return ExactFixed(value, decimals);
}

struct TGridPoint {
  long double x;
  std::optional<long double> unrounded;
  std::optional<long double> shown;
};

std::vector<TGridPoint> Grid(const TDesignInputs& inputs, const TInputField& input, const TResultField& result,
                             TInputRange range) {
  std::vector<TGridPoint> grid;
  grid.reserve(kGridSteps + 1);
  for (std::size_t i = 0; i <= kGridSteps; ++i) {
    const long double x =
        i == kGridSteps ? range.high : range.low + (range.high - range.low) * static_cast<long double>(i) / kGridSteps;
    const TDesignInputs at = With(inputs, input, x);
    grid.push_back({x, Unrounded(at, result), ShownResult(at, result)});
  }
  return grid;
}

// Whether every grid point strictly between two solutions shows the target:
// then both lie in one stretch of the input that shows it.
bool OneStretch(const std::vector<TGridPoint>& grid, long double from, long double to, long double target) {
  for (const TGridPoint& point : grid) {
    if (point.x > from && point.x < to && point.shown != target) return false;
  }
  return true;
}

// The fewest significant digits of `value` that the window reads as a value
// showing the target in the same stretch of the input as `value`.
std::string ShortestShowingText(const TDesignInputs& inputs, const TInputField& input, const TResultField& result,
                                long double target, long double value, const std::vector<TGridPoint>& grid,
                                char32_t separator) {
  for (int digits = 1; digits <= 21; ++digits) {
    const std::string text = WithSeparator(FixedText(value, digits), separator);
    const std::optional<long double> read = ParseInputNumber(text, separator);
    if (read && ShownResult(With(inputs, input, *read), result) == target &&
        OneStretch(grid, std::min(*read, value), std::max(*read, value), target)) {
      return text;
    }
  }
  return WithSeparator(ShortestText(value), separator);
}

}  // namespace

std::optional<long double> ShownResult(const TDesignInputs& inputs, const TResultField& result) {
  if (InputsOutOfRange(inputs)) return std::nullopt;
  try {
    TDesignState state;
    state.inputs = inputs;
    ComputeResults(state.inputs, state.results);
    FinaliseResults(state);
    state.results.L = TotalLength(state.results);
    return result.value(state.results);
  } catch (const EMathError&) {
    return std::nullopt;
  }
}

TSolveOutcome SolveInput(const TDesignInputs& inputs, const TInputField& input, const TResultField& result,
                         long double target, char32_t separator) {
  TSolveOutcome outcome{InputRange(input, inputs), std::nullopt, {}, std::nullopt, std::nullopt};
  if (std::fabs(target) < kFarTarget) outcome.goal = RoundToTenths(target);
  if (outcome.range.low > outcome.range.high) return outcome;
  const std::vector<TGridPoint> grid = Grid(inputs, input, result, outcome.range);
  for (const TGridPoint& point : grid) {
    if (!point.shown) continue;
    if (!outcome.lowest || *point.shown < *outcome.lowest) outcome.lowest = point.shown;
    if (!outcome.highest || *point.shown > *outcome.highest) outcome.highest = point.shown;
  }
  if (!outcome.goal) return outcome;
  const long double goal = *outcome.goal;

  std::vector<long double> found;
  for (std::size_t i = 0; i < grid.size(); ++i) {
    if (!grid[i].unrounded) continue;
    const long double miss = *grid[i].unrounded - goal;
    if (miss == 0) {
      found.push_back(grid[i].x);
    } else if (i + 1 < grid.size() && grid[i + 1].unrounded) {
      const long double next_miss = *grid[i + 1].unrounded - goal;
      if (next_miss != 0 && Sign(miss) != Sign(next_miss)) {
        found.push_back(Bisect(inputs, input, result, goal, grid[i].x, miss, grid[i + 1].x, next_miss));
      }
    }
  }
  // A result that only touches the goal without crossing it still shows it
  // there: the closest point of such a stretch of the grid counts.
  for (std::size_t start = 0; start < grid.size();) {
    if (grid[start].shown != goal || !grid[start].unrounded) {
      ++start;
      continue;
    }
    std::size_t end = start;
    std::size_t best = start;
    while (end < grid.size() && grid[end].shown == goal && grid[end].unrounded) {
      if (std::fabs(*grid[end].unrounded - goal) < std::fabs(*grid[best].unrounded - goal)) best = end;
      ++end;
    }
    const long double from = grid[start == 0 ? 0 : start - 1].x;
    const long double to = grid[end == grid.size() ? end - 1 : end].x;
    const bool crossed = std::any_of(found.begin(), found.end(), [&](long double x) { return x >= from && x <= to; });
    if (!crossed) found.push_back(grid[best].x);
    start = end;
  }

  std::sort(found.begin(), found.end());
  for (const long double x : found) {
    if (ShownResult(With(inputs, input, x), result) != goal) continue;
    if (!outcome.solutions.empty() && OneStretch(grid, outcome.solutions.back().value, x, goal)) continue;
    outcome.solutions.push_back({x, ShortestShowingText(inputs, input, result, goal, x, grid, separator)});
  }
  return outcome;
}

}  // namespace zelvanor
