#pragma once

// The chamber run at each of many engine speeds, spread over threads.

#include <string>
#include <vector>

#include "waves/chamber_run.h"

namespace zelvanor {

inline constexpr int kMostSweepSpeeds = 2000;

struct TSpeedPoint {
  TWaveRun run;       // when it could be run
  std::string error;  // why not, otherwise
};

// FROM, FROM + STEP, ... up to TO (each FROM + i STEP); refuses, with
// EWaveError, a STEP not above 0, FROM above TO or more than
// kMostSweepSpeeds speeds.
std::vector<double> SweepSpeeds(double from, double to, double step);

// Every speed on `threads` threads (0: one per core the process may run on,
// waves/usable_cores.h). A speed whose run fails keeps its message and the
// others go on.
std::vector<TSpeedPoint> RunSpeedSweep(const TChamberShape& shape, const std::vector<double>& speeds,
                                       double open_angle, const TWaveSettings& settings, unsigned threads);

}  // namespace zelvanor
