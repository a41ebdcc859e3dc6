// The speed sweep: its speeds, every speed's run on any number of threads
// the same as that speed run alone, a failing speed keeping its message,
// and the default thread count following the cores the process may use.

#include <gtest/gtest.h>

#include <sched.h>

#include <string>
#include <vector>

#include "tests/support/design_for.h"
#include "waves/chamber_run.h"
#include "waves/speed_sweep.h"
#include "waves/usable_cores.h"
#include "waves/wave_error.h"

using namespace zelvanor;

namespace {

struct TSpeedsRow {
  const char* name;
  double from;
  double to;
  double step;
  std::size_t count;
  double last;
};

class SweepSpeedList : public testing::TestWithParam<TSpeedsRow> {};

TEST_P(SweepSpeedList, StepsFromTheFirstUpToTheLast) {
  const TSpeedsRow& row = GetParam();
  const std::vector<double> speeds = SweepSpeeds(row.from, row.to, row.step);
  ASSERT_EQ(speeds.size(), row.count);
  for (std::size_t i = 0; i < speeds.size(); ++i) {
    EXPECT_DOUBLE_EQ(speeds[i], row.from + static_cast<double>(i) * row.step) << i;
  }
  EXPECT_NEAR(speeds.back(), row.last, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Waves, SweepSpeedList,
                         testing::Values(TSpeedsRow{"Hundred", 4000, 9950, 60.1, 100, 9949.9},
                                         TSpeedsRow{"EndOnAStep", 5000, 6000, 250, 5, 6000},
                                         TSpeedsRow{"EndBetweenSteps", 5000, 6100, 250, 5, 6000},
                                         TSpeedsRow{"One", 7000, 7000, 100, 1, 7000},
                                         TSpeedsRow{"TenthsAddingUp", 1000, 1001, 0.1, 11, 1001}),
                         [](const testing::TestParamInfo<TSpeedsRow>& info) { return std::string(info.param.name); });

TEST(SweepSpeedList, RefusesWhatMakesNoList) {
  EXPECT_THROW(SweepSpeeds(5000, 6000, 0), EWaveError);
  EXPECT_THROW(SweepSpeeds(5000, 6000, -10), EWaveError);
  EXPECT_THROW(SweepSpeeds(6000, 5000, 10), EWaveError);
  EXPECT_THROW(SweepSpeeds(1000, 1000 + kMostSweepSpeeds, 1), EWaveError);
  EXPECT_EQ(SweepSpeeds(1000, 1000 + kMostSweepSpeeds - 1, 1).size(), static_cast<std::size_t>(kMostSweepSpeeds));
}

// Coarse cells and few cycles: the runs only need to differ from speed to
// speed, not to settle.
TWaveSettings CoarseSettings() {
  TWaveSettings settings;
  settings.cell_length = 0.02;
  settings.most_cycles = 3;
  return settings;
}

// A speed below 0 fails on its own; the others sit before and after it,
// out of order, as the sweep does not run them in the order given.
const std::vector<double> kSpeeds = {7900, 4000, -1, 11800, 5300, 9200, 6600, 10500};

class SweepThreads : public testing::TestWithParam<unsigned> {};

TEST_P(SweepThreads, GiveEachSpeedItsOwnRunAsIfRunAlone) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  const TWaveSettings settings = CoarseSettings();
  const std::vector<TSpeedPoint> points = RunSpeedSweep(shape, kSpeeds, 142, settings, GetParam());
  ASSERT_EQ(points.size(), kSpeeds.size());
  for (std::size_t i = 0; i < kSpeeds.size(); ++i) {
    SCOPED_TRACE(kSpeeds[i]);
    if (kSpeeds[i] < 0) {
      EXPECT_NE(points[i].error.find("speed must be above 0"), std::string::npos) << points[i].error;
      EXPECT_TRUE(points[i].run.port_pressure.empty());
      continue;
    }
    ASSERT_TRUE(points[i].error.empty()) << points[i].error;
    const TWaveRun alone = RunChamber(shape, kSpeeds[i], 142, settings);
    EXPECT_EQ(points[i].run.speed, kSpeeds[i]);
    EXPECT_EQ(points[i].run.cycles, alone.cycles);
    EXPECT_EQ(points[i].run.cell_updates, alone.cell_updates);
    // Bit for bit: each thread runs the same operations on its own state.
    EXPECT_EQ(points[i].run.port_pressure, alone.port_pressure);
    EXPECT_EQ(points[i].run.belly_pressure, alone.belly_pressure);
    EXPECT_EQ(points[i].run.pressure_at_closing, alone.pressure_at_closing);
  }
  // Neighbouring speeds differ, so a point holding another speed's run
  // would have shown above.
  EXPECT_NE(points[0].run.port_pressure, points[1].run.port_pressure);
}

// 0 is one thread per usable core; more threads than speeds is allowed.
INSTANTIATE_TEST_SUITE_P(Waves, SweepThreads, testing::Values(1u, 2u, 3u, 0u, 64u),
                         [](const testing::TestParamInfo<unsigned>& info) {
                           return info.param == 0 ? std::string("EveryCore") : std::to_string(info.param) + "Threads";
                         });

// Restores the thread's CPU mask however the test ends.
class AffinityGuard {
 public:
  AffinityGuard() { valid_ = sched_getaffinity(0, sizeof saved_, &saved_) == 0; }
  ~AffinityGuard() {
    if (valid_) sched_setaffinity(0, sizeof saved_, &saved_);
  }
  bool Valid() const { return valid_; }
  const cpu_set_t& Saved() const { return saved_; }

 private:
  cpu_set_t saved_;
  bool valid_ = false;
};

TEST(UsableCores, FollowTheAffinityMask) {
  AffinityGuard guard;
  ASSERT_TRUE(guard.Valid());
  std::vector<int> allowed;
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &guard.Saved())) allowed.push_back(cpu);
  }
  ASSERT_FALSE(allowed.empty());
  EXPECT_EQ(UsableCores(), allowed.size());
  for (std::size_t count = 1; count <= std::min<std::size_t>(3, allowed.size()); ++count) {
    cpu_set_t fewer;
    CPU_ZERO(&fewer);
    for (std::size_t k = 0; k < count; ++k) CPU_SET(allowed[k], &fewer);
    ASSERT_EQ(sched_setaffinity(0, sizeof fewer, &fewer), 0);
    EXPECT_EQ(UsableCores(), count);
  }
}

TEST(UsableCores, SweepRunsOnASingleAllowedCore) {
  AffinityGuard guard;
  ASSERT_TRUE(guard.Valid());
  cpu_set_t one;
  CPU_ZERO(&one);
  for (int cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
    if (CPU_ISSET(cpu, &guard.Saved())) {
      CPU_SET(cpu, &one);
      break;
    }
  }
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  ASSERT_EQ(UsableCores(), 1u);
  const TChamberShape shape = ChamberShape(DesignFor({}));
  const std::vector<TSpeedPoint> points = RunSpeedSweep(shape, {6000, 8000}, 142, CoarseSettings(), 0);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_TRUE(points[0].error.empty() && points[1].error.empty());
  EXPECT_EQ(points[1].run.port_pressure, RunChamber(shape, 8000, 142, CoarseSettings()).port_pressure);
}

}  // namespace
