#include "workshop/drawn_design.h"

#include "workshop/page_texts.h"

namespace zelvanor {

TDrawnDesign DrawDesign(const TDesignState& state, const TWorkshopOptions& options, TPaper paper) {
  TDrawnDesign drawn;
  drawn.model = BuildChamberModel(state, options, ContentsFor(kViewOutputs));
  drawn.paper = paper;
  return drawn;
}

const TPdfBook& TDrawnDesign::Book() const {
  if (!book_) book_ = PlanBook(model, paper, {}, WindowPageTexts());
  return *book_;
}

}  // namespace zelvanor
