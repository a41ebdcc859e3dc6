#include "parts/nesting.h"

// Before the library: its placer takes the no-fit polygons of shapes not
// convex from there.
#include "parts/no_fit_polygon.h"

#include <libnest2d/libnest2d.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <optional>

#include "parts/dimension_text.h"
#include "parts/drawing_error.h"
#include "parts/nesting_outline.h"
#include "parts/outline_arc.h"
#include "parts/part_turn.h"

namespace zelvanor {

namespace {

using TClock = std::chrono::steady_clock;
using TNester = libnest2d::NestConfig<libnest2d::NfpPlacer, libnest2d::FirstFitSelection>;

constexpr double kUnitsPerMm = 1000;  // the library's integer coordinates, µm
// The outline's chords stand this close inside its outward arcs, mm: few
// enough corners to nest fast; the gap is widened by it so that the true
// outlines keep the gap.
constexpr double kChordTolerance = 0.05;
// Inward bends no deeper than this are filled, mm: the room lost is small
// against the gap, and each corner left in a bend is one more convex piece
// for the no-fit polygons, whose sums' merging takes most of the nesting's
// time (50 open arcs and plates nest in 20 s at 1 mm, in 4 s at 3 mm).
constexpr double kPocketTolerance = 3;
// Turns tried in each pass, spread evenly round the circle from each part's
// smallest-box turn: the quarter turns first, which a sheet's sides favour.
constexpr int kPassTurns[] = {4, 8, 16};

ClipperLib::cInt Units(double mm) { return static_cast<ClipperLib::cInt>(std::llround(mm * kUnitsPerMm)); }

bool Fits(const TBox& box, TFlatSize stock) { return box.Width() <= stock.width && box.Height() <= stock.height; }

// The turn a part starts from: its smallest box, or a quarter turn on, or
// any turn that fits the stock.
double StartingTurn(const TFlatPart& part, TFlatSize stock) {
  const double smallest = SmallestBoxTurn(part.cut);
  for (const double turn : {smallest, smallest + 90}) {
    if (Fits(TurnedBounds(part.cut, turn), stock)) return turn;
  }
  if (const std::optional<double> fitting = TurnThatFits(part.cut, stock)) return *fitting;
  const TBox box = TurnedBounds(part.cut, smallest);
  throw EDrawingError(PartName(part) + " does not fit the stock sheet of " + SizeText(stock.width, stock.height) +
                      " in any turn: its smallest box is " + SizeText(box.Width(), box.Height()));
}

// The part's nesting outline turned to its start, clockwise and closed as
// the library's Clipper backend takes a shape.
libnest2d::Item OutlineItem(const TFlatPart& part, double turn) {
  const std::vector<TPoint> outline = NestingOutline(Rotated(part.cut, turn), kChordTolerance, kPocketTolerance);
  ClipperLib::Path path;
  for (auto p = outline.rbegin(); p != outline.rend(); ++p) path.push_back({Units(p->x), Units(p->y)});
  path.push_back(path.front());
  return libnest2d::Item(path);
}

struct TPassResult {
  bool finished = false;
  std::vector<TStockSheet> stock_sheets;
};

TPassResult RunPass(const std::vector<TFlatPart>& parts, const std::vector<double>& turns, TFlatSize stock, double gap,
                    int pass, const std::function<bool()>& stop, const std::function<void(int placed)>& placed) {
  const TConvexPieceCache pieces;
  std::vector<libnest2d::Item> items;
  for (std::size_t i = 0; i < parts.size(); ++i) items.push_back(OutlineItem(parts[i], turns[i]));
  TNester config;
  config.placer_config.rotations.clear();
  const int count = kPassTurns[pass];
  for (int k = 0; k < count; ++k) config.placer_config.rotations.emplace_back(2 * std::numbers::pi * k / count);
  config.placer_config.alignment = TNester::Placement::Alignment::BOTTOM_LEFT;
  config.placer_config.starting_point = TNester::Placement::Alignment::BOTTOM_LEFT;
  // One core, and the same layout for the same parts every run.
  config.placer_config.parallel = false;
  // Each outline grows by half the distance, the sheet by as much, so that a
  // part may reach the sheet's edge; the chords' error on both sides and the
  // room for pulling a part onto the sheet afterwards widen it.
  const double distance = gap + 6 * kChordTolerance;
  const double grow = distance / 2 + kChordTolerance;
  const libnest2d::Box bin({Units(-grow), Units(-grow)}, {Units(stock.width + grow), Units(stock.height + grow)});
  const int total = static_cast<int>(items.size());
  libnest2d::NestControl control(
      [&](unsigned remaining) {
        if (placed) placed(total - static_cast<int>(remaining));
      },
      [&] { return stop(); });
  const std::size_t stock_sheets = libnest2d::nest(items, bin, Units(distance), config, control);
  const bool stopped = stop();

  TPassResult result;
  result.stock_sheets.resize(stock_sheets);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int stock_sheet = items[i].binId();
    if (stock_sheet < 0 || static_cast<std::size_t>(stock_sheet) >= stock_sheets) {
      if (stopped) return {};
      // A part that fits the stock only just, in one turn, the library may
      // not place at all: it takes a sheet of its own in its starting turn.
      const TBox box = TurnedBounds(parts[i].cut, turns[i]);
      result.stock_sheets.push_back({{{static_cast<int>(i), turns[i], {-box.x0, -box.y0}}}});
      continue;
    }
    const double rotation = turns[i] + static_cast<double>(items[i].rotation()) * 180 / std::numbers::pi;
    const libnest2d::Point moved = items[i].translation();
    TPoint offset{static_cast<double>(libnest2d::getX(moved)) / kUnitsPerMm,
                  static_cast<double>(libnest2d::getY(moved)) / kUnitsPerMm};
    // The exact box, arcs and all, pulled onto the sheet where the chords
    // let it stand over by their error.
    const TBox box = TurnedBounds(parts[i].cut, rotation);
    offset.x += std::max(0.0, -(box.x0 + offset.x)) - std::max(0.0, box.x1 + offset.x - stock.width);
    offset.y += std::max(0.0, -(box.y0 + offset.y)) - std::max(0.0, box.y1 + offset.y - stock.height);
    result.stock_sheets[static_cast<std::size_t>(stock_sheet)].parts.push_back({static_cast<int>(i), rotation, offset});
  }
  for (TStockSheet& s : result.stock_sheets) {
    std::sort(s.parts.begin(), s.parts.end(),
              [](const TNestedPart& a, const TNestedPart& b) { return a.part < b.part; });
  }
  std::erase_if(result.stock_sheets, [](const TStockSheet& s) { return s.parts.empty(); });
  result.finished = true;
  return result;
}

// Of two layouts the one of fewer sheets, then of the emptier last sheet:
// its rest is the offcut a shop keeps.
double LastSheetArea(const std::vector<TFlatPart>& parts, const std::vector<TStockSheet>& stock_sheets) {
  double area = 0;
  for (const TNestedPart& nested : stock_sheets.back().parts) {
    area += OutlineArea(parts[static_cast<std::size_t>(nested.part)].cut);
  }
  return area;
}

// Each part's starting turn, raising what keeps the parts from being nested.
std::vector<double> StartingTurns(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap) {
  if (!(stock.width > 0 && stock.height > 0)) {
    throw EDrawingError("the stock sheet must have a width and a height above 0 mm");
  }
  if (!(gap >= 0)) throw EDrawingError("the gap between nested parts cannot be negative");
  std::vector<double> turns;
  for (const TFlatPart& part : parts) turns.push_back(StartingTurn(part, stock));
  return turns;
}

}  // namespace

void CheckNesting(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap) {
  StartingTurns(parts, stock, gap);
}

std::vector<TStockSheet> NestParts(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap,
                                   const TNestControl& control) {
  if (parts.empty()) {
    CheckNesting(parts, stock, gap);
    return {};
  }
  const std::vector<double> turns = StartingTurns(parts, stock, gap);
  double area = 0;
  for (const TFlatPart& part : parts) area += OutlineArea(part.cut);
  // No layout has fewer sheets than the parts' area asks.
  const auto fewest = static_cast<std::size_t>(std::max(1.0, std::ceil(area / (stock.width * stock.height))));

  const TClock::time_point start = TClock::now();
  const TClock::time_point deadline = start + std::chrono::duration_cast<TClock::duration>(
                                                  std::chrono::duration<double>(std::max(0.0, control.seconds)));
  constexpr int kPasses = static_cast<int>(std::size(kPassTurns));
  std::vector<TStockSheet> best;
  for (int pass = 0; pass < kPasses; ++pass) {
    const bool may_stop = !best.empty();
    const auto stop = [&] {
      if (control.cancel && control.cancel->load()) return true;
      return may_stop && ((control.finish && control.finish->load()) || TClock::now() >= deadline);
    };
    const auto placed = [&](int count) {
      if (!control.progress) return;
      control.progress({pass + 1, kPasses, count, static_cast<int>(parts.size()), static_cast<int>(best.size()),
                        std::chrono::duration<double>(TClock::now() - start).count()});
    };
    TPassResult result = RunPass(parts, turns, stock, gap, pass, stop, placed);
    if (control.cancel && control.cancel->load()) throw ENestingCancelled();
    if (!result.finished) break;  // stopped: the first pass never is
    if (best.empty() || result.stock_sheets.size() < best.size() ||
        (result.stock_sheets.size() == best.size() &&
         LastSheetArea(parts, result.stock_sheets) < LastSheetArea(parts, best))) {
      best = std::move(result.stock_sheets);
    }
    if (best.size() <= fewest || TClock::now() >= deadline || (control.finish && control.finish->load())) break;
  }
  return best;
}

}  // namespace zelvanor
