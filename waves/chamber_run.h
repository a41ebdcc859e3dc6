#pragma once

// The exhaust pulse through the designed chamber, cycle after cycle until
// it repeats: the cylinder at release pressure and temperature when the
// port opens, the port's flow into the header, the tailpipe open to the
// atmosphere, the port a closed end while it is shut.

#include <atomic>
#include <cstddef>
#include <vector>

#include "waves/chamber_duct.h"
#include "waves/engine_port.h"
#include "waves/flow_state.h"
#include "waves/open_end.h"
#include "waves/wall_exchange.h"

namespace zelvanor {

// Samples of one revolution, 0 to 360 degrees after top centre.
inline constexpr int kTraceSamples = 720;
// The most steps one revolution may take, so that no input runs without end.
inline constexpr long long kMostStepsPerCycle = 4000000;
inline constexpr int kMostCycles = 500;
// A cycle repeats the one before when no sample of the port's pressure
// moves by more than this share of its peak.
inline constexpr double kSettledChange = 0.001;

struct TWaveSettings {
  TEngine engine;
  TGas gas;
  double release_pressure = 5.0e5;      // Pa, in the cylinder when the port opens
  double release_temperature = 1200;    // K
  TOpenSpace ambient;                   // at the tailpipe's end
  TWallExchange wall{true, true, 623.15};
  double cell_length = 0.002;  // m
  int most_cycles = 40;
  double cfl = 0.9;
  bool keep_diagram = false;  // the pressure in every cell at every degree of the last cycle
  // Looked at once a step: when it holds true, the run ends at once with
  // EWaveStopped. The caller keeps it alive while the run goes.
  const std::atomic<bool>* stop = nullptr;
};

struct TWaveRun {
  double speed = 0;    // 1/min
  double opening = 0;  // crank degrees after top centre
  double closing = 0;
  std::vector<double> crank;           // kTraceSamples + 1, degrees
  std::vector<double> port_pressure;   // Pa, in the header at the port
  std::vector<double> belly_pressure;  // Pa, in the middle of the belly
  int cycles = 0;
  bool settled = false;
  double last_change = 0;        // of the last cycle against the one before, share of the peak
  double mean_sound_speed = 0;   // m/s, over the chamber's volume and the last cycle
  double pressure_at_closing = 0;  // Pa, at the port
  double lowest_open_pressure = 0;  // Pa, at the port while it is open
  double plugging_angle = 0;  // degrees: the peak of the returning pulse at the port
  long long cell_updates = 0;
  // With keep_diagram: 361 rows of one pressure per cell, and the cells' centres.
  std::vector<double> diagram_x;  // m from the port
  std::vector<std::vector<double>> diagram;
};

// Refuses, with EWaveError, settings the engine cannot have (a rod not
// longer than the crank, a port that opens below bottom centre's reach);
// ends with EWaveStopped once settings.stop holds true.
TWaveRun RunChamber(const TChamberShape& shape, double speed, double open_angle, const TWaveSettings& settings);

}  // namespace zelvanor
