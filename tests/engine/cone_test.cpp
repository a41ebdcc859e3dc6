#include "engine/develop_cone.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/compute_chamber.h"
#include "engine/cone_fields.h"
#include "engine/errors.h"
#include "tests/engine/expect_digits.h"
#include "tests/support/default_inputs.h"

using namespace zelvanor;

namespace {

// Both patterns of a design, developed as the Calculate command does.
struct Patterns {
  TConePattern diffuzor;
  TConePattern konfuzor;
};

Patterns Develop(const TDesignInputs& in) {
  TDesignResults r;
  const TConeAngles angles = ComputeChamber(in, r);
  DevelopCone(r.D3, angles.diffuzor, r.L2, r.diffuzor);
  DevelopCone(r.D3, angles.konfuzor, r.L4, r.konfuzor);
  return {r.diffuzor, r.konfuzor};
}

// Expected values to 16 digits; nullptr where the design gives no figure.
struct ConeCase {
  const char* name;
  long double dsz;
  long double ksz;
  bool konfuzor;                                       // which pattern the row describes
  std::array<const char*, kConeFields.size()> values;  // t, a … g
};

class ConePatterns : public testing::TestWithParam<ConeCase> {};

TEST_P(ConePatterns, Values) {
  const ConeCase& c = GetParam();
  TDesignInputs in = DefaultInputs();
  in.dsz = c.dsz;
  in.ksz = c.ksz;
  const Patterns patterns = Develop(in);
  const TConePattern& p = c.konfuzor ? patterns.konfuzor : patterns.diffuzor;
  for (std::size_t i = 0; i < kConeFields.size(); ++i) {
    const char* expected = c.values[i];
    if (expected != nullptr) {
      EXPECT_TRUE(Agrees15(p.*kConeFields[i].value, expected)) << kConeFields[i].letter;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ConePatterns,
    testing::Values(ConeCase{"default_diffuzor",
                             3.5L,
                             7,
                             false,
                             {"21.97747423254847", "614.2653089774348", "245.7061235909739", "569.6272995076255",
                              "227.8509198030502", "229.8839043273655", "91.95356173094619", "386.4143891743846"}},
                    ConeCase{"default_konfuzor",
                             3.5L,
                             7,
                             true,
                             {"43.87296362585309", "307.7065893046904", "76.31123414756323", "221.8189813238023",
                              "55.01110736830297", "213.2596647891863", "52.88839686771819", "252.6954819363875"}},
                    ConeCase{"konfuzor_20",
                             3.5L,
                             20,
                             true,
                             {"123.1272515972407", "109.6426650061158", "27.19138092151671", "-59.91975408417695",
                              "-14.86009901287588", "91.82122336440026", "22.77166339437126", "124.5027640189917"}},
                    ConeCase{
                        "konfuzor_30", 3.5L, 30, true, {"180", "75", "18.6", "-75", "-18.6", nullptr, nullptr, "93.6"}},
                    ConeCase{"konfuzor_40",
                             3.5L,
                             40,
                             true,
                             {"231.4035394871542", nullptr, nullptr, "-36.39409661567475", "-9.025735960687338",
                              "-45.59587411250883", "-11.30777677990219", "67.36537946795280"}},
                    ConeCase{"konfuzor_60",
                             3.5L,
                             60,
                             true,
                             {"311.7691453623979", nullptr, nullptr, "28.84431510430901", "7.153390145868636",
                              "-32.29559546073320", "-8.009307674261834", "36.14788004335330"}},
                    ConeCase{"diffuzor_85",
                             85,
                             85,
                             false,
                             {"358.6300913130284", "37.64324390787553", "15.05729756315021", "37.63248484782764",
                              "15.05299393913105", "-0.8999422680546360", "-0.3599769072218544", "22.59024996874447"}},
                    ConeCase{"konfuzor_85",
                             85,
                             85,
                             true,
                             {"358.6300913130284", "37.64324390787553", "9.335524489153131", "37.63248484782764",
                              "9.332856242261254", "-0.8999422680546360", "-0.2231856824775497", "28.31038766561427"}},
                    ConeCase{"diffuzor_0_1",
                             0.1L,
                             7,
                             false,
                             {"0.6283182117233912", "21485.92822571757", "8594.371290287029", nullptr, nullptr, nullptr,
                              nullptr, "12892.07370126739"}}),
    [](const testing::TestParamInfo<ConeCase>& info) { return std::string(info.param.name); });

TEST(DevelopCone, HalfTurnLeavesOnlyTinyCrossCoordinates) {
  TDesignInputs in = DefaultInputs();
  in.ksz = 30;
  const TConePattern k = Develop(in).konfuzor;
  EXPECT_LT(std::fabs(k.e), 1e-15L);
  EXPECT_LT(std::fabs(k.f), 1e-15L);
}

// The inner radius, formed as the outer one less the slant length, is the
// narrow rim's own slant distance from the apex.
TEST(DevelopCone, InnerRadiusIsTheNarrowRimsSlantDistance) {
  for (long double angle : {0.1L, 1.0L, 3.5L, 7.0L, 20.0L, 45.0L, 70.0L, 85.0L}) {
    TDesignInputs in = DefaultInputs();
    in.dsz = angle;
    in.ksz = angle;
    TDesignResults r;
    const TConeAngles angles = ComputeChamber(in, r);
    DevelopCone(r.D3, angles.diffuzor, r.L2, r.diffuzor);
    DevelopCone(r.D3, angles.konfuzor, r.L4, r.konfuzor);
    const long double diffuser_rim = in.d1 / (2 * std::sin(angles.diffuzor));
    const long double konfuzor_rim = r.D5 / (2 * std::sin(angles.konfuzor));
    EXPECT_NEAR(r.diffuzor.b, diffuser_rim, 1e-9L * diffuser_rim) << angle;
    EXPECT_NEAR(r.konfuzor.b, konfuzor_rim, 1e-9L * konfuzor_rim) << angle;
  }
}

// A vanishing angle whose cone has no length passes the chamber but not the
// pattern: the outer radius overflows after t has been written.
TEST(DevelopCone, OverflowStopsInsideThePattern) {
  TDesignInputs in = DefaultInputs();
  in.dsz = 1e-4935L;
  in.d3 = 1;
  TDesignResults r;
  r.diffuzor.a = -7;
  r.diffuzor.b = -7;
  const TConeAngles angles = ComputeChamber(in, r);
  EXPECT_EQ(r.L2, 0);
  EXPECT_THROW(DevelopCone(r.D3, angles.diffuzor, r.L2, r.diffuzor), EOverflow);
  EXPECT_GT(r.diffuzor.t, 0);
  EXPECT_EQ(r.diffuzor.a, -7);
  EXPECT_EQ(r.diffuzor.b, -7);
}

}  // namespace
