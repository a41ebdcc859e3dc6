#include "engine/floating_point_environment.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <optional>
#include <stdexcept>
#include <string>

using namespace zelvanor;

namespace {

// Rounding, pending flags and unmasked traps: what a careless dialog leaves.
void Disturb() {
  std::fesetround(FE_UPWARD);
  std::feraiseexcept(FE_OVERFLOW | FE_INEXACT);
  feenableexcept(FE_DIVBYZERO);
}

struct KeepCase {
  const char* name;
  bool throws;
};

class KeepsTheEnvironment : public testing::TestWithParam<KeepCase> {
 protected:
  void SetUp() override { std::fegetenv(&original_); }
  void TearDown() override { std::fesetenv(&original_); }

  std::fenv_t original_;
};

TEST_P(KeepsTheEnvironment, RestoresItAndPassesTheOutcomeOn) {
  std::fesetround(FE_TOWARDZERO);
  std::feraiseexcept(FE_UNDERFLOW);
  const auto run = [throws = GetParam().throws]() -> std::optional<std::string> {
    Disturb();
    if (throws) throw std::runtime_error("dialog failed");
    return "chosen.txt";
  };
  if (GetParam().throws) {
    EXPECT_THROW(KeepingFloatingPointEnvironment(run), std::runtime_error);
  } else {
    EXPECT_EQ(KeepingFloatingPointEnvironment(run), "chosen.txt");
  }
  const int rounding = std::fegetround();
  const int flags = std::fetestexcept(FE_ALL_EXCEPT);
  const int unmasked = fegetexcept();
  EXPECT_EQ(rounding, FE_TOWARDZERO);
  EXPECT_EQ(flags, 0);
  EXPECT_EQ(unmasked, 0);
}

INSTANTIATE_TEST_SUITE_P(Ends, KeepsTheEnvironment,
                         testing::Values(KeepCase{"returns", false}, KeepCase{"throws", true}),
                         [](const testing::TestParamInfo<KeepCase>& info) { return std::string(info.param.name); });

}  // namespace
