#include "drawing/dxf_labels.h"

#include <algorithm>
#include <cmath>

#include "drawing/drawing_error.h"
#include "drawing/number_text.h"

namespace zelvanor {

namespace {

// Text heights in mm, largest first; a label takes the first that fits.
constexpr double kHeights[] = {5, 3.5, 2.5, 1.8, 1.25, 0.9, 0.6, 0.4};
// Below this a label leaves its sheet metal for larger room elsewhere.
constexpr double kSmallestOnMetal = 2.5;
constexpr double kLinePitch = 1.6;  // baseline to baseline, times the height
constexpr double kClearance = 0.5;  // free room around a label, times the height
constexpr int kGridSteps = 40;      // candidate places along each side of a region

// One text broken into lines in the ways it may be set, widest first.
using TForms = std::vector<std::vector<std::string>>;

struct TPlaced {
  std::vector<std::string> lines;
  double height = 0;
  TBox box;  // with its clearance
};

TBox Shifted(const TBox& b, TPoint by) { return {b.x0 + by.x, b.y0 + by.y, b.x1 + by.x, b.y1 + by.y}; }

TPoint BlockSize(const std::vector<std::string>& lines, double height) {
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, line.size());
  return {static_cast<double>(longest) * height * kDxfCharWidth,
          height * (1 + kDxfDescender) + static_cast<double>(lines.size() - 1) * kLinePitch * height};
}

TPoint Centre(const TBox& b) { return {(b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2}; }

double Distance(TPoint p, TPoint q) { return std::hypot(p.x - q.x, p.y - q.y); }

// Evenly spaced values from `from` to `to`, both included.
std::vector<double> Steps(double from, double to) {
  std::vector<double> values;
  for (int i = 0; i <= kGridSteps; ++i) values.push_back(from + (to - from) * i / kGridSteps);
  return values;
}

// Candidate boxes of a size with their centres on a grid over `region`,
// nearest to `preferred` first.
std::vector<TBox> Candidates(const TBox& region, TPoint size, TPoint preferred) {
  std::vector<TBox> boxes;
  for (const double x : Steps(region.x0 + size.x / 2, region.x1 - size.x / 2)) {
    for (const double y : Steps(region.y0 + size.y / 2, region.y1 - size.y / 2)) {
      boxes.push_back({x - size.x / 2, y - size.y / 2, x + size.x / 2, y + size.y / 2});
    }
  }
  std::stable_sort(boxes.begin(), boxes.end(), [&](const TBox& p, const TBox& q) {
    return Distance(Centre(p), preferred) < Distance(Centre(q), preferred);
  });
  return boxes;
}

// True when the box lies wholly on the pattern's sheet metal: its corners
// are on it and no cut line crosses it.
bool OnMetal(const TSheetPattern& pattern, const TBox& sheet_box) {
  const TBox box = Shifted(sheet_box, {-pattern.apex.x, -pattern.apex.y});
  const TPlacedSector& s = pattern.figure.sector;
  for (const TPoint corner :
       {TPoint{box.x0, box.y0}, TPoint{box.x1, box.y0}, TPoint{box.x0, box.y1}, TPoint{box.x1, box.y1}}) {
    if (!SectorContains(s, corner)) return false;
  }
  const double end = s.start + s.sweep;
  if (ArcMeetsBox(s.outer, s.start, s.sweep, box)) return false;
  if (s.inner > 0 && ArcMeetsBox(s.inner, s.start, s.sweep, box)) return false;
  if (SegmentMeetsBox(Polar(s.inner, s.start), Polar(s.outer, s.start), box)) return false;
  return !SegmentMeetsBox(Polar(s.inner, end), Polar(s.outer, end), box);
}

bool MeetsMetal(const TSheet& sheet, const TBox& sheet_box) {
  return std::any_of(sheet.patterns.begin(), sheet.patterns.end(), [&](const TSheetPattern& p) {
    return SectorMeetsBox(p.figure.sector, Shifted(sheet_box, {-p.apex.x, -p.apex.y}));
  });
}

class TLabelLayout {
 public:
  explicit TLabelLayout(const TSheet& sheet) : sheet_(sheet) {}

  // On the pattern's own sheet metal, as near its middle as room allows.
  bool PlaceOnMetal(const TSheetPattern& pattern, const TForms& forms) {
    const TPlacedSector& s = pattern.figure.sector;
    const TPoint middle = Polar((s.inner + s.outer) / 2, s.start + s.sweep / 2);
    const TPoint preferred{pattern.apex.x + middle.x, pattern.apex.y + middle.y};
    const TBox region = Shifted(SectorBounds(s), pattern.apex);
    return Place(forms, region, preferred, kSmallestOnMetal,
                 [&](const TBox& grown) { return OnMetal(pattern, grown); });
  }

  // Anywhere on the sheet off the sheet metal, as near `preferred` as room allows.
  bool PlaceOffMetal(const TForms& forms, TPoint preferred) {
    const TBox sheet{0, 0, sheet_.width, sheet_.height};
    return Place(forms, sheet, preferred, 0, [&](const TBox& grown) {
      return grown.x0 >= 0 && grown.y0 >= 0 && grown.x1 <= sheet_.width && grown.y1 <= sheet_.height &&
             !MeetsMetal(sheet_, grown);
    });
  }

  std::vector<TDxfText> Texts() const {
    std::vector<TDxfText> texts;
    for (const TPlaced& p : placed_) {
      // The box holds the clearance; the last line's descenders rest on the rest.
      const double gap = kClearance * p.height;
      const double bottom = p.box.y0 + gap + kDxfDescender * p.height;
      const std::size_t n = p.lines.size();
      for (std::size_t i = 0; i < n; ++i) {
        texts.push_back(
            {{p.box.x0 + gap, bottom + static_cast<double>(n - 1 - i) * kLinePitch * p.height}, p.height, p.lines[i]});
      }
    }
    return texts;
  }

 private:
  template <typename TFits>
  bool Place(const TForms& forms, const TBox& region, TPoint preferred, double smallest, const TFits& fits) {
    for (const double height : kHeights) {
      if (height < smallest) break;
      for (const std::vector<std::string>& lines : forms) {
        const TPoint text = BlockSize(lines, height);
        const double gap = kClearance * height;
        const TPoint size{text.x + 2 * gap, text.y + 2 * gap};
        if (size.x > region.Width() || size.y > region.Height()) continue;
        for (const TBox& box : Candidates(region, size, preferred)) {
          const bool clear = std::none_of(placed_.begin(), placed_.end(),
                                          [&](const TPlaced& other) { return BoxesMeet(box, other.box); });
          if (clear && fits(box)) {
            placed_.push_back({lines, height, box});
            return true;
          }
        }
      }
    }
    return false;
  }

  const TSheet& sheet_;
  std::vector<TPlaced> placed_;
};

TForms PatternForms(const char* name, const TConePattern& values) {
  const std::string t = "t=" + Tenths(values.t).toStdString();
  const std::string a = "a=" + Tenths(values.a).toStdString();
  const std::string b = "b=" + Tenths(values.b).toStdString();
  return {{std::string(name) + " " + t + " " + a + " " + b}, {name, t + " " + a + " " + b}, {name, t, a, b}};
}

TForms WarningForms(long double l3) {
  const std::string value = "L3 is negative (" + Tenths(l3).toStdString() + " mm):";
  return {{value + " the two cones overlap, and this chamber cannot be built as calculated."},
          {value + " the two cones overlap,", "and this chamber cannot be built as calculated."},
          {value, "the two cones overlap, and this", "chamber cannot be built as", "calculated."}};
}

}  // namespace

TBox DxfTextBox(const TDxfText& text) {
  const double width = static_cast<double>(text.text.size()) * text.height * kDxfCharWidth;
  return {text.at.x, text.at.y - kDxfDescender * text.height, text.at.x + width, text.at.y + text.height};
}

std::vector<TDxfText> DxfLabels(const TSheet& sheet, const TDesignResults& results) {
  const char* names[] = {"DIFFUZOR", "KONFUZOR"};
  const TConePattern* values[] = {&results.diffuzor, &results.konfuzor};
  TLabelLayout layout(sheet);
  bool on_metal[2] = {false, false};
  for (int i = 0; i < 2; ++i) on_metal[i] = layout.PlaceOnMetal(sheet.patterns[i], PatternForms(names[i], *values[i]));
  // The warning reads first, from the sheet's corner at the origin.
  if (results.L3 < 0 && !layout.PlaceOffMetal(WarningForms(results.L3), {0, 0})) {
    throw EDrawingError("the DXF sheet has no room for the warning on L3");
  }
  for (int i = 0; i < 2; ++i) {
    if (on_metal[i]) continue;
    const TSheetPattern& p = sheet.patterns[i];
    const TPoint middle = Centre(Shifted(SectorBounds(p.figure.sector), p.apex));
    if (!layout.PlaceOffMetal(PatternForms(names[i], *values[i]), middle)) {
      throw EDrawingError(std::string("the DXF sheet has no room for the label of the ") + names[i]);
    }
  }
  return layout.Texts();
}

}  // namespace zelvanor
