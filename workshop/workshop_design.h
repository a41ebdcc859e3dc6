#pragma once

// What the builder edits in the workshop window, as the texts its fields
// hold: the ten inputs, the builder's options and the bends of the route.
// Undo, the settings and the design file all go through this one state.

#include <QString>

#include <array>
#include <cstddef>
#include <vector>

#include "engine/input_fields.h"

namespace zelvanor {

enum TOptionIndex : std::size_t {
  kThicknessOption,
  kSeamOption,
  kSeamSideOption,
  kRollingLinesOption,
  kMaxPartOption,
  kStockOption,
  kGapOption,
  kNestSecondsOption,
  kUnitsOption,
  kPaperOption,
  kNameOption,
  kOptionCount,
};

struct TRouteRowTexts {
  QString position;  // mm
  QString angle;     // degrees
  QString roll;      // degrees; empty for 0
  friend bool operator==(const TRouteRowTexts&, const TRouteRowTexts&) = default;
};

struct TWorkshopDesign {
  std::array<QString, kInputFields.size()> inputs;
  // A choice holds its key: "inside", "mm", "A4".
  std::array<QString, kOptionCount> options;
  std::vector<TRouteRowTexts> route;
  friend bool operator==(const TWorkshopDesign&, const TWorkshopDesign&) = default;
};

// The calculator's default texts with `separator`, the options' defaults
// and no bends.
TWorkshopDesign DefaultWorkshopDesign(char32_t separator);

}  // namespace zelvanor
