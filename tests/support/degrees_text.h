#pragma once

#include <string>

namespace zelvanor {

// An angle as the drawings write it: "30°", "13.3°", to a tenth with no
// trailing zero.
std::string DegreesText(double degrees);

}  // namespace zelvanor
