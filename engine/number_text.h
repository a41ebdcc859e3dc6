#pragma once

// The locale-free rules by which a number becomes text, each in one place.
// Rules with their own rounding live beside what they serve: the report's
// fixed fields in report/format_fixed.h, the drawings' labels in
// drawing/number_text.h, lengths in the user's units in
// parts/dimension_text.h.

#include <string>

namespace zelvanor {

// The shortest text that reads back as the same value of its own type: a
// double's 0.1 is "0.1", the extended value nearest 0.1 is too, but a
// double's 0.1 widened to extended is not.
std::string ShortestText(double value);
std::string ShortestText(long double value);

// Room for the longest text WriteShortestText writes.
inline constexpr int kShortestTextSize = 64;

// The extended value's shortest text as above, as std::to_chars writes it
// (fixed or exponent notation, whichever is shorter, fixed on a tie), from
// `out`; returns its end. For printing many values without a string each.
char* WriteShortestText(long double value, char* out);

// `decimals` (0 or more) after a point, from the exact binary value rounded
// to nearest, a tie to even, as printf's "%.*f" has it; a set sign bit
// shows, so -0.04 at one decimal is "-0.0".
std::string ExactFixed(double value, int decimals);
std::string ExactFixed(long double value, int decimals);

// A number in a message: its text to `decimals`, or the shortest text that
// reads back as the same value where that takes an exponent and is
// shorter, so that a position of 1e308 reads "1e+308" and not 309 digits.
std::string MessageNumber(double value, int decimals);

// A fixed text without the zeros that end its decimals, nor a point left
// bare, nor the sign of a zero that is left: "2.500" is "2.5", "-0.000" is
// "0". Texts without a point, or in exponent form, stay as they are.
std::string WithoutTrailingZeros(std::string text);

}  // namespace zelvanor
