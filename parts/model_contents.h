#pragma once

// Which model contents each output is drawn from, chosen in one place so
// that the command line and the workshop window build the same model for
// the same output and meet the same refusals.

#include <span>

#include "parts/chamber_model.h"

namespace zelvanor {

enum class TModelOutput { Pdf, Svg, Dxf, CutList, Geometry, Mesh };

// Only what the outputs need: what a run does not write cannot refuse it.
TModelContents ContentsFor(std::span<const TModelOutput> outputs);

// Whether a model built with `built` has everything `needed` asks for.
bool Covers(const TModelContents& built, const TModelContents& needed);

}  // namespace zelvanor
