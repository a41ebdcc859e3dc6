#pragma once

// The eight values of a cone pattern and the two cones of the chamber, in
// the order the window, the report, the driver and the drawings list them.

#include <array>
#include <string_view>

#include "engine/design_state.h"

namespace zelvanor {

struct TConeField {
  char letter;  // as the window, the report and the drawings name the value
  long double TConePattern::*value;
  std::string_view caption;  // of its row on the window
  std::string_view unit;     // on the window: fok for the angle, mm for a length
  // The window's result fields of this value, in the order of kCones.
  std::array<std::string_view, 2> fields;
};

inline constexpr std::array<TConeField, 8> kConeFields{{
    {'t', &TConePattern::t, "t :", "fok", {"ebetad", "ebetak"}},
    {'a', &TConePattern::a, "a :", "mm", {"ead", "eak"}},
    {'b', &TConePattern::b, "b :", "mm", {"ebd", "ebk"}},
    {'c', &TConePattern::c, "c :", "mm", {"ecd", "eck"}},
    {'d', &TConePattern::d, "d :", "mm", {"edd", "edk"}},
    {'e', &TConePattern::e, "e :", "mm", {"eed", "eek"}},
    {'f', &TConePattern::f, "f :", "mm", {"efd", "efk"}},
    {'g', &TConePattern::g, "g :", "mm", {"egd", "egk"}},
}};

struct TCone {
  std::string_view member;  // of TDesignResults, as the driver's JSON names it
  TConePattern TDesignResults::*pattern;
  std::string_view caption;  // heading its column of values (UTF-8)
  std::string_view english;  // in the driver's messages
};

inline constexpr std::array<TCone, 2> kCones{{
    {"diffuzor", &TDesignResults::diffuzor, "Diffúzor", "diffuser"},
    {"konfuzor", &TDesignResults::konfuzor, "Konfúzor", "konfuzor"},
}};

// The symbol of a cone value as a text: "t", "a" … "g".
constexpr std::string_view LetterOf(const TConeField& field) { return {&field.letter, 1}; }

// Whether the value is an angle in degrees rather than a length in mm.
constexpr bool IsAngle(const TConeField& field) { return field.unit == "fok"; }

}  // namespace zelvanor
