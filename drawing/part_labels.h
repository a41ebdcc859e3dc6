#pragma once

// What the cutting files print on each part: the design's name, the part's
// name, its key dimensions in the chosen units and the ten inputs on one
// line. UTF-8.

#include <string>
#include <vector>

#include "parts/flat_part.h"
#include "parts/workshop_options.h"
#include "engine/design_state.h"

namespace zelvanor {

// The ten inputs as the driver takes them, NAME=TEXT, each value the
// shortest text that reads back to it: "ford=6000 szog=142 ...".
std::string InputsSummary(const TDesignInputs& inputs);

// The name given, or kDefaultDesignName; control characters become spaces.
std::string DesignName(const TWorkshopOptions& options);

// The part's name and its dimensions, one line each: the inside diameters
// and length as the chamber has them, then the flat development.
std::vector<std::string> PartLines(const TFlatPart& part, const TWorkshopOptions& options);

}  // namespace zelvanor
