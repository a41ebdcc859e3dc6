#pragma once

// The nine lengths of the chamber, in mm, in the order the window, the
// report, the driver and the drawings list them.

#include <array>
#include <string_view>

#include "engine/design_state.h"

namespace zelvanor {

inline constexpr std::string_view kChamberUnit = "mm";  // on the window

struct TChamberField {
  std::string_view symbol;  // as TDesignResults, the report and the drawings name it
  long double TDesignResults::*value;
  std::string_view field;    // the window's result field
  std::string_view caption;  // of its row on the window
};

inline constexpr std::array<TChamberField, 9> kChamberFields{{
    {"D3", &TDesignResults::D3, "ed3", "D3 :"},
    {"D5", &TDesignResults::D5, "ed5", "D5 :"},
    {"L1", &TDesignResults::L1, "el1", "L1 :"},
    {"L2", &TDesignResults::L2, "el2", "L2 :"},
    {"L3", &TDesignResults::L3, "el3", "L3 :"},
    {"L4", &TDesignResults::L4, "el4", "L4 :"},
    {"L5", &TDesignResults::L5, "el5", "L5 :"},
    {"L", &TDesignResults::L, "el", "L :"},
    {"Lr", &TDesignResults::Lr, "er", "Lr :"},
}};

}  // namespace zelvanor
