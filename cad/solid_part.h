#pragma once

// What the STEP writer needs of one part, in plain numbers: the plugin that
// holds Open CASCADE (cad/step_plugin.h) takes these and nothing of the
// parts model's code, so that it links none of it.

#include <optional>
#include <string>

#include "parts/pie_cuts.h"

namespace zelvanor {

struct TSolidPart {
  std::string name;  // UTF-8, as on the part: "Diffúzor 2/3"
  // The section's mid-surface, as if straight and whole, in the part's
  // rolled frame: radii at its port-side and far ends, its length.
  double from_radius = 0;
  double to_radius = 0;
  double length = 0;
  double half_angle = 0;  // degrees; 0 for a cylinder
  double thickness = 0;   // of the sheet, mm, more than 0
  // The joints' planes at its ends in its section frame; none for the
  // section's square ends.
  std::optional<TCutPlane> start;
  std::optional<TCutPlane> end;
  double seam = 0;         // azimuth of the seam in the section frame, radians
  TRigidMotion placement;  // rolled frame to chamber frame
};

}  // namespace zelvanor
