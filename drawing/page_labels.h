#pragma once

// The texts that name a part on the PDF's pages: its key dimensions and
// the design it belongs to, in the units the builder asked for.

#include <QString>

#include "drawing/page_texts.h"
#include "parts/flat_part.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"

namespace zelvanor {

// A length's number alone: "614.3" in millimetres, "24.185" in inches.
QString LengthNumber(long double mm, TUnits units);
// What follows a label's numbers: nothing in millimetres (the unit is said
// once elsewhere), " in" in inches.
QString LabelUnit(TUnits units);
// A length as the labels write it: "614.3", or "24.185 in".
QString LengthValue(long double mm, TUnits units);
// With its unit always: "614.3 mm", "24.185 in".
QString LengthWithUnit(long double mm, TUnits units);

// "inside Ø 30.0 mm to 75.0 mm, length 367.9 mm, slant radii 245.7 mm and
// 614.3 mm, sweep 22.0°"; a cylinder has one diameter and no radii. A cone
// developed exactly as the design shows it takes its radii and sweep from
// `shown`, so that they read as its other labels do.
QString KeyDimensions(const TFlatPart& part, TUnits units, const TConePattern* shown = nullptr,
                      const TPageTexts& texts = {});

// The line broken after commas into lines of at most `width` characters
// where it can be, so that a label of a narrow part finds room beside it.
QString BrokenAtCommas(const QString& line, qsizetype width);

// The ten inputs on one line, with the digits of the first page.
QString InputsOnPage(const TDesignInputs& inputs, TUnits units);

}  // namespace zelvanor
