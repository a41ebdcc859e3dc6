#pragma once

// Why a file was not taken as a design, in words, as the workshop window
// says it after "The design FILE was not opened: ".

#include <string>

#include "design_file/design_file.h"

namespace zelvanor {

// Empty for a design that was read.
std::string DesignProblemText(const TDesignRead& read);

}  // namespace zelvanor
