#include "engine/solve_input.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "engine/compute_results.h"
#include "engine/decimal_separator.h"
#include "engine/errors.h"
#include "engine/finalise_results.h"
#include "engine/number_text.h"
#include "engine/parse_input_number.h"
#include "engine/validate_inputs.h"

namespace zelvanor {

namespace {

// Grid steps over an input's range: fine enough that no part turns back
// twice within two steps.
constexpr std::size_t kGridSteps = 2048;

// Results never exceed about 10^6 within range; a target beyond this cannot
// even be rounded to tenths.
constexpr long double kFarTarget = 1e15L;

// How far a part rounded to tenths may lie from its exact value.
constexpr long double kHalfTenth = 0.05L;

// How much closer to each end of the range than a grid step the points
// just inside them lie.
constexpr long double kNearEnd = 1024;

constexpr long double kInfinity = std::numeric_limits<long double>::infinity();

constexpr std::array<TResultPlace, 5> kSections{{{.chamber = &TDesignResults::L1},
                                                 {.chamber = &TDesignResults::L2},
                                                 {.chamber = &TDesignResults::L3},
                                                 {.chamber = &TDesignResults::L4},
                                                 {.chamber = &TDesignResults::L5}}};
constexpr TResultPlace kResonanceLength{.chamber = &TDesignResults::Lr};

// What a shown value is made of: the result itself rounded, or for the
// total L the five sections, each rounded before they are added.
struct TParts {
  bool total;
  std::vector<TResultPlace> rounded;
  // Kept monotonic between neighbouring points: the rounded parts, and for
  // the total also Lr, which bounds the sections' exact sum.
  std::vector<TResultPlace> followed;
};

TParts PartsOf(const TResultField& result) {
  if (result.value.chamber != &TDesignResults::L) return {false, {result.value}, {result.value}};
  std::vector<TResultPlace> followed(kSections.begin(), kSections.end());
  followed.push_back(kResonanceLength);
  return {true, {kSections.begin(), kSections.end()}, followed};
}

// The shown value from a value of each rounded part, in the order of
// `parts.rounded`.
long double Compose(const TParts& parts, const std::array<long double, kSections.size()>& rounded) {
  if (!parts.total) return rounded[0];
  TDesignResults sections;
  for (std::size_t i = 0; i < kSections.size(); ++i) kSections[i](sections) = rounded[i];
  return RoundToTenths(TotalLength(sections));
}

// A valid point as the search sees it: its parts rounded and the value
// shown.
struct TSeenPoint {
  const TScanPoint* point;
  std::array<long double, kSections.size()> rounded;
  long double shown;
};

TSeenPoint Seen(const TParts& parts, const TScanPoint& point) {
  TSeenPoint seen{&point, {}, 0};
  for (std::size_t i = 0; i < parts.rounded.size(); ++i) seen.rounded[i] = RoundToTenths(parts.rounded[i](point.results));
  seen.shown = Compose(parts, seen.rounded);
  return seen;
}

long double Shown(const TParts& parts, const TScanPoint& point) { return Seen(parts, point).shown; }

TScanPoint Evaluate(const TDesignInputs& inputs, long double x) {
  TScanPoint point{x, false, {}};
  if (InputsOutOfRange(inputs)) return point;
  TDesignState state;
  state.inputs = inputs;
  try {
    ComputeResults(state.inputs, state.results);
    point.results = state.results;
    // A fault in the rounding ends the Calculate as well.
    FinaliseResults(state);
    TotalLength(state.results);
    point.valid = true;
  } catch (const EMathError&) {
    point.valid = false;
  }
  return point;
}

TScanPoint Evaluate(TDesignInputs inputs, const TInputField& input, long double x) {
  inputs.*input.value = x;
  return Evaluate(inputs, x);
}

// Between a valid point and an invalid value: the last valid value before
// it, found by bisection.
TScanPoint ValidEdge(const TDesignInputs& inputs, const TInputField& input, TScanPoint valid, long double invalid) {
  for (;;) {
    const long double middle = valid.x + (invalid - valid.x) / 2;
    if (middle == valid.x || middle == invalid) return valid;
    TScanPoint point = Evaluate(inputs, input, middle);
    if (point.valid) {
      valid = point;
    } else {
      invalid = middle;
    }
  }
}

// The point where `part` turns back between two grid points around a
// turning grid point, found by golden section: `sign` +1 for a maximum.
TScanPoint TurningPoint(const TDesignInputs& inputs, const TInputField& input, TResultPlace part, long double a,
                        long double b, int sign) {
  constexpr long double kGolden = 0.381966011250105151795L;  // (3 - sqrt 5) / 2
  const auto height = [&](const TScanPoint& p) { return p.valid ? sign * part(p.results) : -kInfinity; };
  TScanPoint c = Evaluate(inputs, input, a + kGolden * (b - a));
  TScanPoint d = Evaluate(inputs, input, b - kGolden * (b - a));
  while (a < c.x && c.x < d.x && d.x < b) {
    if (height(c) >= height(d)) {
      b = d.x;
      d = c;
      c = Evaluate(inputs, input, a + kGolden * (b - a));
    } else {
      a = c.x;
      c = d;
      d = Evaluate(inputs, input, b - kGolden * (b - a));
    }
  }
  return height(c) >= height(d) ? c : d;
}

// How far a part may wander over the grid, relative to its largest
// magnitude, and still count as not moving: a result that does not depend
// on the input mathematically (the diffuser's b against the belly factor,
// d1 / (2 sin) once a and L2 cancel) still jitters in its last bits.
constexpr long double kJitter = 1e-14L;

// The largest change of `part` over the valid grid points that is only
// jitter.
long double Jitter(const TInputScan& scan, TResultPlace part) {
  long double largest = 0;
  for (const TScanPoint& point : scan.grid) {
    if (point.valid) largest = std::max(largest, std::fabs(part(point.results)));
  }
  return largest * kJitter;
}

// Whether the result moves over the valid points of the grid by more than
// jitter, or shows different values; a single valid value cannot tell and
// is searched.
bool Depends(const TInputScan& scan, const TParts& parts) {
  const auto valid = [](const TScanPoint& p) { return p.valid; };
  const auto first = std::find_if(scan.grid.begin(), scan.grid.end(), valid);
  if (std::count_if(scan.grid.begin(), scan.grid.end(), valid) < 2) return true;
  for (const TResultPlace& part : parts.rounded) {
    const long double jitter = Jitter(scan, part);
    for (const TScanPoint& point : scan.grid) {
      if (point.valid && std::fabs(part(point.results) - part(first->results)) > jitter) return true;
    }
  }
  const long double shown = Shown(parts, *first);
  return std::any_of(first, scan.grid.end(), [&](const TScanPoint& p) { return p.valid && Shown(parts, p) != shown; });
}

// The points that the grid lacks: every turning point of a followed part,
// so that each is monotonic between neighbouring points, and the edges of
// the valid values.
std::vector<TScanPoint> ExtraPoints(const TInputScan& scan, const TParts& parts) {
  std::vector<TScanPoint> extra;
  const std::vector<TScanPoint>& grid = scan.grid;
  for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
    if (grid[i].valid != grid[i + 1].valid) {
      const bool left = grid[i].valid;
      extra.push_back(ValidEdge(scan.inputs, *scan.input, left ? grid[i] : grid[i + 1], grid[left ? i + 1 : i].x));
    }
  }
  for (const TResultPlace& part : parts.followed) {
    const long double jitter = Jitter(scan, part);
    // The last step over which the part moved by more than jitter: its
    // direction and the grid point it started from.
    int rise = 0;
    std::size_t rise_start = 0;
    for (std::size_t i = 0; i + 1 < grid.size(); ++i) {
      if (!grid[i].valid || !grid[i + 1].valid) {
        rise = 0;
        continue;
      }
      const long double step = part(grid[i + 1].results) - part(grid[i].results);
      const int next_rise = step > jitter ? 1 : step < -jitter ? -1 : 0;
      if (next_rise == 0) continue;
      if (rise * next_rise < 0) {
        TScanPoint turn = TurningPoint(scan.inputs, *scan.input, part, grid[rise_start].x, grid[i + 1].x, rise);
        if (turn.valid) extra.push_back(turn);
      }
      rise = next_rise;
      rise_start = i;
    }
  }
  std::sort(extra.begin(), extra.end(), [](const TScanPoint& a, const TScanPoint& b) { return a.x < b.x; });
  return extra;
}

// The grid and the extra points in ascending order, each value once.
std::vector<const TScanPoint*> Merged(const std::vector<TScanPoint>& grid, const std::vector<TScanPoint>& extra) {
  std::vector<const TScanPoint*> points;
  points.reserve(grid.size() + extra.size());
  std::size_t g = 0;
  std::size_t e = 0;
  while (g < grid.size() || e < extra.size()) {
    const TScanPoint* next = e == extra.size() || (g < grid.size() && grid[g].x <= extra[e].x) ? &grid[g++] : &extra[e++];
    if (points.empty() || points.back()->x < next->x) points.push_back(next);
  }
  return points;
}

struct TShownBounds {
  long double low;
  long double high;
};

// What the shown value can be between two points over which every
// followed part is monotonic.
TShownBounds Bounds(const TParts& parts, const TSeenPoint& a, const TSeenPoint& b) {
  std::array<long double, kSections.size()> lows{};
  std::array<long double, kSections.size()> highs{};
  for (std::size_t i = 0; i < parts.rounded.size(); ++i) {
    lows[i] = std::min(a.rounded[i], b.rounded[i]);
    highs[i] = std::max(a.rounded[i], b.rounded[i]);
  }
  const TShownBounds bounds{Compose(parts, lows), Compose(parts, highs)};
  if (!parts.total || bounds.low == bounds.high) return bounds;

  // Sections that move against each other (L2 and L3 against the diffuser
  // angle) leave the bounds above wide. Their exact sum is Lr + L4/2 + L5,
  // L3 being what Lr leaves of the others, and each rounded section lies
  // within half a tenth of its exact value; sections that stay put add
  // their own rounding exactly.
  const TDesignResults& at_a = a.point->results;
  const TDesignResults& at_b = b.point->results;
  const auto range_of = [&](TResultPlace place) {
    return std::pair<long double, long double>(std::minmax(place(at_a), place(at_b)));
  };
  const auto [lr_low, lr_high] = range_of(kResonanceLength);
  const auto [l4_low, l4_high] = range_of(kSections[3]);
  const auto [l5_low, l5_high] = range_of(kSections[4]);
  long double fixed = 0;
  long double magnitude = std::fabs(lr_high) + std::fabs(lr_low);
  int moving = 0;
  for (std::size_t i = 0; i < kSections.size(); ++i) {
    const long double section_a = kSections[i](at_a);
    const long double section_b = kSections[i](at_b);
    magnitude += std::fabs(section_a) + std::fabs(section_b);
    if (section_a == section_b) {
      fixed += a.rounded[i] - section_a;
    } else {
      ++moving;
    }
  }
  // Far more than the rounding of the extended operations on the way.
  const long double slack = moving * kHalfTenth + magnitude * 1e-15L;
  const long double low = RoundToTenths(lr_low + l4_low / 2 + l5_low + fixed - slack);
  const long double high = RoundToTenths(lr_high + l4_high / 2 + l5_high + fixed + slack);
  return {std::max(bounds.low, low), std::min(bounds.high, high)};
}

// A quick look at the exact values at two points, over which every
// followed part is monotonic, before any is rounded: false when the shown
// value cannot reach the goal between them.
bool MayShow(const TParts& parts, const TScanPoint& a, const TScanPoint& b, long double goal) {
  const long double margin = kHalfTenth + 1e-12L * (1 + std::fabs(goal));
  if (!parts.total) {
    const auto [low, high] = std::minmax(parts.rounded[0](a.results), parts.rounded[0](b.results));
    return high >= goal - margin && low <= goal + margin;
  }
  // The sections' exact sum is Lr + L4/2 + L5, and each rounded section
  // lies within half a tenth of its own.
  const auto [lr_low, lr_high] = std::minmax(a.results.Lr, b.results.Lr);
  const auto [l4_low, l4_high] = std::minmax(a.results.L4, b.results.L4);
  const auto [l5_low, l5_high] = std::minmax(a.results.L5, b.results.L5);
  long double magnitude = 0;
  for (const TResultPlace& section : kSections) magnitude += std::fabs(section(a.results)) + std::fabs(section(b.results));
  const long double spread = kSections.size() * kHalfTenth + margin + 1e-12L * (magnitude + std::fabs(lr_high));
  return lr_high + l4_high / 2 + l5_high >= goal - spread && lr_low + l4_low / 2 + l5_low <= goal + spread;
}

struct TSearch {
  const TDesignInputs& inputs;
  const TInputField& input;
  const TParts& parts;
  long double goal;
  std::vector<TSolution> stretches;  // without their texts
  bool more = false;
};

void AddPiece(TSearch& search, long double low, long double high) {
  if (!search.stretches.empty() && low <= std::nextafter(search.stretches.back().high, kInfinity)) {
    search.stretches.back().high = std::max(search.stretches.back().high, high);
  } else if (search.stretches.size() == kMostSolutions) {
    search.more = true;
  } else {
    search.stretches.push_back({low, high, {}});
  }
}

// Adds the stretches between two valid points over which every followed
// part is monotonic.
void SearchBetween(TSearch& search, const TSeenPoint& a, const TSeenPoint& b) {
  if (search.more) return;
  const TShownBounds bounds = Bounds(search.parts, a, b);
  if (search.goal < bounds.low || search.goal > bounds.high) return;
  const long double low = a.point->x;
  const long double high = b.point->x;
  // Monotonic parts that round alike at both ends round alike between.
  if (a.rounded == b.rounded) {
    if (a.shown == search.goal) AddPiece(search, low, high);
    return;
  }
  const long double middle = low + (high - low) / 2;
  if (middle <= low || middle >= high) {
    if (a.shown == search.goal) AddPiece(search, low, low);
    if (b.shown == search.goal) AddPiece(search, high, high);
    return;
  }
  const TScanPoint m = Evaluate(search.inputs, search.input, middle);
  if (m.valid) {
    const TSeenPoint seen = Seen(search.parts, m);
    SearchBetween(search, a, seen);
    SearchBetween(search, seen, b);
  } else {
    const TScanPoint below = ValidEdge(search.inputs, search.input, *a.point, middle);
    const TScanPoint above = ValidEdge(search.inputs, search.input, *b.point, middle);
    SearchBetween(search, a, Seen(search.parts, below));
    SearchBetween(search, Seen(search.parts, above), b);
  }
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

// The shortest text the window reads as a value in the stretch, checked
// by a Calculate there: of the fewest significant digits, the fewest
// characters, then the nearest to the stretch's middle.
std::string ShortestShowingText(const TSearch& search, const TSolution& stretch, char32_t separator) {
  const long double middle = stretch.low + (stretch.high - stretch.low) / 2;
  for (int digits = 1; digits <= std::numeric_limits<long double>::max_digits10; ++digits) {
    std::string best;
    long double best_read = 0;
    for (const long double around : {middle, stretch.low, stretch.high}) {
      std::string text = WithSeparator(FixedText(around, digits), separator);
      const std::optional<long double> read = ParseInputNumber(text, separator);
      if (!read || *read < stretch.low || *read > stretch.high) continue;
      if (best.empty() || text.size() < best.size() ||
          (text.size() == best.size() && std::fabs(*read - middle) < std::fabs(best_read - middle))) {
        best = std::move(text);
        best_read = *read;
      }
    }
    if (best.empty()) continue;
    const TScanPoint point = Evaluate(search.inputs, search.input, best_read);
    if (point.valid && Shown(search.parts, point) == search.goal) return best;
  }
  // The bound itself, which was seen to show the target.
  return WithSeparator(ShortestText(stretch.low), separator);
}

}  // namespace

TInputScan ScanInput(const TDesignInputs& inputs, const TInputField& input) {
  TInputScan scan{inputs, &input, InputRange(input, inputs), {}};
  const TInputRange range = scan.range;
  if (range.low > range.high) return scan;
  std::vector<long double> xs;
  for (std::size_t i = 0; i <= kGridSteps; ++i) {
    xs.push_back(i == kGridSteps ? range.high
                                 : range.low + (range.high - range.low) * static_cast<long double>(i) / kGridSteps);
  }
  // A part that turns back within the first or last step shows no turn
  // among the grid's values there; a point just inside each end does.
  const long double near_low = range.low + (xs[1] - range.low) / kNearEnd;
  const long double near_high = range.high - (range.high - xs[kGridSteps - 1]) / kNearEnd;
  xs.insert(xs.begin() + 1, near_low);
  xs.insert(xs.end() - 1, near_high);
  scan.grid.reserve(xs.size());
  for (const long double x : xs) {
    if (scan.grid.empty() || scan.grid.back().x < x) scan.grid.push_back(Evaluate(inputs, input, x));
  }
  return scan;
}

std::optional<long double> ShownResult(const TDesignInputs& inputs, const TResultField& result) {
  const TScanPoint point = Evaluate(inputs, 0.0L);
  if (!point.valid) return std::nullopt;
  return Shown(PartsOf(result), point);
}

TSolveOutcome SolveInput(const TInputScan& scan, const TResultField& result, long double target,
                         char32_t separator) {
  TSolveOutcome outcome{scan.range, std::nullopt, true, {}, false, std::nullopt, std::nullopt};
  if (std::fabs(target) < kFarTarget) outcome.goal = RoundToTenths(target);
  const TParts parts = PartsOf(result);
  outcome.depends = Depends(scan, parts);
  const std::vector<TScanPoint> extra = outcome.depends ? ExtraPoints(scan, parts) : std::vector<TScanPoint>();
  const std::vector<const TScanPoint*> points = Merged(scan.grid, extra);
  // The shown values pass through every point's; a single result rounds
  // monotonically, so its extremes are those of the exact value.
  for (const TScanPoint* point : points) {
    if (!point->valid) continue;
    const long double shown = parts.total ? Shown(parts, *point) : parts.rounded[0](point->results);
    if (!outcome.lowest || shown < *outcome.lowest) outcome.lowest = shown;
    if (!outcome.highest || shown > *outcome.highest) outcome.highest = shown;
  }
  if (!outcome.lowest) return outcome;
  if (!parts.total) {
    outcome.lowest = RoundToTenths(*outcome.lowest);
    outcome.highest = RoundToTenths(*outcome.highest);
  }
  if (!outcome.goal || !outcome.depends) return outcome;

  TSearch search{scan.inputs, *scan.input, parts, *outcome.goal, {}, false};
  std::optional<TSeenPoint> left;
  for (std::size_t i = 0; i < points.size() && !search.more; ++i) {
    const TScanPoint& point = *points[i];
    const bool valid_before = i > 0 && points[i - 1]->valid;
    if (!point.valid) continue;
    const bool valid_after = i + 1 < points.size() && points[i + 1]->valid;
    if (!valid_after) {
      if (!valid_before && Shown(parts, point) == search.goal) AddPiece(search, point.x, point.x);  // alone
      continue;
    }
    if (!MayShow(parts, point, *points[i + 1], search.goal)) continue;
    if (!left || left->point != &point) left = Seen(parts, point);
    const TSeenPoint right = Seen(parts, *points[i + 1]);
    SearchBetween(search, *left, right);
    left = right;
  }
  outcome.more = search.more;
  outcome.solutions = std::move(search.stretches);
  for (TSolution& solution : outcome.solutions) solution.text = ShortestShowingText(search, solution, separator);
  return outcome;
}

TSolveOutcome SolveInput(const TDesignInputs& inputs, const TInputField& input, const TResultField& result,
                         long double target, char32_t separator) {
  return SolveInput(ScanInput(inputs, input), result, target, separator);
}

}  // namespace zelvanor
