#pragma once

// What the window's views draw: one model of the design, built once per
// edit, and the PDF's pages planned from it. Views, print and export all
// take it, so that everything the builder sees is the same parts.

#include <array>
#include <optional>

#include "drawing/paper_name.h"
#include "drawing/pdf_book.h"
#include "engine/design_state.h"
#include "parts/chamber_model.h"
#include "parts/model_contents.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// What the views show: the PDF's pages hold every part and the nesting, the
// 3-D view the chamber as the mesh rolls it up; an export of another output
// builds what that output needs.
inline constexpr std::array<TModelOutput, 2> kViewOutputs{TModelOutput::Pdf, TModelOutput::Mesh};

struct TDrawnDesign {
  // While its nesting runs elsewhere (workshop/background_nesting.h) the
  // model stands without its stock, `nesting_stock` holding it, and its
  // pages are planned without the nested sheets.
  TChamberModel model;
  TPaper paper = TPaper::A4;
  std::optional<TFlatSize> nesting_stock;
  bool NestingPending() const { return nesting_stock.has_value(); }
  // The PDF's pages, planned the first time the parts or the pages are shown
  // or printed: planning them is most of an edit's work, and the chamber
  // and 3-D views, which the builder sees first, do not need them.
  // Raises EDrawingError as PlanBook does, each time it is asked.
  const TPdfBook& Book() const;
  bool Planned() const { return book_.has_value(); }

 private:
  mutable std::optional<TPdfBook> book_;
};

// Raises ERouteError as BuildChamberModel does, and EDrawingError for a part
// that no stock sheet takes; the nesting itself is left pending.
TDrawnDesign DrawDesign(const TDesignState& state, const TWorkshopOptions& options, TPaper paper);

// The pending design with its stock back and nested onto `stock_sheets`.
TDrawnDesign NestedDesign(const TDrawnDesign& pending, std::vector<TStockSheet> stock_sheets);

}  // namespace zelvanor
