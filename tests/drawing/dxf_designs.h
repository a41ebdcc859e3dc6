#pragma once

// The designs the DXF tests draw: the usual sheet, the shapes that crowd
// labels (nearly closed rings, a sector past 180 degrees, a sliver metres
// long), and designs whose L3 is negative, down to a sheet a few centimetres
// wide.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/support/design_for.h"

namespace zelvanor {

struct TDxfDesign {
  const char* name;
  TTexts texts;  // as typed, decimal comma
  bool l3_negative;
  double smallest_text;  // mm: the sheet has room for labels at least this high
};

inline void PrintTo(const TDxfDesign& d, std::ostream* os) { *os << d.name; }

inline const TDxfDesign kDxfDesigns[] = {
    {"Default", {}, false, 2.5},
    {"BothCones85", {{"dsz", "85"}, {"ksz", "85"}}, false, 2.5},
    {"Konfuzor60", {{"ksz", "60"}}, false, 2.5},
    {"Konfuzor30", {{"ksz", "30"}}, false, 2.5},
    {"Diffuser01", {{"dsz", "0,1"}}, true, 2.5},
    {"Ford12000", {{"ford", "12000"}}, true, 2.5},
    {"RingsWithNegativeL3", {{"ford", "30000"}, {"dsz", "85"}, {"ksz", "85"}}, true, 2.5},
    {"SmallestSheet",
     {{"ford", "30000"},
      {"szog", "10"},
      {"d1", "1"},
      {"d3", "1,1"},
      {"d5", "1"},
      {"l1", "100"},
      {"l5", "100"},
      {"dsz", "85"},
      {"ksz", "85"}},
     true,
     1},
};

inline std::string DxfDesignName(const testing::TestParamInfo<TDxfDesign>& info) { return info.param.name; }

// The design's texts as zelvanor-cli's NAME=TEXT arguments.
inline std::vector<std::string> CliArguments(const TDxfDesign& d) {
  std::vector<std::string> arguments{"--separator", ","};
  for (const auto& [name, text] : d.texts) arguments.push_back(name + "=" + text);
  return arguments;
}

}  // namespace zelvanor
