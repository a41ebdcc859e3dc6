#pragma once

// The warning that every drawing of a chamber with a negative belly length
// carries: its cones overlap, and no sheet cut from it makes that chamber.

#include <QStringList>

#include "drawing/page_labels.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"

namespace zelvanor {

// Two halves, for a drawing that breaks the sentence; empty when L3 is not
// negative. L3 reads in `units`.
inline QStringList NegativeBellyWarningLines(const TDesignResults& results, TUnits units = TUnits::Millimetres) {
  if (!(results.L3 < 0)) return {};
  return {"L3 is negative (" + LengthWithUnit(results.L3, units) + "): the two cones overlap,",
          QStringLiteral("and this chamber cannot be built as calculated.")};
}

// The warning on one line; empty when L3 is not negative.
inline QString NegativeBellyWarning(const TDesignResults& results, TUnits units = TUnits::Millimetres) {
  return NegativeBellyWarningLines(results, units).join(' ');
}

}  // namespace zelvanor
