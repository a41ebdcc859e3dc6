#include "parts/segment_pieces.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "parts/dimension_text.h"
#include "parts/drawing_error.h"
#include "parts/part_turn.h"
#include "parts/pie_cut_parts.h"

namespace zelvanor {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;
// More pieces than this make no part a builder would weld.
constexpr int kMostPieces = 100;
constexpr int kLeastCorners = 16;

// A square cut's edge: a straight line in a cylinder's flat, an arc of
// radius r / sin alpha spanning 2 pi sin alpha in a cone's, whose chords of
// angle theta stray from it by rho (1 - cos(theta / 2)). Evenly spaced, so
// both pieces that share it have corners at the same azimuths.
std::vector<double> SquareEdge(const TSectionShape& shape, double axial, double tolerance) {
  int corners = kLeastCorners;
  if (!IsCylinder(shape)) {
    const double s = std::sin(HalfAngle(shape) * kPi / 180);
    const double radius = shape.from_radius + (shape.to_radius - shape.from_radius) * axial / shape.length;
    const double rho = radius / s;
    const double chord = 2 * std::acos(std::max(-1.0, 1 - tolerance / (2 * rho)));
    corners = std::max(corners, static_cast<int>(std::ceil(kTurn * s / chord)));
  }
  std::vector<double> azimuths;
  for (int i = 0; i < corners; ++i) azimuths.push_back(kTurn * i / corners);
  azimuths.push_back(kTurn);
  return azimuths;
}

// The extremes of a cut along the axis lie at the inside and the outside of
// its bend; the edge's corners are taken too, for a square end.
double HighestStart(const TPieSegment& segment) {
  if (!segment.start) return 0;
  const double inside = segment.start->toward - segment.seam;
  double highest = std::max(StartAxial(segment, inside), StartAxial(segment, inside + kPi));
  for (const double a : segment.start_edge) highest = std::max(highest, StartAxial(segment, a));
  return highest;
}

double LowestEnd(const TPieSegment& segment) {
  if (!segment.end) return segment.shape.length;
  const double inside = segment.end->toward - segment.seam;
  double lowest = std::min(EndAxial(segment, inside), EndAxial(segment, inside + kPi));
  for (const double a : segment.end_edge) lowest = std::min(lowest, EndAxial(segment, a));
  return lowest;
}

bool Fits(const TPieSegment& segment, const TWorkshopOptions& options) {
  return TurnThatFits(PieCutPart(segment, nullptr, nullptr, options).cut, *options.max_part).has_value();
}

// The segment in `count` pieces of equal centreline length, each square
// cut kShortestEdge clear of the segment's own end cuts; none when a cut
// would come nearer or a piece does not fit.
std::optional<std::vector<TPieSegment>> Pieces(const TPieSegment& segment, int count, const TWorkshopOptions& options,
                                               double tolerance) {
  const double from = segment.start ? segment.start_centre : 0;
  const double to = segment.end ? segment.end_centre : segment.shape.length;
  const double step = (to - from) / count;
  const double first = from + step;
  const double last = from + step * (count - 1);
  if (step < kShortestEdge || first < HighestStart(segment) + kShortestEdge ||
      last > LowestEnd(segment) - kShortestEdge) {
    return std::nullopt;
  }
  std::vector<TPieSegment> pieces;
  for (int i = 0; i < count; ++i) {
    TPieSegment piece = segment;
    if (i > 0) {
      piece.start_centre = from + step * i;
      piece.start = TCutPlane{piece.start_centre, 0, 0};
      piece.start_bend = 0;
      piece.start_edge = SquareEdge(segment.shape, piece.start_centre, tolerance);
    }
    if (i + 1 < count) {
      piece.end_centre = from + step * (i + 1);
      piece.end = TCutPlane{piece.end_centre, 0, 0};
      piece.end_bend = 0;
      piece.end_edge = SquareEdge(segment.shape, piece.end_centre, tolerance);
    }
    if (!Fits(piece, options)) return std::nullopt;
    pieces.push_back(piece);
  }
  return pieces;
}

std::vector<TPieSegment> SplitToFit(const TPieSegment& segment, const TWorkshopOptions& options, double tolerance) {
  if (Fits(segment, options)) return {segment};
  for (int count = 2; count <= kMostPieces; ++count) {
    if (auto pieces = Pieces(segment, count, options, tolerance)) return std::move(*pieces);
  }
  const TFlatPart whole = PieCutPart(segment, nullptr, nullptr, options);
  const TBox box = OutlineBounds(whole.cut);
  throw EDrawingError(PartName(whole) + " does not fit the largest part of " +
                      SizeText(options.max_part->width, options.max_part->height) +
                      " in any turn, even cut square to " + "its axis between its end cuts in up to " +
                      std::to_string(kMostPieces) + " pieces of equal length; its flat pattern is " +
                      SizeText(box.Width(), box.Height()));
}

}  // namespace

TPieChamber PiecesThatFit(const TPieChamber& chamber, const TWorkshopOptions& options, double tolerance) {
  if (!options.max_part) return chamber;
  TPieChamber split;
  split.joints = chamber.joints;
  for (const TPieSegment& segment : chamber.segments) {
    for (TPieSegment& piece : SplitToFit(segment, options, tolerance)) split.segments.push_back(std::move(piece));
  }
  // Numbered over their section.
  for (std::size_t first = 0; first < split.segments.size();) {
    std::size_t end = first;
    while (end < split.segments.size() && split.segments[end].shape.section == split.segments[first].shape.section) {
      ++end;
    }
    for (std::size_t i = first; i < end; ++i) {
      split.segments[i].segment = static_cast<int>(i - first) + 1;
      split.segments[i].segments = static_cast<int>(end - first);
    }
    first = end;
  }
  return split;
}

}  // namespace zelvanor
