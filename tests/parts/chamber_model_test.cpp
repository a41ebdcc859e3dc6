// The chamber model: a bent chamber's flat parts are the pieces its pie-cut
// chamber holds, and a model holds what it is asked for, refusing only for
// what it builds.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>

#include "parts/chamber_model.h"
#include "parts/drawing_error.h"
#include "parts/part_turn.h"
#include "tests/parts/five_bends.h"
#include "tests/support/design_for.h"

using namespace zelvanor;

namespace {

TWorkshopOptions Builder(TRoute route = {}) {
  TWorkshopOptions options;
  options.thickness = 1.5;
  options.seam = 5;
  options.max_part = TFlatSize{300, 300};
  options.stock = TFlatSize{1250, 625};
  options.route = std::move(route);
  return options;
}

// Small enough a largest part that the longer segments come in pieces.
TWorkshopOptions BentBuilder() {
  TWorkshopOptions options = Builder(kFiveBends);
  options.max_part = TFlatSize{200, 200};
  return options;
}

bool SamePoint(TPoint a, TPoint b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-9; }

TEST(ChamberModel, BentPartsAreThePiecesOfItsPieChamberInOrder) {
  const TChamberModel model = BuildChamberModel(DesignFor({}), BentBuilder());
  ASSERT_TRUE(model.pie_chamber && model.pieces);
  const TPieChamber& whole = *model.pie_chamber;
  const TPieChamber& pieces = *model.pieces;
  // The pieces are the whole segments cut square between their joints.
  EXPECT_GT(pieces.segments.size(), whole.segments.size());
  ASSERT_EQ(pieces.joints.size(), kFiveBends.size());
  ASSERT_EQ(whole.joints.size(), kFiveBends.size());
  for (std::size_t j = 0; j < whole.joints.size(); ++j) {
    EXPECT_EQ(pieces.joints[j].bend, whole.joints[j].bend);
    EXPECT_EQ(Norm(pieces.joints[j].centre - whole.joints[j].centre), 0) << j;
  }
  EXPECT_EQ(&GeometryChamber(model), &pieces);
  EXPECT_EQ(&RouteChamber(model), &whole);

  ASSERT_EQ(model.parts.size(), pieces.segments.size());
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    const TFlatPart& part = model.parts[i];
    const TPieSegment& piece = pieces.segments[i];
    EXPECT_TRUE(part.pie_cut) << i;
    EXPECT_EQ(part.section, piece.shape.section) << i;
    EXPECT_EQ(part.segment, piece.segment) << i;
    EXPECT_EQ(part.segments, piece.segments) << i;
    // Every corner of the piece's flat outline is a corner of the part's cut.
    for (const TPoint& corner : FlatOutline(piece)) {
      bool found = false;
      for (const TOutlineVertex& v : part.cut) found = found || SamePoint(v.at, corner);
      ASSERT_TRUE(found) << PartName(part) << " lacks its piece's corner " << corner.x << " " << corner.y;
    }
    EXPECT_TRUE(TurnThatFits(part.cut, *model.options.max_part)) << PartName(part);
  }

  // The cut list and the nesting are of those same parts.
  ASSERT_EQ(model.cut_list.rows.size(), model.parts.size());
  for (std::size_t i = 0; i < model.parts.size(); ++i) {
    EXPECT_EQ(model.cut_list.rows[i].part, PartName(model.parts[i]));
    EXPECT_DOUBLE_EQ(model.cut_list.rows[i].area, OutlineArea(model.parts[i].cut));
  }
  std::multiset<int> nested;
  for (const TStockSheet& stock_sheet : model.stock_sheets) {
    for (const TNestedPart& placed : stock_sheet.parts) nested.insert(placed.part);
  }
  ASSERT_EQ(nested.size(), model.parts.size());
  for (int i = 0; i < static_cast<int>(model.parts.size()); ++i) EXPECT_EQ(nested.count(i), 1u) << i;
}

// What the geometry and the mesh would show.
enum class TGeometry { None, WholeSections, Pieces };

// Each row: the options, what is asked for, and what the model then holds,
// or that building it is refused.
struct TContentsCase {
  const char* name;
  TWorkshopOptions options;
  TModelContents contents;
  bool refused;
  bool parts;
  bool nesting;
  TGeometry geometry;
};

void PrintTo(const TContentsCase& c, std::ostream* os) { *os << c.name; }

TWorkshopOptions WithMaxPart(TFlatSize size) {
  TWorkshopOptions options = Builder();
  options.max_part = size;
  return options;
}

TWorkshopOptions WithStock(TFlatSize size) {
  TWorkshopOptions options = Builder();
  options.stock = size;
  return options;
}

const TModelContents kEverything{};
const TModelContents kGeometryOnly{false, false, true};
const TModelContents kNoNesting{true, false, false};

const TContentsCase kContentsCases[] = {
    {"StraightHasNoPieChamberUnlessAsked", Builder(), kEverything, false, true, true, TGeometry::None},
    // The straight chamber's geometry shows its sections whole, though its
    // flat parts are split to fit.
    {"StraightGeometryShowsItsSectionsWhole", Builder(), {true, true, true}, false, true, true,
     TGeometry::WholeSections},
    {"BentAlwaysHasItsPieChamber", BentBuilder(), {false, false, false}, false, false, false, TGeometry::Pieces},
    {"PartsThatCannotBeSplitRefuse", WithMaxPart({10, 10}), kEverything, true, false, false, TGeometry::None},
    {"UnlessNoPartsAreAsked", WithMaxPart({10, 10}), kGeometryOnly, false, false, false, TGeometry::WholeSections},
    {"StockTooSmallRefusesTheNesting", WithStock({100, 100}), kEverything, true, false, false, TGeometry::None},
    {"UnlessNoNestingIsAsked", WithStock({100, 100}), kNoNesting, false, true, false, TGeometry::None},
};

class ChamberModelContents : public testing::TestWithParam<TContentsCase> {};

bool Holds(const std::function<void()>& read) {
  try {
    read();
    return true;
  } catch (const std::logic_error&) {
    return false;
  }
}

TEST_P(ChamberModelContents, HoldsWhatItIsAskedForAndRefusesOnlyForThat) {
  const TContentsCase& c = GetParam();
  const TDesignState state = DesignFor({});
  if (c.refused) {
    EXPECT_THROW(BuildChamberModel(state, c.options, c.contents), EDrawingError);
    return;
  }
  const TChamberModel model = BuildChamberModel(state, c.options, c.contents);
  EXPECT_EQ(Holds([&] { ModelParts(model); }), c.parts);
  EXPECT_EQ(Holds([&] { ModelCutList(model); }), c.parts);
  EXPECT_EQ(Holds([&] { ModelStockSheets(model); }), c.nesting);
  if (c.parts) {
    EXPECT_GT(model.parts.size(), 5u) << "split to fit the largest part";
  }
  if (c.nesting) {
    EXPECT_FALSE(model.stock_sheets.empty());
  }
  EXPECT_EQ(Holds([&] { GeometryChamber(model); }), c.geometry != TGeometry::None);
  if (c.geometry == TGeometry::WholeSections) {
    const std::vector<TPieSegment>& segments = GeometryChamber(model).segments;
    ASSERT_EQ(segments.size(), 5u);
    for (const TPieSegment& segment : segments) EXPECT_EQ(segment.segments, 1);
  }
  if (c.geometry == TGeometry::Pieces) {
    ASSERT_TRUE(model.pieces);
    EXPECT_EQ(&GeometryChamber(model), &*model.pieces);
    EXPECT_GT(model.pieces->segments.size(), model.pie_chamber->segments.size());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ChamberModelContents, testing::ValuesIn(kContentsCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
