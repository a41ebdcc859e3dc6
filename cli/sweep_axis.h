#pragma once

// One swept input of --sweep NAME=FROM:TO:STEP: its values FROM + i*STEP
// while they stay at or below TO, each written as a text the window reads.

#include <QString>

#include <string>

namespace zelvanor {

// A sweep of more designs than this is refused before anything runs.
inline constexpr long long kMostSweepPoints = 1'000'000;

struct TSweepAxis {
  std::string name;  // the input field
  long double from = 0;
  long double step = 0;
  long long count = 0;
  // Decimals of every text: the fewest that give back FROM and STEP as read;
  // negative when none up to the most tried do, and each text is then the
  // shortest that reads back as its value.
  int decimals = 0;
};

// Reads "NAME=FROM:TO:STEP", the numbers as the window reads them with
// `separator`; the problem for a usage message, or an empty text.
QString ReadSweepAxis(const QString& text, char32_t separator, TSweepAxis& axis);

// The text of point i, from FROM + i*STEP computed in one step.
std::string SweepText(const TSweepAxis& axis, long long i, char32_t separator);

}  // namespace zelvanor
