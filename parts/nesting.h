#pragma once

// The nesting of the parts onto stock sheets: each part by its outline,
// turned as the packing finds best, laid against the others' no-fit
// polygons by libnest2d, so that a small part may sit inside a cone's arc;
// the gap kept between the true outlines.

#include <functional>
#include <vector>

#include "parts/flat_part.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// Where one part lies on a stock sheet: its own frame turned by `rotation`
// degrees counter-clockwise about its origin, then moved by `offset`; the
// sheet's bottom-left corner is the origin.
struct TNestedPart {
  int part = 0;  // index into the parts
  double rotation = 0;
  TPoint offset;
};

struct TStockSheet {
  std::vector<TNestedPart> parts;
};

// How far a nesting has come: told after each part placed.
struct TNestProgress {
  int pass = 1;  // from 1; each pass tries more turns than the one before
  int passes = 1;
  int placed = 0;  // parts placed in this pass
  int parts = 0;
  int best_sheets = 0;  // of the best finished pass, 0 before the first
  double seconds = 0;   // since the nesting began
};

struct TNestControl {
  // Once this has passed the pass under way is dropped and the best
  // finished one kept; the first pass always finishes, so that there is a
  // layout at all.
  double seconds = kNestingSeconds;                    // parts/workshop_options.h
  std::function<void(const TNestProgress&)> progress;  // may be empty
};

// Raises EDrawingError naming the part when one does not fit the stock in
// any turn. The gap lies between parts' outlines; a part may reach the
// sheet's edge.
std::vector<TStockSheet> NestParts(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap,
                                   const TNestControl& control = {});

}  // namespace zelvanor
