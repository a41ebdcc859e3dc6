#pragma once

// The worked example: the 25 result texts of one Calculate with the window's
// default input texts, read and shown with a decimal comma.

#include <array>
#include <string_view>

namespace zelvanor {

struct TWorkedResult {
  std::string_view field;
  std::string_view text;
};

inline constexpr std::array<TWorkedResult, 25> kWorkedExample{{
    {"ed3", "75"},    {"ed5", "18,6"},  {"el1", "300"},     {"el2", "367,9"}, {"el3", "282,3"},
    {"el4", "229,7"}, {"el5", "186"},   {"el", "1365,9"},   {"er", "1065"},   {"ebetad", "22"},
    {"ead", "614,3"}, {"ebd", "245,7"}, {"ecd", "569,6"},   {"edd", "227,9"}, {"eed", "229,9"},
    {"efd", "92"},    {"egd", "386,4"}, {"ebetak", "43,9"}, {"eak", "307,7"}, {"ebk", "76,3"},
    {"eck", "221,8"}, {"edk", "55"},    {"eek", "213,3"},   {"efk", "52,9"},  {"egk", "252,7"},
}};

}  // namespace zelvanor
