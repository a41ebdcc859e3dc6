#pragma once

// The warning that every drawing of a chamber with a negative belly length
// carries: its cones overlap, and no sheet cut from it makes that chamber.

#include <QStringList>

#include "drawing/page_labels.h"
#include "drawing/page_texts.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"

namespace zelvanor {

// Two halves, for a drawing that breaks the sentence; empty when L3 is not
// negative. L3 reads in `units`.
inline QStringList NegativeBellyWarningLines(const TDesignResults& results, TUnits units = TUnits::Millimetres,
                                             const TPageTexts& texts = {}) {
  if (!(results.L3 < 0)) return {};
  return {texts.belly_warning_first.arg(LengthWithUnit(results.L3, units)), texts.belly_warning_second};
}

// The warning on one line; empty when L3 is not negative.
inline QString NegativeBellyWarning(const TDesignResults& results, TUnits units = TUnits::Millimetres,
                                    const TPageTexts& texts = {}) {
  return NegativeBellyWarningLines(results, units, texts).join(' ');
}

}  // namespace zelvanor
