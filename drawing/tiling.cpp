#include "drawing/tiling.h"

#include <cmath>

namespace {

// Turns tried for the fewest pages: a coarse round, then a finer one around
// the best.
constexpr double kCoarseStep = 10;
constexpr double kFineStep = 1;
constexpr double kCellsPerPageVisited = 100;
constexpr double kLabelRoom = 1;  // mm kept between a label and its page's edge

TTiling GridTiling(const TPatternFigure& turned, const std::vector<TBox>& labels, const TTileSheet& sheet,
                   double rotation) {
  const TBox bounds = FigureBounds(turned, labels);
  const double step_x = sheet.width - sheet.overlap;
  const double step_y = sheet.height - sheet.overlap;
  TTiling tiling;
  tiling.rotation = rotation;
  tiling.columns = std::max(1, static_cast<int>(std::ceil(bounds.Width() / step_x)));
  tiling.rows = std::max(1, static_cast<int>(std::ceil(bounds.Height() / step_y)));
  const double x0 = bounds.x0 - (tiling.columns * step_x - bounds.Width()) / 2;
  const double y1 = bounds.y1 + (tiling.rows * step_y - bounds.Height()) / 2;
  tiling.grid = {x0, y1 - tiling.rows * step_y, x0 + tiling.columns * step_x, y1};
  tiling.labels = labels;
  for (int row = 1; row <= tiling.rows; ++row) {
    for (int column = 1; column <= tiling.columns; ++column) {
      const TBox cell{x0 + (column - 1) * step_x, y1 - row * step_y, x0 + column * step_x, y1 - (row - 1) * step_y};
      if (FigureMeetsBox(turned, labels, cell)) tiling.tiles.push_back({row, column, cell});
    }
  }
  return tiling;
}

// A label across a join would be cut in two; each label moves, as little as
// it must, into the page of the cell that holds its middle. A cell that
// then holds nothing is not printed.
void SettleLabels(const TPatternFigure& turned, TTiling& tiling, const TTileSheet& sheet) {
  for (std::size_t i = 0; i < turned.texts.size(); ++i) {
    TBox& box = tiling.labels[i];
    const TPoint middle{(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2};
    for (const TTile& tile : tiling.tiles) {
      if (!BoxContains(tile.cell, middle)) continue;
      const TBox window = PageWindow(tiling, tile, sheet);
      const double room = kLabelRoom;
      if (box.Width() > window.Width() - 2 * room || box.Height() > window.Height() - 2 * room) break;
      const double dx = std::max(0.0, window.x0 + room - box.x0) - std::max(0.0, box.x1 - (window.x1 - room));
      const double dy = std::max(0.0, window.y0 + room - box.y0) - std::max(0.0, box.y1 - (window.y1 - room));
      box = {box.x0 + dx, box.y0 + dy, box.x1 + dx, box.y1 + dy};
      break;
    }
  }
  std::vector<TTile> kept;
  for (const TTile& tile : tiling.tiles) {
    if (FigureMeetsBox(turned, tiling.labels, tile.cell)) kept.push_back(tile);
  }
  tiling.tiles = std::move(kept);
}

bool Fewer(const TTiling& a, const TTiling& b) {
  if (a.tiles.size() != b.tiles.size()) return a.tiles.size() < b.tiles.size();
  return a.rows * a.columns < b.rows * b.columns;
}

}  // namespace

std::optional<TTiling> TilePattern(const TPatternFigure& figure, const TTextMeasure& measure,
                                   const TTileSheet& sheet, int max_pages) {
  const auto turned_with_labels = [&](double rotation) {
    TPatternFigure turned = Rotated(figure, rotation);
    std::vector<TBox> labels = LabelBoxes(turned, measure);
    return std::pair{std::move(turned), std::move(labels)};
  };

  // Whole on one page, preferring the pattern as its numbers describe it.
  for (double rotation = 0; rotation < 360; rotation += kCoarseStep) {
    const auto [turned, labels] = turned_with_labels(rotation);
    const TBox bounds = FigureBounds(turned, labels);
    if (bounds.Width() <= sheet.width && bounds.Height() <= sheet.height) {
      TTiling tiling;
      tiling.rotation = rotation;
      tiling.labels = labels;
      tiling.rows = tiling.columns = 1;
      tiling.single_page = true;
      const double x0 = (bounds.x0 + bounds.x1 - sheet.width) / 2;
      const double y0 = (bounds.y0 + bounds.y1 - sheet.height) / 2;
      tiling.grid = {x0, y0, x0 + sheet.width, y0 + sheet.height};
      tiling.tiles.push_back({1, 1, tiling.grid});
      return tiling;
    }
  }

  // No turn can beat the sheet's area; refuse early what could never print.
  const double cell_area = (sheet.width - sheet.overlap) * (sheet.height - sheet.overlap);
  if (SectorArea(figure.sector) / cell_area > max_pages) return std::nullopt;

  std::optional<TTiling> best;
  const auto consider = [&](double rotation) {
    const auto [turned, labels] = turned_with_labels(rotation);
    // A thin pattern turned across the grid spans far more cells than it
    // crosses; such a turn is not worth visiting every cell for.
    const TBox bounds = FigureBounds(turned, labels);
    const double cells = std::ceil(bounds.Width() / (sheet.width - sheet.overlap)) *
                         std::ceil(bounds.Height() / (sheet.height - sheet.overlap));
    if (cells > kCellsPerPageVisited * max_pages) return;
    TTiling tiling = GridTiling(turned, labels, sheet, rotation);
    if (!best || Fewer(tiling, *best)) best = std::move(tiling);
  };
  for (double rotation = 0; rotation < 360; rotation += kCoarseStep) consider(rotation);
  if (!best) return std::nullopt;
  const double coarse_best = best->rotation;
  for (double offset = -kCoarseStep + kFineStep; offset < kCoarseStep; offset += kFineStep) {
    if (offset != 0) consider(std::fmod(coarse_best + offset + 360, 360));
  }
  SettleLabels(Rotated(figure, best->rotation), *best, sheet);
  if (static_cast<int>(best->tiles.size()) > max_pages) return std::nullopt;
  return best;
}

TBox PageWindow(const TTiling& tiling, const TTile& tile, const TTileSheet& sheet) {
  if (tiling.single_page) return tile.cell;
  const double half = sheet.overlap / 2;
  return {tile.cell.x0 - half, tile.cell.y0 - half, tile.cell.x1 + half, tile.cell.y1 + half};
}
