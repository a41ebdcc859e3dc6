#pragma once

// Where texts may stand on and around one flat part, in the part's own
// frame: never across its cut line, a mark or another text. Rolling lines
// run from end to end every few degrees, so a label may lie across them.

#include <optional>
#include <vector>

#include "drawing/cutting_sheet_text.h"
#include "parts/flat_part.h"

namespace zelvanor {

// One text set in the ways it may be: lines, widest form first.
using TTextForms = std::vector<std::vector<std::string>>;

class TPartRoom {
 public:
  explicit TPartRoom(const TFlatPart& part);

  // The first height, then form, that fits somewhere in `region`, as near
  // `preferred` as the candidates go; on the part's sheet metal only, or
  // anywhere clear of the part. The block found is taken: later blocks keep off it.
  std::optional<TTextBlock> Place(const TTextForms& forms, const std::vector<double>& heights, const TBox& region,
                                  TPoint preferred, bool metal_only, TTextKind kind);

  // Keeps later blocks off a box.
  void Take(const TBox& box) { taken_.push_back(box); }

  // The part's outline, points no farther than the tolerance from it.
  const std::vector<TPoint>& Outline() const { return outline_; }

 private:
  bool Clear(const TBox& box) const;
  bool Inside(TPoint p) const;

  std::vector<TPoint> outline_;
  std::vector<TEtchLine> marks_;
  std::vector<TBox> taken_;
};

}  // namespace zelvanor
