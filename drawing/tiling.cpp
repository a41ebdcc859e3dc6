#include "drawing/tiling.h"

#include <algorithm>
#include <cmath>

#include "drawing/free_place.h"
#include "drawing/remembered_measure.h"

namespace zelvanor {

namespace {

// Turns tried for the fewest pages: a coarse round, then a finer one around
// the best.
constexpr double kCoarseStep = 10;
constexpr double kFineStep = 1;
constexpr double kCellsPerPageVisited = 100;
constexpr double kLabelRoom = 1;     // mm kept between a label and the edge of its page's own area
constexpr double kSideNoteDrop = 8;  // mm from the middle of a side down to its note

TTiling GridTiling(const TPatternFigure& turned, const std::vector<TBox>& labels, const TPrintPage& page,
                   double rotation) {
  const TBox bounds = FigureBounds(turned, labels);
  const double step_x = page.width - page.overlap;
  const double step_y = page.height - page.overlap;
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

// A label across a join would be cut in two, and one in the strip that two
// pages share would be printed twice; each label moves, as little as it
// must, into the own area of a page that it reaches, clear of the other
// labels, the marks, the lines and the notes to the neighbours. A cell that
// then holds nothing is not printed.
void SettleLabels(const TPatternFigure& turned, TTiling& tiling, const TPrintPage& page, const TTextMeasure& measure) {
  const TFigureInk ink = FigureInk(turned);
  std::vector<TBox> settled(tiling.labels.begin() + static_cast<std::ptrdiff_t>(turned.texts.size()),
                            tiling.labels.end());  // the marks
  // A page's notes stand clear of the lines alone, whatever the labels do:
  // each page's are placed once, when a label first reaches that page.
  std::vector<std::optional<std::vector<TNeighbourNote>>> notes(tiling.tiles.size());
  for (std::size_t i = 0; i < turned.texts.size(); ++i) {
    TBox& label = tiling.labels[i];
    std::optional<TBox> best;
    for (std::size_t t = 0; t < tiling.tiles.size(); ++t) {
      const TTile& tile = tiling.tiles[t];
      if (!BoxesMeet(tile.cell, label)) continue;
      std::vector<TBox> clear_of = settled;
      if (!notes[t]) notes[t] = NeighbourNotes(tiling, tile, page, measure, ink);
      for (const TNeighbourNote& note : *notes[t]) {
        if (!note.in_caption) clear_of.push_back(note.box);
      }
      const TBox own = OwnArea(tiling, tile, page);
      const TBox area{own.x0 + kLabelRoom, own.y0 + kLabelRoom, own.x1 - kLabelRoom, own.y1 - kLabelRoom};
      TInkHint hint;
      const auto free = [&](const TBox& place) {
        return !InkMeetsBox(ink, place, &hint) && std::none_of(clear_of.begin(), clear_of.end(),
                                                        [&](const TBox& other) { return LabelsCrowd(place, other); });
      };
      const std::optional<TBox> place = NearestFreeBox(label, free, area);
      const auto distance = [&](const TBox& b) { return std::hypot(b.x0 - label.x0, b.y0 - label.y0); };
      if (place && (!best || distance(*place) < distance(*best))) best = place;
    }
    if (best) label = *best;
    settled.push_back(label);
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

std::optional<TTiling> TilePattern(const TPatternFigure& figure, const TTextMeasure& any_measure,
                                   const TPrintPage& page, int max_pages) {
  // Every turn tried measures the same labels.
  const TTextMeasure measure = Remembered(any_measure);
  const auto turned_with_labels = [&](double rotation) {
    TPatternFigure turned = Rotated(figure, rotation);
    std::vector<TBox> labels = LabelBoxes(turned, measure);
    return std::pair{std::move(turned), std::move(labels)};
  };

  // Whole on one page, preferring the pattern as its numbers describe it.
  for (double rotation = 0; rotation < 360; rotation += kCoarseStep) {
    // The labels only add to the metal's bounds: a turn whose metal does
    // not fit needs no labels placed.
    const TBox metal = MetalBounds(Rotated(figure, rotation));
    if (!(metal.Width() <= page.width && metal.Height() <= page.height)) continue;
    const auto [turned, labels] = turned_with_labels(rotation);
    const TBox bounds = FigureBounds(turned, labels);
    if (bounds.Width() <= page.width && bounds.Height() <= page.height) {
      TTiling tiling;
      tiling.rotation = rotation;
      tiling.labels = labels;
      tiling.rows = tiling.columns = 1;
      tiling.single_page = true;
      const double x0 = (bounds.x0 + bounds.x1 - page.width) / 2;
      const double y0 = (bounds.y0 + bounds.y1 - page.height) / 2;
      tiling.grid = {x0, y0, x0 + page.width, y0 + page.height};
      tiling.tiles.push_back({1, 1, tiling.grid});
      return tiling;
    }
  }

  // No turn can beat the sheet's area; refuse early what could never print.
  // Written so that a size beyond any count (or not a number) refuses too,
  // before it reaches the integer counts of rows and columns.
  const double cell_area = (page.width - page.overlap) * (page.height - page.overlap);
  if (!(cell_area > 0) || !(MetalArea(figure) / cell_area <= max_pages)) return std::nullopt;

  std::optional<TTiling> best;
  const auto consider = [&](double rotation) {
    const auto [turned, labels] = turned_with_labels(rotation);
    // A thin pattern turned across the grid spans far more cells than it
    // crosses; such a turn is not worth visiting every cell for.
    const TBox bounds = FigureBounds(turned, labels);
    const double cells = std::ceil(bounds.Width() / (page.width - page.overlap)) *
                         std::ceil(bounds.Height() / (page.height - page.overlap));
    if (!(cells <= kCellsPerPageVisited * max_pages)) return;
    TTiling tiling = GridTiling(turned, labels, page, rotation);
    if (!best || Fewer(tiling, *best)) best = std::move(tiling);
  };
  for (double rotation = 0; rotation < 360; rotation += kCoarseStep) consider(rotation);
  if (!best) return std::nullopt;
  const double coarse_best = best->rotation;
  for (double offset = -kCoarseStep + kFineStep; offset < kCoarseStep; offset += kFineStep) {
    if (offset != 0) consider(std::fmod(coarse_best + offset + 360, 360));
  }
  SettleLabels(Rotated(figure, best->rotation), *best, page, measure);
  if (static_cast<int>(best->tiles.size()) > max_pages) return std::nullopt;
  return best;
}

TBox PageWindow(const TTiling& tiling, const TTile& tile, const TPrintPage& page) {
  if (tiling.single_page) return tile.cell;
  const double half = page.overlap / 2;
  return {tile.cell.x0 - half, tile.cell.y0 - half, tile.cell.x1 + half, tile.cell.y1 + half};
}

TBox OwnArea(const TTiling& tiling, const TTile& tile, const TPrintPage& page) {
  if (tiling.single_page) return tile.cell;
  const double half = page.overlap / 2;
  return {tile.cell.x0 + half, tile.cell.y0 + half, tile.cell.x1 - half, tile.cell.y1 - half};
}

std::vector<TNeighbourNote> NeighbourNotes(const TTiling& tiling, const TTile& tile, const TPrintPage& page,
                                           const TTextMeasure& measure, const TFigureInk& ink) {
  const TBox own = OwnArea(tiling, tile, page);
  const double middle_x = (own.x0 + own.x1) / 2;
  // The side notes stand a little below the middle mark, clear of its cross.
  const double side_top = (own.y0 + own.y1) / 2 - kSideNoteDrop;
  const auto name = [&page](int row, int column) { return page.neighbour_name.arg(row).arg(column); };
  // Each note slides along its side of the own area to the place nearest
  // the middle where no line of the pattern runs through it, and failing
  // that goes as little inwards as it must; finding no place at all, it
  // goes into the caption.
  std::vector<TNeighbourNote> notes;
  TInkHint hint;
  const auto free = [&](const TBox& box) {
    return !InkMeetsBox(ink, box, &hint) && std::none_of(notes.begin(), notes.end(), [&](const TNeighbourNote& other) {
      return !other.in_caption && LabelsCrowd(box, other.box);
    });
  };
  const auto note = [&](int row, int column, QString text, auto place, auto strip) {
    const TPoint size = measure(text, kNeighbourNoteEm);
    const TBox middle = place(size);
    std::optional<TBox> box = NearestFreeBox(middle, free, strip(size));
    if (!box) box = NearestFreeBox(middle, free, own);
    notes.push_back({row, column, text, box.value_or(middle), !box});
  };
  const auto top = [&](TPoint s) { return TBox{own.x0, own.y1 - s.y, own.x1, own.y1}; };
  const auto bottom = [&](TPoint s) { return TBox{own.x0, own.y0, own.x1, own.y0 + s.y}; };
  const auto left = [&](TPoint s) { return TBox{own.x0, own.y0, own.x0 + s.x, own.y1}; };
  const auto right = [&](TPoint s) { return TBox{own.x1 - s.x, own.y0, own.x1, own.y1}; };
  const int r = tile.row;
  const int c = tile.column;
  note(
      r - 1, c, "\u2191 " + name(r - 1, c),
      [&](TPoint s) {
        return TBox{middle_x - s.x / 2, own.y1 - s.y, middle_x + s.x / 2, own.y1};
      },
      top);
  note(
      r + 1, c, "\u2193 " + name(r + 1, c),
      [&](TPoint s) {
        return TBox{middle_x - s.x / 2, own.y0, middle_x + s.x / 2, own.y0 + s.y};
      },
      bottom);
  note(
      r, c - 1, "\u2190 " + name(r, c - 1),
      [&](TPoint s) {
        return TBox{own.x0, side_top - s.y, own.x0 + s.x, side_top};
      },
      left);
  note(
      r, c + 1, name(r, c + 1) + " \u2192",
      [&](TPoint s) {
        return TBox{own.x1 - s.x, side_top - s.y, own.x1, side_top};
      },
      right);
  return notes;
}

}  // namespace zelvanor
