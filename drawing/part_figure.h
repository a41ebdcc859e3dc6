#pragma once

// The figure of one flat part for the PDF's pages: its cut outline in the
// colours that tell its edges apart, its etch marks, the cone's values or
// the cylinder's sizes, the seam edge's name and the label that says which
// design and which part it is.

#include <QString>

#include "parts/flat_part.h"
#include "drawing/page_texts.h"
#include "drawing/pattern_figure.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"

namespace zelvanor {

struct TPartLabelling {
  QString design;  // the design's name
  QString inputs;  // the ten inputs on one line
  TUnits units = TUnits::Millimetres;
};

// The cone's values as its labels give them, from its development: the far
// ends of its arcs and g = a - d.
TConePattern PartPattern(const TFlatPart& part);

// `shown` gives a cone's labels the design's own values, for a cone
// developed exactly as the design shows it; otherwise they come from the
// part (PartPattern).
TPatternFigure PartFigure(const TFlatPart& part, const TConePattern* shown, const TPartLabelling& labelling,
                          const TPageTexts& texts = {});

// What each colour of the part's outline is, for the notes of its pages.
QString OutlineColours(const TFlatPart& part, const TPageTexts& texts = {});

}  // namespace zelvanor
