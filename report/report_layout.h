#pragma once

// The 42 lines of the report, described once for its writer and its reader:
// the upper part line by line, then the cone table, one line per cone value.
// Texts are UTF-8 here; the file holds them in code page 1250.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/cone_fields.h"
#include "engine/design_state.h"
#include "engine/result_fields.h"

namespace zelvanor {

struct TFieldShape {
  int width;
  int decimals;
};

inline constexpr TFieldShape kPhysicalField{7, 1};
inline constexpr TFieldShape kRatioField{1, 2};
inline constexpr TFieldShape kConeField{10, 1};

// One line of the upper part: a literal, at most one value, a literal. A
// blank line holds one space.
struct TUpperLine {
  std::string_view before{};
  long double TDesignInputs::*input = nullptr;
  long double TDesignResults::*length = nullptr;
  TFieldShape shape{};
  std::string_view after{};
};

inline constexpr std::array<TUpperLine, 34> kUpperLines{{
    {.before = " "},
    {.before = " "},
    {.before = " "},
    {.before = " "},
    {.before = "      BEMENETI ADATOK :"},
    {.before = " "},
    {.before = "      Fordulatszám =         ",
     .input = &TDesignInputs::ford,
     .shape = kPhysicalField,
     .after = " 1/min"},
    {.before = "      Főtengely elfordulás = ",
     .input = &TDesignInputs::szog,
     .shape = kPhysicalField,
     .after = " fok"},
    {.before = "      Gázsebesség =          ", .input = &TDesignInputs::seb, .shape = kPhysicalField, .after = " m/s"},
    {.before = "      D1 =                   ", .input = &TDesignInputs::d1, .shape = kPhysicalField, .after = " mm"},
    {.before = "      D3 = D1 * ", .input = &TDesignInputs::d3, .shape = kRatioField},
    {.before = "      D5 = D1 * ", .input = &TDesignInputs::d5, .shape = kRatioField},
    {.before = "      L1 = D1 * ", .input = &TDesignInputs::l1, .shape = kRatioField},
    {.before = "      L5 = D5 * ", .input = &TDesignInputs::l5, .shape = kRatioField},
    {.before = "      Diffúzor félkúpszög =  ", .input = &TDesignInputs::dsz, .shape = kPhysicalField, .after = " fok"},
    {.before = "      Konfúzor félkúpszög =  ", .input = &TDesignInputs::ksz, .shape = kPhysicalField, .after = " fok"},
    {.before = " "},
    {.before = " "},
    {.before = " "},
    {.before = "      EREDMÉNYEK :"},
    {.before = " "},
    {.before = "      D3 = ", .length = &TDesignResults::D3, .shape = kPhysicalField, .after = " mm"},
    {.before = "      D5 = ", .length = &TDesignResults::D5, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L1 = ", .length = &TDesignResults::L1, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L2 = ", .length = &TDesignResults::L2, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L3 = ", .length = &TDesignResults::L3, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L4 = ", .length = &TDesignResults::L4, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L5 = ", .length = &TDesignResults::L5, .shape = kPhysicalField, .after = " mm"},
    {.before = "      L  = ", .length = &TDesignResults::L, .shape = kPhysicalField, .after = " mm"},
    {.before = "      Lr = ", .length = &TDesignResults::Lr, .shape = kPhysicalField, .after = " mm"},
    {.before = " "},
    {.before = " "},
    {.before = "                Diffúzor      Konfúzor"},
    {.before = " "},
}};

// A line of the cone table: the indent, the value's letter, then the
// diffuser's value and the konfuzor's, each after a gap.
inline constexpr std::string_view kConeIndent = "      ";
inline constexpr std::string_view kConeGap = "    ";

inline constexpr int kReportLines = static_cast<int>(kUpperLines.size() + kConeFields.size());

// The report line, counted from 1, that holds a cone value: 't' or 'a' to
// 'g'; 0 for any other letter.
constexpr int ConeTableLine(char letter) {
  for (std::size_t i = 0; i < kConeFields.size(); ++i) {
    if (kConeFields[i].letter == letter) return static_cast<int>(kUpperLines.size() + i + 1);
  }
  return 0;
}

// Where a value the report shows is kept in the design state.
struct TReportValue {
  long double TDesignInputs::*input = nullptr;
  TResultPlace result{};  // when not an input
  bool Any() const { return input != nullptr || result.chamber != nullptr || result.cone != nullptr; }
};

// One line as written and read: literals in UTF-8 and in code page 1250,
// and up to two values, one after `before` and one after `between`.
struct TReportLine {
  std::string before;
  std::string before_cp1250;
  TReportValue first;
  std::string between;
  TReportValue second;
  TFieldShape shape{};
  std::string after;
  std::string after_cp1250;
  // What the line looks like, each value shown as <number>, for the
  // reader's message on a line that does not fit.
  std::string expected;
};

// All kReportLines lines in order.
const std::vector<TReportLine>& ReportLayout();

// Half a unit of the last digit the report prints of an input.
long double PrintedHalfUnit(long double TDesignInputs::*input);

}  // namespace zelvanor
