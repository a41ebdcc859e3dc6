#pragma once

// The 270 cases the nesting is measured on: 10 designs, 3 sets of workshop
// options, 9 stock sizes, each a list of parts and a stock.

#include <string>
#include <vector>

#include "parts/flat_part.h"
#include "parts/workshop_options.h"

namespace zelvanor {

struct TNestingCase {
  std::string name;
  std::vector<TFlatPart> parts;
  TFlatSize stock;
};

std::vector<TNestingCase> NestingCases();

// `count` parts, from the designs of NestingCases() in turn, split to fit
// 300 x 300 mm.
std::vector<TFlatPart> ManyParts(int count);

// `count` parts no chamber has, the hardest for the no-fit polygons: in
// turn a ring through 90° to 180°, 80 mm wide from 150 to 400 mm, whose
// inner arc stays open, and a plate small enough to sit inside one.
std::vector<TFlatPart> ArcsAndPlates(int count);

}  // namespace zelvanor
