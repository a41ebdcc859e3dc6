// The designed chamber as a duct, and runs of the pulse through it on
// coarse cells: what a run must always give, and what it refuses.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <future>
#include <numbers>
#include <thread>

#include "engine/compute_chamber.h"
#include "tests/support/design_for.h"
#include "waves/chamber_run.h"
#include "waves/wave_error.h"

using namespace zelvanor;

namespace {

TEST(ChamberShape, HasTheFiveSectionsOfTheUnroundedDesign) {
  const TDesignState state = DesignFor({});
  const TChamberShape shape = ChamberShape(state);
  TDesignResults exact;
  ComputeChamber(state.inputs, exact);
  EXPECT_NEAR(shape.Total() * 1000, static_cast<double>(exact.L1 + exact.L2 + exact.L3 + exact.L4 + exact.L5), 1e-9);
  EXPECT_NEAR(shape.length[2] * 1000, static_cast<double>(exact.L3), 1e-9);
  const double d1 = 0.030;
  EXPECT_NEAR(ChamberArea(shape, 0.1), std::numbers::pi / 4 * d1 * d1, 1e-15);
  EXPECT_NEAR(ChamberArea(shape, shape.BellyMiddle()), std::numbers::pi / 4 * 0.075 * 0.075, 1e-15);
  EXPECT_NEAR(ChamberArea(shape, shape.Total()), std::numbers::pi / 4 * 0.0186 * 0.0186, 1e-15);
  // Half-way along the diffuser, the mean diameter.
  const double middle = shape.length[0] + shape.length[1] / 2;
  EXPECT_NEAR(ChamberArea(shape, middle), std::numbers::pi / 4 * 0.0525 * 0.0525, 1e-15);
}

struct TRefusalRow {
  const char* name;
  TTexts texts;
  double cell_length;
  const char* says;
};

class ChamberRefusal : public testing::TestWithParam<TRefusalRow> {};

TEST_P(ChamberRefusal, IsAMessageNamingTheCause) {
  const TRefusalRow& row = GetParam();
  try {
    const TChamberShape shape = ChamberShape(DesignFor(row.texts));
    (void)ChamberDuct(shape, row.cell_length);
    FAIL() << row.name << " was not refused";
  } catch (const EWaveError& refusal) {
    EXPECT_NE(refusal.Message().find(row.says), std::string::npos) << refusal.Message();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Waves, ChamberRefusal,
    testing::Values(TRefusalRow{"NegativeBelly", {{"ford", "20000"}}, 0.002, "L3"},
                    TRefusalRow{"TooManyCells", {{"ford", "100"}}, 0.0005,
                                "cells"},
                    TRefusalRow{"NoCellLength", {}, 0.0, "cell length"}),
    [](const testing::TestParamInfo<TRefusalRow>& info) { return std::string(info.param.name); });

TEST(ChamberRun, SettlesOnCoarseCellsWithPressuresInBounds) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  TWaveSettings settings;
  settings.cell_length = 0.01;
  settings.keep_diagram = true;
  const TWaveRun run = RunChamber(shape, 6000, 142, settings);
  EXPECT_TRUE(run.settled) << run.last_change;
  EXPECT_LE(run.last_change, kSettledChange);
  EXPECT_NEAR(run.opening, 109, 1e-12);
  EXPECT_NEAR(run.closing, 251, 1e-12);
  ASSERT_EQ(run.port_pressure.size(), static_cast<std::size_t>(kTraceSamples + 1));
  for (std::size_t j = 0; j < run.port_pressure.size(); ++j) {
    ASSERT_TRUE(std::isfinite(run.port_pressure[j]));
    EXPECT_GT(run.port_pressure[j], 0);
    EXPECT_LT(run.port_pressure[j], settings.release_pressure);
    EXPECT_GT(run.belly_pressure[j], 0);
  }
  // The blowdown pulse raises the port's pressure above the atmosphere's,
  // the diffuser's suction lowers it below.
  EXPECT_GT(*std::max_element(run.port_pressure.begin(), run.port_pressure.end()), 1.3 * settings.ambient.pressure);
  EXPECT_LT(run.lowest_open_pressure, settings.ambient.pressure);
  // Between the sound speed of the atmosphere and that of the released gas.
  const double cold = std::sqrt(settings.gas.gamma * settings.gas.R * settings.ambient.temperature);
  const double hot = std::sqrt(settings.gas.gamma * settings.gas.R * settings.release_temperature);
  EXPECT_GT(run.mean_sound_speed, cold);
  EXPECT_LT(run.mean_sound_speed, hot);
  ASSERT_EQ(run.diagram.size(), 361u);
  EXPECT_EQ(run.diagram[0].size(), run.diagram_x.size());
}

TEST(ChamberRun, StopsAtTheMostCyclesAndSaysItDidNotSettle) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  TWaveSettings settings;
  settings.cell_length = 0.02;
  settings.most_cycles = 2;
  const TWaveRun run = RunChamber(shape, 6000, 142, settings);
  EXPECT_EQ(run.cycles, 2);
  EXPECT_FALSE(run.settled);
}

// A run on fine cells takes minutes; its stop ends it within the step the
// flag is seen in, and a stop set before the start ends it before a step.
TEST(ChamberRun, EndsWhenItsStopIsSet) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  TWaveSettings settings;
  settings.cell_length = 0.0005;
  std::atomic<bool> stop{true};
  settings.stop = &stop;
  EXPECT_THROW(RunChamber(shape, 6000, 142, settings), EWaveStopped);

  stop = false;
  std::future<void> run = std::async(std::launch::async, [&] { (void)RunChamber(shape, 6000, 142, settings); });
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  stop = true;
  EXPECT_THROW(run.get(), EWaveStopped);
}

TEST(ChamberRun, RefusesARodNoLongerThanTheCrank) {
  const TChamberShape shape = ChamberShape(DesignFor({}));
  TWaveSettings settings;
  settings.engine.rod = settings.engine.stroke / 2;
  EXPECT_THROW(RunChamber(shape, 6000, 142, settings), EWaveError);
}

}  // namespace
