#pragma once

// What a bent chamber's parts are, for another program: every part's
// development and placement as JSON, and the chamber's surface as an STL
// mesh of its parts rolled up and placed.

#include <string>

#include "parts/chamber_model.h"
#include "parts/rolled_surface.h"

namespace zelvanor {

// Both show the model's GeometryChamber.

// UTF-8 JSON: the frames, the route, the joints and every part with its
// kind, half-angle, apex, its two end edges in the flat and its placement.
std::string GeometryJson(const TChamberModel& model);

// A binary STL in mm of RolledSurface: an open tube, closed along its length
// and wound counter-clockwise seen from outside, with outward normals; the
// port and the tailpipe's end are its only holes. Its header names how near
// the facets keep to the surface.
std::string MeshStl(const TChamberModel& model, const TMeshLimits& limits = {});

}  // namespace zelvanor
