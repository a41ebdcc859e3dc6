#pragma once

// Measures a cone pattern from the rendered pages of the PDF alone. The
// pages of a tiled pattern are put together the way a person does it, by
// laying each page's alignment marks over its neighbour's; the outline is
// then measured in the assembled picture: the two straight edges fitted as
// lines meet at the apex, the arcs' radii are their pixels' distances from
// it.

#include <optional>
#include <vector>

#include "tests/support/pdf_tools.h"

namespace zelvanor {

struct TVec {
  double x = 0;
  double y = 0;
};

struct TTilePage {
  int row = 1;  // read from the page's caption
  int column = 1;
  TImage image;
};

enum class TApexFrom {
  Edges,     // the straight edges cross at a good angle
  OuterArc,  // edges nearly in line (t near 180 or 360): fit a circle to the outer arc
};

struct TMeasuredPattern {
  // Alignment: the largest disagreement, in pixels, between a mark and the
  // same mark on a neighbouring page once all pages are placed.
  double misfit = 0;
  int joins = 0;
  double outer = 0;               // mm
  double inner = 0;               // mm
  double sweep = 0;               // degrees, from the first straight edge to the second, counter-clockwise
  double first_edge = 0;          // mm, length of the first straight edge
  double second_edge = 0;         // mm
  double outer_chord = 0;         // mm between the outer ends of the two edges
  double inner_chord = 0;         // mm between their inner ends
  double largest_gap = 0;         // mm: the longest stretch of any outline part with no ink
  int pages_without_pattern = 0;  // pages that show no pattern ink and lie outside its sheet
  // In the assembled picture, px: for finding the marked points.
  TVec apex;
  TVec first_direction;  // unit vector along the first straight edge, away from the apex
  std::vector<TVec> annotation;
};

// Centres of the blobs of one colour, such as the alignment marks.
std::vector<TVec> BlobCentres(const TImage& image, TRgb color);

// Raises std::runtime_error when the pages cannot be put together.
TMeasuredPattern MeasurePattern(const std::vector<TTilePage>& pages, int dpi, TApexFrom apex_from);

// True when annotation ink lies within `radius` px of `at`.
bool AnnotationNear(const TMeasuredPattern& pattern, TVec at, double radius);

// The point (x, y) of the pattern's own frame (mm, first edge along +x) in
// the assembled picture.
TVec PatternPoint(const TMeasuredPattern& pattern, double x, double y, int dpi);

}  // namespace zelvanor
