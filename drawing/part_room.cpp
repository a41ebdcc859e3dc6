#include "drawing/part_room.h"

#include <algorithm>
#include <cmath>

namespace zelvanor {

namespace {

constexpr double kOutlineTolerance = 0.01;  // mm, chord to arc
constexpr int kGridSteps = 40;              // candidate places along each side of a region

TPoint Centre(const TBox& b) { return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}; }

std::vector<double> Steps(double from, double to) {
  std::vector<double> values;
  for (int i = 0; i <= kGridSteps; ++i) values.push_back(from + (to - from) * i / kGridSteps);
  return values;
}

// Boxes of a size with their centres on a grid over `region`, nearest to
// `preferred` first.
std::vector<TBox> Candidates(const TBox& region, TPoint size, TPoint preferred) {
  std::vector<TBox> boxes;
  for (const double x : Steps(region.x0 + size.x / 2, region.x1 - size.x / 2)) {
    for (const double y : Steps(region.y0 + size.y / 2, region.y1 - size.y / 2)) {
      boxes.push_back({x - size.x / 2, y - size.y / 2, x + size.x / 2, y + size.y / 2});
    }
  }
  const auto distance = [&](const TBox& b) {
    const TPoint c = Centre(b);
    return std::hypot(c.x - preferred.x, c.y - preferred.y);
  };
  std::stable_sort(boxes.begin(), boxes.end(), [&](const TBox& p, const TBox& q) { return distance(p) < distance(q); });
  return boxes;
}

}  // namespace

TPartRoom::TPartRoom(const TFlatPart& part) : outline_(OutlinePoints(part.cut, kOutlineTolerance)) {
  for (const TEtchLine& line : part.etch) {
    if (line.kind != TEtchKind::RollingLine) marks_.push_back(line);
  }
}

// Crossing number of a ray towards +x.
bool TPartRoom::Inside(TPoint p) const {
  bool inside = false;
  for (std::size_t i = 0, j = outline_.size() - 1; i < outline_.size(); j = i++) {
    const TPoint a = outline_[i];
    const TPoint b = outline_[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
  }
  return inside;
}

bool TPartRoom::Clear(const TBox& box) const {
  for (std::size_t i = 0; i < outline_.size(); ++i) {
    if (SegmentMeetsBox(outline_[i], outline_[(i + 1) % outline_.size()], box)) return false;
  }
  for (const TEtchLine& mark : marks_) {
    if (SegmentMeetsBox(mark.from, mark.to, box)) return false;
  }
  return std::none_of(taken_.begin(), taken_.end(), [&](const TBox& other) { return BoxesMeet(box, other); });
}

std::optional<TTextBlock> TPartRoom::Place(const TTextForms& forms, const std::vector<double>& heights,
                                           const TBox& region, TPoint preferred, bool metal_only, TTextKind kind) {
  for (const double height : heights) {
    for (const std::vector<std::string>& lines : forms) {
      const TBox size = BlockBox(lines, height);
      if (size.Width() > region.Width() || size.Height() > region.Height()) continue;
      for (const TBox& box : Candidates(region, {size.Width(), size.Height()}, preferred)) {
        // A box that no cut line crosses lies wholly on the metal or off
        // it; off it, it must not hold the whole part either.
        const bool placed = Clear(box) && (!metal_only || Inside(Centre(box))) && !BoxContains(box, outline_.front());
        if (!placed) continue;
        taken_.push_back(box);
        return TTextBlock{lines, height, box, kind};
      }
    }
  }
  return std::nullopt;
}

}  // namespace zelvanor
