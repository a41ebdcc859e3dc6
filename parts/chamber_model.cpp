#include "parts/chamber_model.h"

#include <stdexcept>
#include <string>

#include "parts/chamber_parts.h"
#include "parts/route_sections.h"
#include "parts/segment_pieces.h"

namespace zelvanor {

namespace {

[[noreturn]] void Missing(const char* what) {
  throw std::logic_error(std::string("the chamber model was built without ") + what);
}

}  // namespace

TChamberModel BuildChamberModel(const TDesignState& state, const TWorkshopOptions& options,
                                const TModelContents& contents, const TNestControl& nesting) {
  TChamberModel model{state, options, contents, {}, {}, {}, {}, {}};
  const bool bent = !options.route.empty();
  if (bent || contents.straight_pie_chamber) {
    model.pie_chamber = PieCutChamber(ChamberSectionShapes(state, options.thickness),
                                      options.route, options.seam_side);
    if (bent) model.pieces = PiecesThatFit(*model.pie_chamber, options);
  }
  if (contents.flat_parts) {
    model.parts = ChamberParts(state, options, bent ? &*model.pieces : nullptr);
    model.cut_list = MakeCutList(model.parts, options);
    if (contents.nesting && options.stock) {
      model.stock_sheets = NestParts(model.parts, *options.stock, options.gap, nesting);
    }
  }
  return model;
}

const std::vector<TFlatPart>& ModelParts(const TChamberModel& model) {
  if (!model.contents.flat_parts) Missing("its flat parts");
  return model.parts;
}

const TCutList& ModelCutList(const TChamberModel& model) {
  if (!model.contents.flat_parts) Missing("its cut list");
  return model.cut_list;
}

const std::vector<TStockSheet>& ModelStockSheets(const TChamberModel& model) {
  if (model.options.stock && !(model.contents.flat_parts && model.contents.nesting)) Missing("its nesting");
  return model.stock_sheets;
}

const TPieChamber& RouteChamber(const TChamberModel& model) {
  if (!model.pie_chamber) Missing("its pie-cut chamber");
  return *model.pie_chamber;
}

const TPieChamber& GeometryChamber(const TChamberModel& model) {
  if (model.pieces) return *model.pieces;
  return RouteChamber(model);
}

}  // namespace zelvanor
