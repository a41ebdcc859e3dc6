#include "drawing/cutting_sheet.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "drawing/belly_warning.h"
#include "drawing/drawing_limits.h"
#include "drawing/part_labels.h"
#include "drawing/part_room.h"
#include "parts/dimension_text.h"
#include "parts/drawing_error.h"

namespace zelvanor {

namespace {

// Label heights in mm, largest first; on the metal a label takes the first
// that fits, under the part it takes the last.
const std::vector<double> kLabelHeights = {5, 3.5, 2.5};
const std::vector<double> kSeamHeights = {3.5, 2.5, 1.8, 1.25, 0.9, 0.6, 0.4};
constexpr double kSeamSearch = 30;  // mm each way from the seam edge's label point
constexpr double kRowAspect = 1.5;  // a row's target width over the side of a square of the parts' cells

TBox Grown(const TBox& b, double by) { return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by}; }
TBox Moved(const TBox& b, TPoint by) { return {b.x0 + by.x, b.y0 + by.y, b.x1 + by.x, b.y1 + by.y}; }
TPoint Moved(TPoint p, TPoint by) { return {p.x + by.x, p.y + by.y}; }

TBox Meet(const TBox& a, const TBox& b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// The label's lines: the design, the part and its sizes, the inputs; the
// inputs' line broken at spaces into `pieces` lines of about equal length.
std::vector<std::string> LabelLines(const std::vector<std::string>& head, const std::string& inputs, int pieces) {
  std::vector<std::string> lines = head;
  std::size_t from = 0;
  for (int i = 1; i <= pieces; ++i) {
    std::size_t to = inputs.size();
    if (i < pieces) {
      const std::size_t aim = inputs.size() * i / pieces;
      to = inputs.find(' ', aim);
      if (to == std::string::npos) to = inputs.size();
    }
    if (to > from) lines.push_back(inputs.substr(from, to - from));
    from = std::min(inputs.size(), to + 1);
  }
  return lines;
}

struct TPartCell {
  TFlatPart part;  // in its own frame
  std::vector<TTextBlock> blocks;
  TBox cell;  // what it takes of the sheet, in its own frame
};

// Nested, a text off the metal would stand on the next part, so each text
// looks for room on the metal first, at every height a label may take.
TPartCell LabelPart(const TFlatPart& part, const TDesignState& state, const TWorkshopOptions& options, bool nested) {
  TPartCell cell{part, {}, {}};
  TPartRoom room(part);
  const TBox bounds = OutlineBounds(part.cut);
  std::vector<std::string> head{DesignName(options)};
  for (const std::string& line : PartLines(part, options)) head.push_back(line);
  const std::string inputs = InputsSummary(state.inputs);
  const TTextForms forms{LabelLines(head, inputs, 1), LabelLines(head, inputs, 2), LabelLines(head, inputs, 3)};

  cell.cell = Grown(bounds, kPartCellMargin);
  std::vector<double> label_heights = kLabelHeights;
  if (nested) label_heights.insert(label_heights.end(), kSeamHeights.begin(), kSeamHeights.end());
  if (const auto label = room.Place(forms, label_heights, bounds, part.label, true, TTextKind::Label)) {
    cell.blocks.push_back(*label);
  } else {
    // Under the part, left-aligned with it, at the smallest height.
    const double height = kLabelHeights.back();
    const TBox size = BlockBox(forms.front(), height);
    const TBox band{bounds.x0, bounds.y0 - kPartCellMargin - size.Height(), bounds.x0 + size.Width(),
                    bounds.y0 - kPartCellMargin};
    cell.blocks.push_back({forms.front(), height, band, TTextKind::Label});
    room.Take(band);
    cell.cell = Union(cell.cell, Grown(band, kPartCellMargin));
  }
  // Near the seam edge, on the metal or beside it.
  const TPoint at = part.seam_label;
  const TBox near = Meet(cell.cell, {at.x - kSeamSearch, at.y - kSeamSearch, at.x + kSeamSearch, at.y + kSeamSearch});
  std::optional<TTextBlock> seam;
  if (nested) seam = room.Place({{"seam"}}, kSeamHeights, cell.cell, at, true, TTextKind::Seam);
  if (!seam) seam = room.Place({{"seam"}}, kSeamHeights, near, at, false, TTextKind::Seam);
  if (!seam) seam = room.Place({{"seam"}}, kSeamHeights, cell.cell, at, false, TTextKind::Seam);
  if (!seam) throw EDrawingError("the sheet has no room for the seam label of the " + PartName(part));
  cell.blocks.push_back(*seam);
  return cell;
}

TFlatPart MovedPart(TFlatPart part, TPoint by) {
  for (TOutlineVertex& v : part.cut) v.at = Moved(v.at, by);
  for (TEtchLine& line : part.etch) line = {Moved(line.from, by), Moved(line.to, by), line.kind};
  part.seam_label = Moved(part.seam_label, by);
  part.label = Moved(part.label, by);
  return part;
}

// Turned about the part's origin, then moved: as the nesting places it.
TPoint Placed(TPoint p, const TNestedPart& at, TPoint stock_corner) {
  const TPoint turned = Rotate(p, at.rotation);
  return {turned.x + at.offset.x + stock_corner.x, turned.y + at.offset.y + stock_corner.y};
}

TFlatPart PlacedPart(TFlatPart part, const TNestedPart& at, TPoint stock_corner) {
  for (TOutlineVertex& v : part.cut) v.at = Placed(v.at, at, stock_corner);
  for (TEtchLine& line : part.etch)
    line = {Placed(line.from, at, stock_corner), Placed(line.to, at, stock_corner), line.kind};
  part.seam_label = Placed(part.seam_label, at, stock_corner);
  part.label = Placed(part.label, at, stock_corner);
  return part;
}

// The negative-L3 warning's block, empty without one, its foot at `y`.
TTextBlock WarningBlock(const TChamberModel& model, double y) {
  TTextBlock block;
  for (const QString& line : NegativeBellyWarningLines(model.state.results, model.options.units)) {
    block.lines.push_back(line.toStdString());
  }
  if (block.lines.empty()) return block;
  block.height = kCuttingSheetWarningHeight;
  block.kind = TTextKind::Warning;
  block.box = Moved(BlockBox(block.lines, kCuttingSheetWarningHeight), {kPartCellMargin, y});
  return block;
}

TCuttingSheet LayOutNested(const TChamberModel& model) {
  const std::vector<TFlatPart>& parts = ModelParts(model);
  const std::vector<TStockSheet>& stock_sheets = ModelStockSheets(model);
  const TFlatSize stock = *model.options.stock;
  const int count = static_cast<int>(stock_sheets.size());
  TCuttingSheet cutting_sheet;
  double width = 0;
  for (int s = 0; s < count; ++s) {
    const TPoint corner{s * (stock.width + kStockSheetSpacing), 0};
    TStockOutline outline;
    outline.layer = "STOCK-" + std::to_string(s + 1);
    outline.box = {corner.x, corner.y, corner.x + stock.width, corner.y + stock.height};
    outline.caption = {{corner.x, stock.height + kStockCaptionHeight},
                       kStockCaptionHeight,
                       "Stock sheet " + std::to_string(s + 1) + " of " + std::to_string(count) + ", " +
                           LengthFigure(stock.width, model.options.units) + " x " +
                           LengthText(stock.height, model.options.units),
                       TTextKind::Label};
    cutting_sheet.stock_sheets.push_back(outline);
    width = std::max(width, outline.box.x1);
    width = std::max(width, corner.x + BlockBox({outline.caption.text}, kStockCaptionHeight).x1);
    for (const TNestedPart& at : stock_sheets[static_cast<std::size_t>(s)].parts) {
      const TFlatPart& part = parts.at(static_cast<std::size_t>(at.part));
      const TPartCell cell = LabelPart(part, model.state, model.options, true);
      cutting_sheet.parts.push_back(PlacedPart(part, at, corner));
      for (const TTextBlock& block : cell.blocks) {
        for (TCuttingSheetText text : BlockTexts(block)) {
          text.at = Placed(text.at, at, corner);
          text.angle = at.rotation;
          cutting_sheet.texts.push_back(text);
        }
      }
    }
  }
  // The warning stands above the sheets, where a reader starts.
  double height = stock.height + 3 * kStockCaptionHeight;
  const TTextBlock warning = WarningBlock(model, height);
  if (!warning.lines.empty()) {
    for (const TCuttingSheetText& text : BlockTexts(warning)) cutting_sheet.texts.push_back(text);
    width = std::max(width, warning.box.x1 + kPartCellMargin);
    height = warning.box.y1 + kPartCellMargin;
  }
  cutting_sheet.width = std::ceil(width);
  cutting_sheet.height = std::ceil(height);
  CheckDrawingSize(cutting_sheet.width, "a sheet width");
  CheckDrawingSize(cutting_sheet.height, "a sheet height");
  return cutting_sheet;
}

}  // namespace

TCuttingSheet LayOutParts(const TChamberModel& model) {
  if (model.options.stock) return LayOutNested(model);
  const TDesignState& state = model.state;
  const TWorkshopOptions& options = model.options;
  std::vector<TPartCell> cells;
  double area = 0;
  double widest = 0;
  for (const TFlatPart& part : ModelParts(model)) {
    cells.push_back(LabelPart(part, state, options, false));
    const TBox& c = cells.back().cell;
    CheckDrawingSize(c.Width(), "a part's width");
    CheckDrawingSize(c.Height(), "a part's height");
    area += c.Width() * c.Height();
    widest = std::max(widest, c.Width());
  }
  const double row_width = std::max(widest, kRowAspect * std::sqrt(area));

  // Rows from the top down, each as high as its highest cell; the cells'
  // corners are found first with y down, then turned over.
  struct TSpot {
    double x, top;
  };
  std::vector<TSpot> spots;
  double x = 0, top = 0, row_height = 0, width = 0;
  for (const TPartCell& c : cells) {
    if (x > 0 && x + c.cell.Width() > row_width) {
      top += row_height;
      x = 0;
      row_height = 0;
    }
    spots.push_back({x, top});
    x += c.cell.Width();
    width = std::max(width, x);
    row_height = std::max(row_height, c.cell.Height());
  }
  const double parts_height = top + row_height;

  TCuttingSheet cutting_sheet;
  // The warning stands above the parts, where a reader starts.
  const TTextBlock warning_block = WarningBlock(model, parts_height);
  const bool warning = !warning_block.lines.empty();
  if (warning) width = std::max(width, warning_block.box.x1 + kPartCellMargin);
  const double height = parts_height + (warning ? warning_block.box.Height() + kPartCellMargin : 0);
  cutting_sheet.width = std::ceil(width);
  cutting_sheet.height = std::ceil(height);
  CheckDrawingSize(cutting_sheet.width, "a sheet width");
  CheckDrawingSize(cutting_sheet.height, "a sheet height");

  for (std::size_t i = 0; i < cells.size(); ++i) {
    const TPartCell& c = cells[i];
    // The cell's top-left corner at its spot, y up from the sheet's foot.
    const TPoint by{spots[i].x - c.cell.x0, parts_height - spots[i].top - c.cell.y1};
    cutting_sheet.parts.push_back(MovedPart(c.part, by));
    for (TTextBlock block : c.blocks) {
      block.box = Moved(block.box, by);
      for (const TCuttingSheetText& text : BlockTexts(block)) cutting_sheet.texts.push_back(text);
    }
  }
  if (warning) {
    for (const TCuttingSheetText& text : BlockTexts(warning_block)) cutting_sheet.texts.push_back(text);
  }
  return cutting_sheet;
}

}  // namespace zelvanor
