#pragma once

// Between the texts the window edits and what a file holds: a design file,
// or the inputs of a saved report.

#include <optional>

#include "design_file/design_file.h"
#include "engine/design_state.h"
#include "workshop/workshop_design.h"

namespace zelvanor {

// Nothing while an option or a bend is refused: a file holds what can be
// drawn.
std::optional<TDesignFile> DesignFileOf(const TWorkshopDesign& design, char32_t separator);

TWorkshopDesign WorkshopDesignOf(const TDesignFile& file, char32_t separator);

// The inputs as the calculator writes numbers, with `separator`: "2,5".
std::array<QString, kInputFields.size()> InputTextsOf(const TDesignInputs& inputs, char32_t separator);

}  // namespace zelvanor
