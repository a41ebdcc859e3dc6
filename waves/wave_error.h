#pragma once

// A simulation that cannot be run or that leaves physical bounds; the
// message says which value is at fault, or where and when.

#include "engine/errors.h"

namespace zelvanor {

class EWaveError : public Exception {
  using Exception::Exception;
};

// A run its caller stopped before it ended.
class EWaveStopped : public EWaveError {
 public:
  EWaveStopped() : EWaveError("the simulation was stopped") {}
};

}  // namespace zelvanor
