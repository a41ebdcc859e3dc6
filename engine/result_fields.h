#pragma once

// The 25 result fields in the order the Calculate command fills them, with
// the value each one shows and its row and unit labels on the window.

#include <array>
#include <string_view>

#include "engine/design_state.h"

struct TResultField {
  std::string_view name;
  long double (*value)(const TDesignResults&);
  std::string_view caption;
  std::string_view unit;
};

inline constexpr std::array<TResultField, 25> kResultFields{{
    {"ed3", [](const TDesignResults& r) { return r.D3; }, "D3 :", "mm"},
    {"ed5", [](const TDesignResults& r) { return r.D5; }, "D5 :", "mm"},
    {"el1", [](const TDesignResults& r) { return r.L1; }, "L1 :", "mm"},
    {"el2", [](const TDesignResults& r) { return r.L2; }, "L2 :", "mm"},
    {"el3", [](const TDesignResults& r) { return r.L3; }, "L3 :", "mm"},
    {"el4", [](const TDesignResults& r) { return r.L4; }, "L4 :", "mm"},
    {"el5", [](const TDesignResults& r) { return r.L5; }, "L5 :", "mm"},
    {"el", [](const TDesignResults& r) { return r.L; }, "L :", "mm"},
    {"er", [](const TDesignResults& r) { return r.Lr; }, "Lr :", "mm"},
    {"ebetad", [](const TDesignResults& r) { return r.diffuzor.t; }, "t :", "fok"},
    {"ead", [](const TDesignResults& r) { return r.diffuzor.a; }, "a :", "mm"},
    {"ebd", [](const TDesignResults& r) { return r.diffuzor.b; }, "b :", "mm"},
    {"ecd", [](const TDesignResults& r) { return r.diffuzor.c; }, "c :", "mm"},
    {"edd", [](const TDesignResults& r) { return r.diffuzor.d; }, "d :", "mm"},
    {"eed", [](const TDesignResults& r) { return r.diffuzor.e; }, "e :", "mm"},
    {"efd", [](const TDesignResults& r) { return r.diffuzor.f; }, "f :", "mm"},
    {"egd", [](const TDesignResults& r) { return r.diffuzor.g; }, "g :", "mm"},
    {"ebetak", [](const TDesignResults& r) { return r.konfuzor.t; }, "t :", "fok"},
    {"eak", [](const TDesignResults& r) { return r.konfuzor.a; }, "a :", "mm"},
    {"ebk", [](const TDesignResults& r) { return r.konfuzor.b; }, "b :", "mm"},
    {"eck", [](const TDesignResults& r) { return r.konfuzor.c; }, "c :", "mm"},
    {"edk", [](const TDesignResults& r) { return r.konfuzor.d; }, "d :", "mm"},
    {"eek", [](const TDesignResults& r) { return r.konfuzor.e; }, "e :", "mm"},
    {"efk", [](const TDesignResults& r) { return r.konfuzor.f; }, "f :", "mm"},
    {"egk", [](const TDesignResults& r) { return r.konfuzor.g; }, "g :", "mm"},
}};

// Index of the total L: it is formed from the rounded sections just before
// its field is filled.
inline constexpr std::size_t kTotalLengthField = 7;

// The labels of the L3 and L rows that turn yellow when L3 is negative.
inline constexpr std::array<std::string_view, 4> kWarningLabels{"irat01", "irat02", "irat03",
                                                                "irat04"};
