#include "workshop/drawn_design.h"

namespace zelvanor {

TDrawnDesign DrawDesign(const TDesignState& state, const TWorkshopOptions& options, TPaper paper) {
  TDrawnDesign drawn;
  drawn.model = BuildChamberModel(state, options, ContentsFor(kViewOutputs));
  drawn.paper = paper;
  drawn.book = PlanBook(drawn.model, paper);
  return drawn;
}

}  // namespace zelvanor
