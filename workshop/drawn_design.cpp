#include "workshop/drawn_design.h"

#include "workshop/page_texts.h"

namespace zelvanor {

TDrawnDesign DrawDesign(const TDesignState& state, const TWorkshopOptions& options, TPaper paper) {
  TModelContents contents = ContentsFor(kViewOutputs);
  contents.nesting = false;
  TDrawnDesign drawn;
  drawn.model = BuildChamberModel(state, options, contents);
  drawn.paper = paper;
  if (options.stock) {
    // Refused at once, as the nesting would refuse it.
    CheckNesting(drawn.model.parts, *options.stock, options.gap);
    drawn.nesting_stock = options.stock;
    drawn.model.options.stock.reset();
  }
  return drawn;
}

TDrawnDesign NestedDesign(const TDrawnDesign& pending, std::vector<TStockSheet> stock_sheets) {
  TDrawnDesign nested;
  nested.model = pending.model;
  nested.paper = pending.paper;
  nested.model.options.stock = pending.nesting_stock;
  nested.model.contents.nesting = true;
  nested.model.stock_sheets = std::move(stock_sheets);
  return nested;
}

const TPdfBook& TDrawnDesign::Book() const {
  if (!book_) book_ = PlanBook(model, paper, {}, WindowPageTexts());
  return *book_;
}

}  // namespace zelvanor
