#include "drawing/segment_ends.h"

#include <stdexcept>

namespace zelvanor {

namespace {

// The colours PieCutInk gives the ends: a cylinder's port-side end and a
// cone's narrow end are blue, the others red.
bool PortSideBlue(const TFlatPart& part) {
  return part.shape == TPartShape::Cylinder || part.inside_from <= part.inside_to;
}

// An end: on a bend's joint, square to the next part, or the chamber's own.
QString End(int bend, const TFlatPart* across, const QString& own_end, const TPageTexts& texts) {
  if (!across) return own_end;
  if (bend > 0) return texts.joint_end.arg(QString::number(bend), texts.part_name(*across));
  return texts.square_end.arg(texts.part_name(*across));
}

}  // namespace

QString SegmentEnds(const std::vector<TFlatPart>& parts, const TPieChamber& pieces, std::size_t index,
                    const TPageTexts& texts) {
  if (parts.size() != pieces.segments.size() || index >= parts.size()) {
    throw std::logic_error("a segment's ends need one part for each segment");
  }
  const TFlatPart& part = parts[index];
  const TPieSegment& segment = pieces.segments[index];
  const TFlatPart* before = index > 0 ? &parts[index - 1] : nullptr;
  const TFlatPart* after = index + 1 < parts.size() ? &parts[index + 1] : nullptr;
  const bool blue = PortSideBlue(part);
  return texts.segment_ends.arg(blue ? texts.blue : texts.red, End(segment.start_bend, before, texts.port_end, texts),
                                blue ? texts.red : texts.blue, End(segment.end_bend, after, texts.open_end, texts));
}

}  // namespace zelvanor
