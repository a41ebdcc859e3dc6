// The shortest texts of the state's numbers against std::to_chars, which
// printed them before: the values nearest to short decimals that the
// printer writes itself, their neighbours, and every kind of extended
// number that it hands on.

#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

using namespace zelvanor;

namespace {

std::string Reference(long double value) {
  char buffer[kShortestTextSize];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// The extended number with these bits: sign and exponent, then the
// significand with its explicit leading bit.
long double FromBits(std::uint16_t sign_exponent, std::uint64_t significand) {
  long double value = 0;
  std::memcpy(&value, &significand, sizeof significand);
  std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand, &sign_exponent, sizeof sign_exponent);
  return value;
}

void ExpectSameWithNeighbours(long double value) {
  long double below = value;
  long double above = value;
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ShortestText(below), Reference(below));
    EXPECT_EQ(ShortestText(above), Reference(above));
    below = std::nextafter(below, -std::numeric_limits<long double>::infinity());
    above = std::nextafter(above, std::numeric_limits<long double>::infinity());
  }
}

TEST(ShortestText, SpecialValuesAsToChars) {
  using limits = std::numeric_limits<long double>;
  for (const long double value :
       {0.0L, -0.0L, limits::max(), -limits::max(), limits::min(), limits::denorm_min(), -limits::denorm_min(),
        limits::min() / 3, limits::infinity(), -limits::infinity(), limits::quiet_NaN(), -limits::quiet_NaN(),
        limits::epsilon(), 1e15L, 1e15L - 1, 999999999999999.9L, 1e-4L, 1e-5L, 1e-7L, 0x1p63L, 0x1p64L}) {
    SCOPED_TRACE(Reference(value));
    ExpectSameWithNeighbours(value);
  }
}

// Results rounded to tenths and inputs as typed: k / 10^d for every d the
// printer tries and beyond, in both notations (100000 is 1e+05).
TEST(ShortestText, NearestToShortDecimalsAsToChars) {
  std::mt19937_64 random(5);
  for (int places = 0; places <= 8; ++places) {
    const long double scale = std::pow(10.0L, places);
    for (const std::uint64_t k : {1ULL, 5ULL, 10ULL, 62ULL, 100000ULL, 1200000ULL, 13659ULL, 999999999999999ULL,
                                  1000000000000000ULL, 123456789012345678ULL}) {
      SCOPED_TRACE(std::to_string(k) + " / 10^" + std::to_string(places));
      ExpectSameWithNeighbours(static_cast<long double>(k) / scale);
      ExpectSameWithNeighbours(-static_cast<long double>(k) / scale);
    }
    for (int i = 0; i < 2000; ++i) {
      const std::uint64_t k = random() >> (random() % 64);
      const long double value = static_cast<long double>(k) / scale;
      ASSERT_EQ(ShortestText(value), Reference(value)) << k << " / 10^" << places;
    }
  }
}

// Every exponent, subnormals and the unnormal encodings left aside.
TEST(ShortestText, RandomBitsAsToChars) {
  std::mt19937_64 random(11);
  for (int i = 0; i < 200000; ++i) {
    const auto exponent = static_cast<std::uint16_t>(random() % 0x7FFF);
    std::uint64_t significand = random();
    if (exponent == 0) {
      significand &= ~(1ULL << 63);
    } else {
      significand |= 1ULL << 63;
    }
    const long double value = FromBits(static_cast<std::uint16_t>(exponent | (random() % 2) << 15), significand);
    ASSERT_EQ(ShortestText(value), Reference(value));
  }
}

}  // namespace
