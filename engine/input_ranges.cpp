#include "engine/input_ranges.h"

#include <array>
#include <cstddef>

namespace zelvanor {

namespace {

// 1.1 and 0.1 are the extended numbers nearest to them, so the typed
// bounds "1,1" and "0,1" are inside.
constexpr long double kOnePointOne = 1.1L;
constexpr long double kPointOne = 0.1L;

struct TRangeRow {
  long double TDesignInputs::*value;
  TInputRange range;
};

// The high bound of d5 follows d3 and is set below.
constexpr std::array<TRangeRow, kInputFields.size()> kRanges{{
    {&TDesignInputs::ford, {100, 30000}},
    {&TDesignInputs::szog, {10, 300}},
    {&TDesignInputs::seb, {100, 900}},
    {&TDesignInputs::d1, {1, 100}},
    {&TDesignInputs::d3, {kOnePointOne, 20}},
    {&TDesignInputs::d5, {kPointOne, 0}},
    {&TDesignInputs::l1, {1, 100}},
    {&TDesignInputs::l5, {1, 100}},
    {&TDesignInputs::dsz, {kPointOne, 85}},
    {&TDesignInputs::ksz, {kPointOne, 85}},
}};

}  // namespace

TInputRange InputRange(const TInputField& field, const TDesignInputs& inputs) {
  if (field.value == &TDesignInputs::d5) return {kPointOne, inputs.d3 - kPointOne};
  std::size_t row = 0;
  while (kRanges[row].value != field.value) ++row;
  return kRanges[row].range;
}

}  // namespace zelvanor
