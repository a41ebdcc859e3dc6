#pragma once

// One colour per kind of line. The outline's four parts differ so that a
// piece of it on one page of a tiled pattern says which part it is; page
// furniture (marks, join lines, captions, the calibration bar) has colours
// that no part of a pattern uses.

#include <QColor>

#include "drawing/pattern_figure.h"

namespace zelvanor {

inline QColor InkColor(TInk ink) {
  switch (ink) {
    case TInk::OuterArc:
      return {200, 0, 0};
    case TInk::InnerArc:
      return {0, 0, 200};
    case TInk::FirstEdge:
      return {0, 110, 0};
    case TInk::SecondEdge:
      return {0, 110, 110};
    case TInk::Etch:
      return {190, 120, 0};
    case TInk::Annotation:
      break;
  }
  return {64, 64, 64};
}

inline QColor AlignmentMarkColor() { return {200, 0, 200}; }
inline QColor JoinLineColor() { return {150, 150, 150}; }
inline QColor PageTextColor() { return {96, 96, 96}; }
inline QColor CalibrationBarColor() { return {0, 0, 0}; }
inline QColor WarningColor() { return {200, 80, 0}; }

inline constexpr double kOutlineWidth = 0.35;    // mm
inline constexpr double kAnnotationWidth = 0.2;  // mm

}  // namespace zelvanor
