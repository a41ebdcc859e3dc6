#include "drawing/segment_ends.h"

#include <stdexcept>

namespace zelvanor {

namespace {

// The colours PieCutInk gives the ends: a cylinder's port-side end and a
// cone's narrow end are blue, the others red.
QString PortSideColour(const TFlatPart& part) {
  const bool narrow = part.shape == TPartShape::Cylinder || part.inside_from <= part.inside_to;
  return narrow ? QStringLiteral("blue") : QStringLiteral("red");
}

QString FarColour(const TFlatPart& part) {
  return PortSideColour(part) == QStringLiteral("blue") ? QStringLiteral("red") : QStringLiteral("blue");
}

QString Name(const TFlatPart& part) { return QString::fromStdString(PartName(part)); }

// An end: on a bend's joint, square to the next part, or the chamber's own.
QString End(int bend, const TFlatPart* across, const QString& own_end) {
  if (!across) return own_end;
  if (bend > 0) return QStringLiteral("joint %1, meets %2").arg(bend).arg(Name(*across));
  return QStringLiteral("square joint, meets %1").arg(Name(*across));
}

}  // namespace

QString SegmentEnds(const std::vector<TFlatPart>& parts, const TPieChamber& pieces, std::size_t index) {
  if (parts.size() != pieces.segments.size() || index >= parts.size()) {
    throw std::logic_error("a segment's ends need one part for each segment");
  }
  const TFlatPart& part = parts[index];
  const TPieSegment& segment = pieces.segments[index];
  const TFlatPart* before = index > 0 ? &parts[index - 1] : nullptr;
  const TFlatPart* after = index + 1 < parts.size() ? &parts[index + 1] : nullptr;
  return QStringLiteral("Port-side end (%1): %2; far end (%3): %4. The printed face is the outside.")
      .arg(PortSideColour(part), End(segment.start_bend, before, QStringLiteral("the port")), FarColour(part),
           End(segment.end_bend, after, QStringLiteral("the open end")));
}

}  // namespace zelvanor
