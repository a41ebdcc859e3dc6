#pragma once

// The values of the options that shape the workshop templates, read from
// their texts (UTF-8). Lengths are millimetres with a decimal point, or the
// run's decimal separator, and no sign or exponent: "1.5", "0.8", "2".
// Each reader gives the problem for the usage message, naming the option,
// or an empty text when the value is taken.

#include <string>
#include <string_view>

#include "parts/workshop_options.h"

namespace zelvanor {

inline constexpr double kMaxThickness = 20;         // mm
inline constexpr double kWidestSeam = 50;           // mm
inline constexpr double kWidestRollingLines = 180;  // degrees
inline constexpr int kLongestDesignName = 80;       // characters
inline constexpr double kWidestGap = 100;           // mm between nested parts
inline constexpr double kLongestNesting = 3600;     // seconds

// The units --units offers, each by its name in parts/dimension_text.h.
inline constexpr TUnits kEveryUnit[] = {TUnits::Millimetres, TUnits::Inches};

std::string ReadThickness(std::string_view text, char32_t separator, double& thickness);
std::string ReadSeamWidth(std::string_view text, char32_t separator, double& width);
// 0 for none, else from 1 to kWidestRollingLines degrees.
std::string ReadRollingLines(std::string_view text, char32_t separator, double& degrees);
std::string ReadGap(std::string_view text, char32_t separator, double& gap);
// Above 0, at most kLongestNesting.
std::string ReadNestSeconds(std::string_view text, char32_t separator, double& seconds);
// WIDTHxHEIGHT in mm, both above 0: "1250x2500".
std::string ReadFlatSize(std::string_view option, std::string_view text, char32_t separator, TFlatSize& size);
std::string ReadUnits(std::string_view text, TUnits& units);
// One line of printable text, at most kLongestDesignName characters.
std::string ReadDesignName(std::string_view text, std::string& name);

// A report's file name without its folder and its last extension:
// "runs/tuned.txt" names the design "tuned".
std::string DesignNameOfFile(std::string_view path);

}  // namespace zelvanor
