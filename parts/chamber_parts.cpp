#include "parts/chamber_parts.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <stdexcept>
#include <string>

#include "parts/design_sectors.h"
#include "engine/number_text.h"
#include "parts/dimension_text.h"
#include "parts/drawing_error.h"
#include "parts/exact_design.h"
#include "parts/largest_drawing.h"
#include "parts/part_marks.h"
#include "parts/part_turn.h"
#include "parts/pie_cut_parts.h"
#include "parts/sector_geometry.h"
#include "report/format_fixed.h"

namespace zelvanor {

namespace {

constexpr double kDegree = std::numbers::pi / 180;
// More segments than this make no part a builder would weld.
constexpr int kMostSegments = 100;

// One section before it is cut into segments: inside diameters at its port
// and far ends, its axial length and, for a cone, the slant radii of its
// mid-surface at those ends.
struct TSectionSpec {
  TSection section = TSection::Header;
  TPartShape shape = TPartShape::Cylinder;
  double inside_from = 0;
  double inside_to = 0;
  double length = 0;
  double half_angle = 0;
  double radius_from = 0;
  double radius_to = 0;
  double sweep = 0;
};

void CheckOption(double value, const char* what) {
  if (!(std::isfinite(value) && value >= 0 && value <= kMaxDrawingMm)) {
    throw EDrawingError(std::string("the ") + what + " must be a size of zero or more millimetres");
  }
}

// A cone's strip lies in the gap between its two straight edges; in a
// nearly closed sector it would reach across the first edge.
void CheckConeStrip(const TFlatPart& part, double seam) {
  if (seam == 0 || part.sweep <= 180) return;
  const TPoint outward = Polar(seam, part.sweep + 90);
  for (const double r : {part.inner, part.outer}) {
    const TPoint on_edge = Polar(r, part.sweep);
    const double angle = std::atan2(on_edge.y + outward.y, on_edge.x + outward.x) / kDegree;
    if (!AngleOnArc(angle, part.sweep, 360 - part.sweep)) {
      throw EDrawingError("the " + LengthText(seam, TUnits::Millimetres) + " seam strip of " + PartName(part) +
                          " would overlap its other straight edge: the sector leaves a gap of " +
                          FormatFixed(360 - part.sweep, 0, 1) + " degrees");
    }
  }
}

TOutline ConeOutline(const TFlatPart& part, double seam) {
  const double quarter = std::tan(part.sweep * kDegree / 4);
  const TPoint outer_end = Polar(part.outer, part.sweep);
  const TPoint inner_end = Polar(part.inner, part.sweep);
  TOutline outline;
  if (part.inner > 0) outline.push_back({{part.inner, 0}, 0});
  outline.push_back({{part.outer, 0}, quarter});
  outline.push_back({outer_end, 0});
  if (seam > 0) {
    const TPoint outward = Polar(seam, part.sweep + 90);
    outline.push_back({{outer_end.x + outward.x, outer_end.y + outward.y}, 0});
    outline.push_back({{inner_end.x + outward.x, inner_end.y + outward.y}, 0});
  }
  if (part.inner > 0) {
    outline.push_back({inner_end, -quarter});
  } else if (seam > 0) {
    outline.push_back({inner_end, 0});  // the apex, where the strip ends
  }
  return outline;
}

TOutline CylinderOutline(const TFlatPart& part, double seam) {
  const double width = part.circumference + seam;
  return {{{0, 0}, 0}, {{width, 0}, 0}, {{width, part.length}, 0}, {{0, part.length}, 0}};
}

void CheckSize(const TFlatPart& part) {
  const TBox box = OutlineBounds(part.cut);
  for (const double extent : {box.Width(), box.Height(), std::abs(box.x0), std::abs(box.y0)}) {
    if (!(extent <= kMaxDrawingMm)) {
      throw EDrawingError(PartName(part) + " is too large to draw: its flat pattern spans " +
                          MessageNumber(std::max(box.Width(), box.Height()), 1) + " mm");
    }
  }
}

// Segment `segment` of `segments` equal axial lengths of the section.
TFlatPart Develop(const TSectionSpec& spec, int segment, int segments, const TWorkshopOptions& options) {
  const double from = static_cast<double>(segment - 1) / segments;
  const double to = static_cast<double>(segment) / segments;
  const auto along = [&](double a, double b, double u) { return u == 0 ? a : u == 1 ? b : a + (b - a) * u; };

  TFlatPart part;
  part.section = spec.section;
  part.segment = segment;
  part.segments = segments;
  part.shape = spec.shape;
  part.inside_from = along(spec.inside_from, spec.inside_to, from);
  part.inside_to = along(spec.inside_from, spec.inside_to, to);
  part.length = segments == 1 ? spec.length : spec.length / segments;
  part.half_angle = spec.half_angle;
  if (spec.shape == TPartShape::Cone) {
    const double r_from = along(spec.radius_from, spec.radius_to, from);
    const double r_to = along(spec.radius_from, spec.radius_to, to);
    part.inner = std::min(r_from, r_to);
    part.outer = std::max(r_from, r_to);
    part.sweep = spec.sweep;
    CheckConeStrip(part, options.seam);
    part.cut = ConeOutline(part, options.seam);
  } else {
    part.circumference = std::numbers::pi * (part.inside_from + options.thickness);
    part.cut = CylinderOutline(part, options.seam);
  }
  CheckSize(part);
  AddMarks(part, options);
  return part;
}

TSectionSpec Cylinder(TSection section, long double diameter, long double length) {
  TSectionSpec spec;
  spec.section = section;
  spec.inside_from = spec.inside_to = static_cast<double>(diameter);
  spec.length = static_cast<double>(length);
  return spec;
}

// The exact sector, its radii moved out to the sheet's mid-surface.
TSectionSpec Cone(TSection section, const TConeSector& sector, long double half_angle, long double from, long double to,
                  long double length, double thickness) {
  TSectionSpec spec;
  spec.section = section;
  spec.shape = TPartShape::Cone;
  spec.inside_from = static_cast<double>(from);
  spec.inside_to = static_cast<double>(to);
  spec.length = static_cast<double>(length);
  spec.half_angle = static_cast<double>(half_angle);
  const double grow = MidSurfaceGrowth(thickness, spec.half_angle);
  const bool port_is_narrow = from <= to;
  spec.radius_from = (port_is_narrow ? sector.inner : sector.outer) + grow;
  spec.radius_to = (port_is_narrow ? sector.outer : sector.inner) + grow;
  spec.sweep = sector.sweep;
  return spec;
}

// The section in `segments` segments when every one fits `max_part` in some
// turn; none otherwise. The widest segment is tried first, as the likeliest
// not to fit.
std::optional<std::vector<TFlatPart>> SplitToFit(const TSectionSpec& spec, int segments, TFlatSize max_part,
                                                 const TWorkshopOptions& options) {
  std::vector<TFlatPart> parts;
  for (int segment = 1; segment <= segments; ++segment) parts.push_back(Develop(spec, segment, segments, options));
  const bool widest_last = spec.shape == TPartShape::Cone && spec.radius_to > spec.radius_from;
  for (int i = 0; i < segments; ++i) {
    if (!TurnThatFits(parts[widest_last ? segments - 1 - i : i].cut, max_part)) return std::nullopt;
  }
  return parts;
}

// The section whole, or in the fewest segments of equal length that fit.
std::vector<TFlatPart> SectionParts(const TSectionSpec& spec, const TWorkshopOptions& options) {
  if (!options.max_part) return {Develop(spec, 1, 1, options)};
  for (int segments = 1; segments <= kMostSegments; ++segments) {
    if (auto parts = SplitToFit(spec, segments, *options.max_part, options)) return std::move(*parts);
  }
  const TFlatPart whole = Develop(spec, 1, 1, options);
  const TBox box = OutlineBounds(whole.cut);
  std::string problem = PartName(whole) + " does not fit the largest part of " +
                        SizeText(options.max_part->width, options.max_part->height) + " in any turn, even in " +
                        std::to_string(kMostSegments) + " segments of equal length; its flat pattern is " +
                        SizeText(box.Width(), box.Height());
  if (spec.shape == TPartShape::Cylinder) {
    problem += ", and a cylinder is split along its length only, not round its " +
               LengthText(whole.circumference, TUnits::Millimetres) + " circumference";
  }
  throw EDrawingError(problem);
}

}  // namespace

std::vector<TFlatPart> ChamberParts(const TDesignState& state, const TWorkshopOptions& options,
                                    const TPieChamber* pieces) {
  CheckOption(options.thickness, "sheet thickness");
  CheckOption(options.seam, "seam allowance");
  if (options.max_part) {
    const TFlatSize size = *options.max_part;
    if (!(size.width > 0 && size.height > 0 && size.width <= kMaxDrawingMm && size.height <= kMaxDrawingMm)) {
      throw EDrawingError("the largest part must have a width and a height above 0 mm");
    }
  }
  if (!options.route.empty()) {
    if (!pieces) throw std::invalid_argument("the parts of a bent chamber are cut from its pie-cut chamber");
    return PieCutParts(*pieces, options);
  }
  const TDesignResults results = ExactResults(state);
  const TDesignInputs& inputs = state.inputs;
  const TDesignSectors sectors = DesignSectors(results);
  const TSectionSpec sections[] = {
      Cylinder(TSection::Header, inputs.d1, results.L1),
      Cone(TSection::Diffuzor, sectors.diffuzor, inputs.dsz, inputs.d1, results.D3, results.L2, options.thickness),
      Cylinder(TSection::Belly, results.D3, results.L3),
      Cone(TSection::Konfuzor, sectors.konfuzor, inputs.ksz, results.D3, results.D5, results.L4, options.thickness),
      Cylinder(TSection::Tailpipe, results.D5, results.L5),
  };
  std::vector<TFlatPart> parts;
  for (const TSectionSpec& spec : sections) {
    // A cone keeps the pattern its radii give even when its length is
    // almost 0, as the templates always drew it.
    const bool empty = spec.shape == TPartShape::Cone ? !(spec.radius_from != spec.radius_to) : !(spec.length > 0);
    if (empty) continue;
    for (TFlatPart& part : SectionParts(spec, options)) parts.push_back(std::move(part));
  }
  return parts;
}

}  // namespace zelvanor
