#pragma once

// What the window's views draw: one model of the design, built once per
// edit, and the PDF's pages planned from it. Views, print and export all
// take it, so that everything the builder sees is the same parts.

#include <array>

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
  TChamberModel model;
  TPaper paper = TPaper::A4;
  TPdfBook book;
};

// Raises ERouteError and EDrawingError as BuildChamberModel and PlanBook do.
TDrawnDesign DrawDesign(const TDesignState& state, const TWorkshopOptions& options, TPaper paper);

}  // namespace zelvanor
