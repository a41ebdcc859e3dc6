#pragma once

// The first page: the chamber's side view to a stated scale, dimensioned,
// with the ten inputs, the chamber results, both cone tables, where the
// pattern pages are, and the conventions the parts are developed by.

#include <QStringList>

#include "drawing/page_canvas.h"
#include "drawing/paper.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"

namespace zelvanor {

// The largest scale 1:n, n from 1, 2, 2.5, 5 times a power of ten, at which
// a chamber of this length and largest diameter fits the area.
double SideViewScale(double length, double diameter, double width, double height);

// `wave_speed_note`, when not empty, stands under the inputs: how the wave
// velocity was worked out and from which values.
void DrawChamberPage(TPageCanvas& canvas, const TDesignState& state, const TPageZones& zones,
                     const QStringList& contents, const TWorkshopOptions& options = {},
                     const QStringList& wave_speed_note = {});

// What the parts' sizes mean and how they were developed, as the first page
// says it.
QStringList Conventions(const TWorkshopOptions& options);

}  // namespace zelvanor
