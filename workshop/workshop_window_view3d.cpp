// The model the window's 3-D tab shows after every Calculate.

#include "engine/errors.h"
#include "parts/chamber_model.h"
#include "qt_text/to_qstring.h"
#include "workshop/option_fields.h"
#include "workshop/route_rows.h"
#include "workshop/view_3d.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

// The 3-D view builds its own model until the window keeps one for all its
// views; only what the view draws, so that a part too large for the stock
// does not keep the chamber from showing.
std::optional<TChamberModel> TWorkshopWindow::CurrentModel(QString& problem) const {
  if (!last_valid_) {
    problem = tr("There is no valid design to show yet.");
    return std::nullopt;
  }
  const TOptionsCheck options = CheckOptions(design_.options, separator_);
  const TRouteCheck route = CheckRoute(design_.route, separator_);
  if (!options.Ok() || !route.problems.empty()) {
    problem = tr("The builder's options or the route are refused: the view shows the last chamber it could build.");
    return std::nullopt;
  }
  TWorkshopOptions built_with = options.options;
  built_with.route = route.route;
  TModelContents contents;
  contents.flat_parts = false;
  contents.nesting = false;
  contents.straight_pie_chamber = true;
  try {
    return BuildChamberModel(last_valid_->state, built_with, contents);
  } catch (const Exception& refusal) {
    problem = tr("The chamber cannot be built: %1").arg(ToQString(refusal.Message()));
    return std::nullopt;
  }
}

void TWorkshopWindow::Show3dModel() {
  if (!view3d_) return;
  QString problem;
  if (const std::optional<TChamberModel> model = CurrentModel(problem)) view3d_->ShowModel(*model);
  view3d_->ShowProblem(problem);
}

}  // namespace zelvanor
