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

}  // namespace zelvanor
