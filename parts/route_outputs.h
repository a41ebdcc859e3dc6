#pragma once

// What a bent chamber's parts are, for another program: every part's
// development and placement as JSON, and the chamber's surface as an STL
// mesh made by rolling the flat patterns back up.

#include <string>

#include "parts/chamber_model.h"

namespace zelvanor {

// Both show the model's GeometryChamber.

// UTF-8 JSON: the frames, the route, the joints and every part with its
// kind, half-angle, apex, its two end edges in the flat and its placement.
std::string GeometryJson(const TChamberModel& model);

// A binary STL in mm: each part's flat pattern, its outline and rings of
// points between its two edges, rolled up and placed. Neighbouring parts
// share the points of their joint, so the tube is closed along its length;
// sections meet through a strip between their end circles (they differ by
// the sheet's allowance). The port and the tailpipe's end stay open.
std::string MeshStl(const TChamberModel& model);

}  // namespace zelvanor
