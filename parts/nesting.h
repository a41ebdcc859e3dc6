#pragma once

// The nesting of the parts onto stock sheets: each part by its outline,
// turned as the packing finds best, laid against the others' no-fit
// polygons by libnest2d, so that a small part may sit inside a cone's arc;
// the gap kept between the true outlines.

#include <atomic>
#include <functional>
#include <vector>

#include "parts/drawing_error.h"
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
  // Looked at between two placements, from any thread. Once `finish` holds
  // true the nesting ends as when its time has run out; once `cancel` does,
  // it ends at once, even in its first pass, with ENestingCancelled.
  const std::atomic<bool>* finish = nullptr;
  const std::atomic<bool>* cancel = nullptr;
};

// A nesting its caller cancelled before it ended: it has no layout.
class ENestingCancelled : public EDrawingError {
 public:
  ENestingCancelled() : EDrawingError("the nesting was cancelled") {}
};

// Raises EDrawingError naming the part when one does not fit the stock in
// any turn. The gap lies between parts' outlines; a part may reach the
// sheet's edge.
std::vector<TStockSheet> NestParts(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap,
                                   const TNestControl& control = {});

// What NestParts refuses before it places a part, raised as it raises it:
// a quick check, for a caller that nests later or elsewhere.
void CheckNesting(const std::vector<TFlatPart>& parts, TFlatSize stock, double gap);

}  // namespace zelvanor
