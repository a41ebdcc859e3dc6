#pragma once

// The first page: the chamber's side view to a stated scale, dimensioned,
// with the ten inputs, the chamber results, both cone tables, where the
// pattern pages are, and the conventions the parts are developed by.

#include <QRectF>
#include <QStringList>

#include "drawing/page_canvas.h"
#include "drawing/page_texts.h"
#include "drawing/paper.h"
#include "parts/chamber_model.h"
#include "parts/workshop_options.h"

namespace zelvanor {

// The largest scale 1:n, n from 1, 2, 2.5, 5 times a power of ten, at which
// a chamber of this length and largest diameter fits the area.
double SideViewScale(double length, double diameter, double width, double height);

struct TChamberFigureDrawn {
  double scale = 1;     // 1:n
  bool routed = false;  // the plan and elevation of a bent chamber, else the side view
  double bottom = 0;    // page mm, the lowest thing drawn
  QRectF bounds;        // page mm, what the figure covers, its texts included
};

// The page's figure alone, where the page draws it: the side view, or the
// plan and elevation of a bent chamber, with the room under it for the
// tables and `note_lines` lines of the wave velocity's note. Raises
// EDrawingError for a chamber too large to draw. `texts` are its words.
TChamberFigureDrawn DrawChamberFigure(TPageCanvas& canvas, const TChamberModel& model, const TPageZones& zones,
                                      int note_lines = 0, const TPageTexts& texts = {});

// The page of the model's design and options; a bent chamber shows the
// model's pie-cut chamber. `wave_speed_note`, when not empty, stands under
// the inputs: how the wave velocity was worked out and from which values.
void DrawChamberPage(TPageCanvas& canvas, const TChamberModel& model, const TPageZones& zones,
                     const QStringList& contents, const QStringList& wave_speed_note = {},
                     const TPageTexts& texts = {});

// What the parts' sizes mean and how they were developed, as the first page
// says it.
QStringList Conventions(const TWorkshopOptions& options, const TPageTexts& texts = {});

}  // namespace zelvanor
