// The window's 3-D tab, drawn from the one model every view draws from.

#include "workshop/view_3d_tab.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

void TWorkshopWindow::Show3dModel() {
  if (!view3d_) return;
  if (drawn_) view3d_->ShowModel(drawn_);
  if (!drawn_) {
    view3d_->ShowProblem(tr("There is no valid design to show yet."));
  } else if (DrawingsStale()) {
    view3d_->ShowProblem(tr("Stale: %1").arg(drawings_problem_));
  } else {
    view3d_->ShowProblem(QString());
  }
}

}  // namespace zelvanor
