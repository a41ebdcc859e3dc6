#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace zelvanor {

// Agreement to 15 significant digits with a value given to 16.
inline testing::AssertionResult Agrees15(long double actual, const char* expected_text) {
  const long double expected = std::strtold(expected_text, nullptr);
  const long double tolerance = 1e-15L * std::fabs(expected);
  if (std::fabs(actual - expected) <= tolerance) return testing::AssertionSuccess();
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.19Lg", actual);
  return testing::AssertionFailure() << buffer << " differs from " << expected_text;
}

}  // namespace zelvanor
