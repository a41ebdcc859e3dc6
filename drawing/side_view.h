#pragma once

// The chamber's side view at a scale 1:n, laid out before it is drawn:
// outline, centre line, section names and dimensions. Every text is placed
// clear of every line and of every other text. A dimension too short for
// its text carries the text beside it on a leader, one too short for its
// arrows has them outside, as draughtsmen do, and dimensions that would run
// over each other (a negative belly length folds the chain back) are
// stacked on further tiers.

#include <QLineF>
#include <QRectF>
#include <QString>

#include <vector>

#include "drawing/page_canvas.h"
#include "drawing/page_texts.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"

namespace zelvanor {

inline constexpr double kDimensionEm = 2.8;  // mm, the dimensions' and names' text

struct TViewLine {
  QLineF line;
  TStroke stroke;
  bool arrowhead = false;  // one of the two strokes of a head, drawn from its tip
};

struct TViewText {
  QRectF box;  // as measured; the text is set at its top left
  QString text;
};

// In mm: x from the chamber's leftmost point, y down from its axis.
struct TSideView {
  std::vector<TViewLine> lines;
  std::vector<TViewText> texts;
  QRectF bounds;         // everything drawn
  bool crowded = false;  // some text found no free place and stands where it first would have
};

// Texts keep within min_x..max_x, the width the page gives the view. The
// lengths read in `units`, as the part pages' labels write them; the
// section names and the note of Lr are those of `texts`.
TSideView LayOutSideView(const TDesignState& state, double n, double min_x, double max_x, const TTextMeasure& measure,
                         TUnits units = TUnits::Millimetres, const TPageTexts& texts = {});

// Draws the view with its origin (the leftmost point of the axis) at `origin`.
void DrawSideView(TPageCanvas& canvas, const TSideView& view, QPointF origin);

}  // namespace zelvanor
