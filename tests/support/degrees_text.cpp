#include "tests/support/degrees_text.h"

#include <cstdio>

namespace zelvanor {

std::string DegreesText(double degrees) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", degrees);
  std::string s = text;
  if (s.size() > 2 && s.compare(s.size() - 2, 2, ".0") == 0) s.resize(s.size() - 2);
  return s + "\u00B0";
}

}  // namespace zelvanor
