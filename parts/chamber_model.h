#pragma once

// The chamber as a builder cuts it, made once from the design and the
// workshop options: its flat parts, their cut list and nesting, and the bent
// chamber they are cut from. Every writer and view draws from a model and
// none builds parts of its own, so that one run (or one edit in a window)
// develops the chamber once and everything shows the same parts. The model
// holds what it was built from and nothing that points elsewhere: it may
// outlive the state and the options, and moving it is cheap.

#include <optional>
#include <vector>

#include "engine/design_state.h"
#include "parts/cut_list.h"
#include "parts/flat_part.h"
#include "parts/nesting.h"
#include "parts/pie_cuts.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// What a model is built with. Each of these costs, and each can refuse a
// design the others take (a part too large for the stock, a straight
// chamber's cones that no pie-cut chamber can be made of), so a run asks only
// for what it writes.
struct TModelContents {
  bool flat_parts = true;  // with their cut list
  bool nesting = true;     // of the flat parts onto the options' stock, when one is given
  // The pie-cut chamber of a straight chamber too, for its geometry and
  // mesh; a bent chamber always has one.
  bool straight_pie_chamber = false;
};

struct TChamberModel {
  TDesignState state;
  TWorkshopOptions options;
  TModelContents contents;
  // Port to tailpipe, as ChamberParts develops them; with a route, one for
  // each of `pieces`' segments in its order.
  std::vector<TFlatPart> parts;
  TCutList cut_list;
  std::vector<TStockSheet> stock_sheets;  // none without a stock
  // The pie-cut chamber, its segments whole between the bends: the one the
  // route views show.
  std::optional<TPieChamber> pie_chamber;
  // With a route, `pie_chamber`'s segments cut into pieces that fit the
  // largest part: the ones the parts, the geometry and the mesh are made of.
  std::optional<TPieChamber> pieces;
};

// Builds in this order, so that the first refusal is the one a run has
// always met first: the pie-cut chamber (ERouteError naming the bend when
// the route cannot be built), its pieces, the flat parts and their cut list,
// the nesting; EDrawingError for what cannot be developed, split or nested.
// `nesting` bounds the nesting's time and hears of its progress; the model
// keeps none of it.
TChamberModel BuildChamberModel(const TDesignState& state, const TWorkshopOptions& options,
                                const TModelContents& contents = {}, const TNestControl& nesting = {});

// What a writer draws; each raises std::logic_error when the model was built
// without it, rather than drawing nothing.
const std::vector<TFlatPart>& ModelParts(const TChamberModel& model);
const TCutList& ModelCutList(const TChamberModel& model);
const std::vector<TStockSheet>& ModelStockSheets(const TChamberModel& model);
// The bent chamber with its segments whole.
const TPieChamber& RouteChamber(const TChamberModel& model);
// What the geometry and the mesh show: a bent chamber's pieces, a straight
// chamber's sections whole.
const TPieChamber& GeometryChamber(const TChamberModel& model);

}  // namespace zelvanor
