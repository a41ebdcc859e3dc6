#include "workshop/drawing_inputs.h"

#include <QCoreApplication>

#include "workshop/option_fields.h"

namespace zelvanor {

TDrawingInputsCheck DrawingInputs(const TCalculation& calculation, const TWorkshopDesign& design, char32_t separator) {
  TDrawingInputsCheck check;
  check.route = CheckRoute(design.route, separator);
  const TOptionsCheck options = CheckOptions(design.options, separator);
  if (!calculation.Valid()) {
    check.problem = QCoreApplication::translate("DrawingInputs", "the design's texts are not a valid design");
  } else if (!options.Ok()) {
    check.problem = QCoreApplication::translate("DrawingInputs", "a builder's option is refused");
  } else if (!check.route.problems.empty()) {
    check.problem = QCoreApplication::translate("DrawingInputs", "a bend of the route is refused");
  } else {
    TDrawingInputs inputs{calculation.state, options.options, options.paper, options.nest_seconds};
    inputs.options.route = check.route.route;
    check.inputs = inputs;
  }
  return check;
}

}  // namespace zelvanor
