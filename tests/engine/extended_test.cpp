#include "engine/extended.h"
#include "engine/sin_cos_ext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "tests/engine/reference_sin_cos.h"

using namespace zelvanor;

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
constexpr long double kMax = std::numeric_limits<long double>::max();

TEST(CheckedArithmetic, FaultKinds) {
  EXPECT_THROW(Div(1, 0), EZeroDivide);
  EXPECT_THROW(Div(-1, -0.0L), EZeroDivide);
  EXPECT_THROW(Div(0, 0), EInvalidOp);
  EXPECT_THROW(Div(-0.0L, 0), EInvalidOp);
  EXPECT_THROW(Sub(kInf, kInf), EInvalidOp);
  EXPECT_THROW(Mul(0, kInf), EInvalidOp);
  EXPECT_THROW(Mul(kMax, 2), EOverflow);
  EXPECT_THROW(Add(kMax, kMax), EOverflow);
  EXPECT_THROW(Div(kMax, 0.5L), EOverflow);
  EXPECT_EQ(Div(kInf, 0), kInf);                        // infinity over zero is no fault
  EXPECT_EQ(Mul(kInf, 2), kInf);                        // nor is an infinite operand's infinite result
  EXPECT_EQ(Div(0x1p-16000L, 0x1p+1000L), 0);           // underflow passes
  EXPECT_EQ(Mul(0x1p-16000L, 0x1p-400L), 0x1p-16400L);  // a denormal result too
  EXPECT_EQ(Div(1, 3), 1.0L / 3);                       // inexact passes
}

TEST(RoundToInteger64, TiesToEvenAndRange) {
  const std::pair<long double, std::int64_t> cases[] = {{2.5L, 2},
                                                        {3.5L, 4},
                                                        {-2.5L, -2},
                                                        {-3.5L, -4},
                                                        {0.5L, 0},
                                                        {-0.5L, 0},
                                                        {1.5L, 2},
                                                        {2.4999L, 2},
                                                        {7, 7},
                                                        {0x1p63L - 1024, 0x7FFFFFFFFFFFFC00},
                                                        {-0x1p63L, INT64_MIN}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(RoundToInt64(value), expected) << static_cast<double>(value);
  }
  EXPECT_FALSE(std::signbit(RoundToInteger64(-0.25L)));
  EXPECT_THROW(RoundToInt64(0x1p63L), EInvalidOp);
  EXPECT_THROW(RoundToInt64(0x1p63L - 0.5L), EInvalidOp);  // rounds up to 2^63
  EXPECT_THROW(RoundToInt64(-0x1p63L - 1), EInvalidOp);
  EXPECT_THROW(RoundToInt64(std::numeric_limits<long double>::quiet_NaN()), EInvalidOp);
}

TEST(SineAndCosine, ZeroFromTwoToTheSixtyThree) {
  for (long double x : {0x1p63L, -0x1p63L, 1e30L, kMax}) {
    EXPECT_EQ(ReferenceSin(x), 0) << static_cast<double>(x);
    EXPECT_EQ(ReferenceCos(x), 0) << static_cast<double>(x);
    EXPECT_EQ(SinCosExt(x).sin, 0);
    EXPECT_EQ(SinCosExt(x).cos, 0);
  }
  const long double below = std::nextafter(0x1p63L, 0.0L);
  EXPECT_EQ(ReferenceSin(below), std::sin(below));
  EXPECT_NE(ReferenceCos(below), 0);
}

TEST(SineAndCosine, PairMatchesTheSingleFunctions) {
  std::mt19937_64 random(3);
  for (int i = 0; i < 100000; ++i) {
    const long double x = std::ldexp(static_cast<long double>(random() >> 11), -static_cast<int>(random() % 100));
    const TSinCos both = SinCosExt(x);
    ASSERT_EQ(both.sin, ReferenceSin(x));
    ASSERT_EQ(both.cos, ReferenceCos(x));
  }
}

TEST(Pi, IsTheNearestExtended) { EXPECT_EQ(kPi, 3.14159265358979323846264338327950288L); }

}  // namespace
