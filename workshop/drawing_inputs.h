#pragma once

// What the drawings of the builder's current texts are made from: the
// valid design's state, the options with the route, and the paper; or why
// the current texts give none.

#include <QString>

#include <optional>

#include "drawing/paper_name.h"
#include "engine/design_state.h"
#include "parts/workshop_options.h"
#include "workshop/design_calculation.h"
#include "workshop/route_rows.h"
#include "workshop/workshop_design.h"

namespace zelvanor {

struct TDrawingInputs {
  TDesignState state;
  TWorkshopOptions options;  // with the route
  TPaper paper = TPaper::A4;
  double nest_seconds = kNestingSeconds;
};

struct TDrawingInputsCheck {
  std::optional<TDrawingInputs> inputs;
  QString problem;    // why there are none, in the window's language
  TRouteCheck route;  // the route's rows as read
};

TDrawingInputsCheck DrawingInputs(const TCalculation& calculation, const TWorkshopDesign& design, char32_t separator);

}  // namespace zelvanor
