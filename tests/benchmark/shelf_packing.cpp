#include "tests/benchmark/shelf_packing.h"

#include <algorithm>
#include <optional>

#include "parts/dimension_text.h"
#include "parts/drawing_error.h"
#include "parts/part_turn.h"

namespace zelvanor {

namespace {

// A part turned for the packing, and its box in that turn; `standing` is
// the same a quarter turn on, when that fits the stock too.
struct TTurned {
  int part = 0;
  double rotation = 0;
  TBox box;
  std::optional<TBox> standing;
};

bool Fits(const TBox& box, TFlatSize stock) { return box.Width() <= stock.width && box.Height() <= stock.height; }

// Turned to its smallest box, lying on its longer side so that the shelves
// stay low; stood up when only that fits; in any turn that fits when the
// smallest box fits in neither way.
TTurned Turn(const std::vector<TFlatPart>& parts, int index, TFlatSize stock) {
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
                          SizeText(stock.width, stock.height) + " in any turn: its smallest box is " +
                          SizeText(smallest.Width(), smallest.Height()));
    }
    rotation = *fitting;
    box = TurnedBounds(cut, rotation);
  }
  TTurned turned{index, rotation, box, TurnedBounds(cut, rotation + 90)};
  if (!Fits(*turned.standing, stock)) turned.standing.reset();
  return turned;
}

struct TShelf {
  double bottom = 0;
  double height = 0;
  double used = 0;  // width taken from the left, gaps included
};

struct TOpenStockSheet {
  std::vector<TShelf> shelves;
  double used = 0;  // height taken from the bottom, gaps included
  TStockSheet placed;
};

void Place(TOpenStockSheet& stock_sheet, const TTurned& turned, bool stood, double x, double y) {
  const TBox& box = stood ? *turned.standing : turned.box;
  stock_sheet.placed.parts.push_back({turned.part, turned.rotation + (stood ? 90 : 0), {x - box.x0, y - box.y0}});
}

// On the first shelf with room, lying or else standing, else on a new shelf
// of the first sheet with room, else on a new sheet.
void Pack(std::vector<TOpenStockSheet>& stock_sheets, const TTurned& turned, TFlatSize stock, double gap) {
  const double w = turned.box.Width();
  const double h = turned.box.Height();
  for (TOpenStockSheet& stock_sheet : stock_sheets) {
    for (TShelf& shelf : stock_sheet.shelves) {
      const double x = shelf.used + gap;
      for (const bool stood : {false, true}) {
        if (stood && !turned.standing) continue;
        const TBox& box = stood ? *turned.standing : turned.box;
        if (box.Height() <= shelf.height && x + box.Width() <= stock.width) {
          Place(stock_sheet, turned, stood, x, shelf.bottom);
          shelf.used = x + box.Width();
          return;
        }
      }
    }
  }
  for (TOpenStockSheet& stock_sheet : stock_sheets) {
    const double y = stock_sheet.used + gap;
    if (y + h <= stock.height) {
      stock_sheet.shelves.push_back({y, h, w});
      stock_sheet.used = y + h;
      Place(stock_sheet, turned, false, 0, y);
      return;
    }
  }
  TOpenStockSheet& stock_sheet = stock_sheets.emplace_back();
  stock_sheet.shelves.push_back({0, h, w});
  stock_sheet.used = h;
  Place(stock_sheet, turned, false, 0, 0);
}

// The parts in shelves, in the order given.
std::vector<TStockSheet> Packed(const std::vector<TTurned>& turned, TFlatSize stock, double gap) {
  std::vector<TOpenStockSheet> stock_sheets;
  for (const TTurned& t : turned) Pack(stock_sheets, t, stock, gap);
  std::vector<TStockSheet> nested;
  for (TOpenStockSheet& stock_sheet : stock_sheets) nested.push_back(std::move(stock_sheet.placed));
  return nested;
}

// Each part stood up where it fits so.
std::vector<TTurned> StoodUp(std::vector<TTurned> turned) {
  for (TTurned& t : turned) {
    if (!t.standing) continue;
    std::swap(t.box, *t.standing);
    t.rotation += 90;
  }
  return turned;
}

}  // namespace

std::vector<TStockSheet> ShelfPackParts(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap) {
  if (!(stock.width > 0 && stock.height > 0)) {
    throw EDrawingError("the stock sheet must have a width and a height above 0 mm");
  }
  if (!(gap >= 0)) throw EDrawingError("the gap between nested parts cannot be negative");
  std::vector<TTurned> lying;
  for (std::size_t i = 0; i < parts.size(); ++i) lying.push_back(Turn(parts, static_cast<int>(i), stock));
  // Each shelf is as tall as its first part: tallest first, or largest first.
  const auto tallest = [](const TTurned& a, const TTurned& b) {
    if (a.box.Height() != b.box.Height()) return a.box.Height() > b.box.Height();
    return a.box.Width() > b.box.Width();
  };
  const auto largest = [](const TTurned& a, const TTurned& b) {
    return a.box.Width() * a.box.Height() > b.box.Width() * b.box.Height();
  };
  // A few packings, lying and standing, and the one of fewest sheets.
  std::vector<TStockSheet> best;
  for (const bool stood : {false, true}) {
    for (const bool by_height : {true, false}) {
      std::vector<TTurned> order = stood ? StoodUp(lying) : lying;
      if (by_height) {
        std::stable_sort(order.begin(), order.end(), tallest);
      } else {
        std::stable_sort(order.begin(), order.end(), largest);
      }
      std::vector<TStockSheet> packed = Packed(order, stock, gap);
      if (best.empty() || packed.size() < best.size()) best = std::move(packed);
    }
  }
  return best;
}

}  // namespace zelvanor
