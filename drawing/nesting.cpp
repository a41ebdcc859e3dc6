#include "drawing/nesting.h"

#include <algorithm>
#include <numeric>

#include "drawing/drawing_error.h"
#include "drawing/part_turn.h"
#include "report/format_fixed.h"

namespace zelvanor {

namespace {

std::string Size(double width, double height) {
  return FormatFixed(width, 0, 1) + " x " + FormatFixed(height, 0, 1) + " mm";
}

// A part turned for the packing, and its box in that turn.
struct TTurned {
  int part = 0;
  double rotation = 0;
  TBox box;
};

bool Fits(const TBox& box, TSheetSize stock) { return box.Width() <= stock.width && box.Height() <= stock.height; }

// Turned to its smallest box, lying on its longer side so that the shelves
// stay low; stood up when only that fits; in any turn that fits when the
// smallest box fits in neither way.
TTurned Turn(const std::vector<TFlatPart>& parts, int index, TSheetSize stock) {
  const TOutline& cut = parts[static_cast<std::size_t>(index)].cut;
  double rotation = SmallestBoxTurn(cut);
  TBox box = TurnedBounds(cut, rotation);
  if (box.Height() > box.Width()) {
    rotation += 90;
    box = TurnedBounds(cut, rotation);
  }
  if (!Fits(box, stock)) {
    rotation += 90;
    box = TurnedBounds(cut, rotation);
  }
  if (!Fits(box, stock)) {
    const std::optional<double> fitting = TurnThatFits(cut, stock);
    if (!fitting) {
      const TBox smallest = TurnedBounds(cut, SmallestBoxTurn(cut));
      throw EDrawingError(PartName(parts[static_cast<std::size_t>(index)]) + " does not fit the stock sheet of " +
                          Size(stock.width, stock.height) + " in any turn: its smallest box is " +
                          Size(smallest.Width(), smallest.Height()));
    }
    rotation = *fitting;
    box = TurnedBounds(cut, rotation);
  }
  return {index, rotation, box};
}

struct TShelf {
  double bottom = 0;
  double height = 0;
  double used = 0;  // width taken from the left, gaps included
};

struct TOpenSheet {
  std::vector<TShelf> shelves;
  double used = 0;  // height taken from the bottom, gaps included
  TStockSheet placed;
};

void Place(TOpenSheet& sheet, const TTurned& turned, double x, double y) {
  sheet.placed.parts.push_back({turned.part, turned.rotation, {x - turned.box.x0, y - turned.box.y0}});
}

// On the first shelf with room, else on a new shelf of the first sheet with
// room, else on a new sheet.
void Pack(std::vector<TOpenSheet>& sheets, const TTurned& turned, TSheetSize stock, double gap) {
  const double w = turned.box.Width();
  const double h = turned.box.Height();
  for (TOpenSheet& sheet : sheets) {
    for (TShelf& shelf : sheet.shelves) {
      const double x = shelf.used == 0 ? 0 : shelf.used + gap;
      if (h <= shelf.height && x + w <= stock.width) {
        Place(sheet, turned, x, shelf.bottom);
        shelf.used = x + w;
        return;
      }
    }
  }
  for (TOpenSheet& sheet : sheets) {
    const double y = sheet.used + gap;
    if (y + h <= stock.height) {
      sheet.shelves.push_back({y, h, w});
      sheet.used = y + h;
      Place(sheet, turned, 0, y);
      return;
    }
  }
  TOpenSheet& sheet = sheets.emplace_back();
  sheet.shelves.push_back({0, h, w});
  sheet.used = h;
  Place(sheet, turned, 0, 0);
}

}  // namespace

std::vector<TStockSheet> NestParts(const std::vector<TFlatPart>& parts, TSheetSize stock, double gap) {
  if (!(stock.width > 0 && stock.height > 0))
    throw EDrawingError("the stock sheet must have a width and a height above 0 mm");
  if (!(gap >= 0)) throw EDrawingError("the gap between nested parts cannot be negative");
  std::vector<TTurned> turned;
  for (std::size_t i = 0; i < parts.size(); ++i) turned.push_back(Turn(parts, static_cast<int>(i), stock));
  // Tallest first, then widest: each shelf is as tall as its first part.
  std::stable_sort(turned.begin(), turned.end(), [](const TTurned& a, const TTurned& b) {
    if (a.box.Height() != b.box.Height()) return a.box.Height() > b.box.Height();
    return a.box.Width() > b.box.Width();
  });
  std::vector<TOpenSheet> sheets;
  for (const TTurned& t : turned) Pack(sheets, t, stock, gap);
  std::vector<TStockSheet> nested;
  for (TOpenSheet& sheet : sheets) nested.push_back(std::move(sheet.placed));
  return nested;
}

}  // namespace zelvanor
