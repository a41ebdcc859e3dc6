#pragma once

// Every stored value of the design state, walked in one order: the ten
// inputs, then the 25 results as the window lists them. The flags and the
// Calculate counter are not values of the design and are left out.

#include <string_view>

#include "engine/design_state.h"
#include "engine/input_fields.h"
#include "engine/result_fields.h"

namespace zelvanor {

inline constexpr std::size_t kDesignValueCount = kInputFields.size() + kResultFields.size();

// How a value is named in messages: "ford", "D3", "diffuser t".
struct TDesignValueName {
  std::string_view cone;  // empty unless a cone pattern's value
  std::string_view symbol;
};

// Calls visit(name, value) for each value, value a reference into `state`
// (const when the state is).
template <typename State, typename Visit>
void ForEachDesignValue(State& state, Visit&& visit) {
  for (const TInputField& field : kInputFields) visit(TDesignValueName{{}, field.name}, state.inputs.*field.value);
  for (const TResultField& field : kResultFields) {
    visit(TDesignValueName{field.cone != nullptr ? field.cone->english : std::string_view(), field.symbol},
          field.value(state.results));
  }
}

}  // namespace zelvanor
