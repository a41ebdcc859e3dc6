#pragma once

// The ten input fields in the order in which they are converted and stand on
// the window, with the member of TDesignInputs each one fills.

#include <array>
#include <string_view>

#include "engine/design_state.h"

namespace zelvanor {

struct TInputField {
  std::string_view name;
  long double TDesignInputs::*value;
  std::string_view default_text;  // as the window shows it at start: decimal comma
};

inline constexpr std::array<TInputField, 10> kInputFields{{
    {"ford", &TDesignInputs::ford, "6000"},
    {"szog", &TDesignInputs::szog, "142"},
    {"seb", &TDesignInputs::seb, "540"},
    {"d1", &TDesignInputs::d1, "30"},
    {"d3", &TDesignInputs::d3, "2,5"},
    {"d5", &TDesignInputs::d5, "0,62"},
    {"l1", &TDesignInputs::l1, "10"},
    {"l5", &TDesignInputs::l5, "10"},
    {"dsz", &TDesignInputs::dsz, "3,5"},
    {"ksz", &TDesignInputs::ksz, "7"},
}};

}  // namespace zelvanor
