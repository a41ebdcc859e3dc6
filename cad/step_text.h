#pragma once

// The parts' solids as the text of a STEP file, one named top-level solid
// per part. Inside the plugin.

#include <string>
#include <vector>

#include "cad/solid_part.h"

namespace zelvanor {

// Raises std::runtime_error saying what failed.
std::string StepText(const std::vector<TSolidPart>& parts, const std::string& design);

}  // namespace zelvanor
