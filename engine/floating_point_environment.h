#pragma once

// The computations rely on the floating-point environment (precision,
// rounding, exception masks) that start-up set. Code that is not ours, such
// as a system dialog and whatever it loads, may change it; what it does stays
// inside it.

#include <cfenv>
#include <utility>

namespace zelvanor {

// The environment as it was when made. Restore puts it back with no
// exception flags pending. Failing to save or to restore raises an Exception:
// going on in an environment of unknown state would give numbers nobody can
// trust.
class TSavedFloatingPointEnvironment {
 public:
  TSavedFloatingPointEnvironment();
  void Restore() const;

 private:
  std::fenv_t saved_;
};

// Runs `run` and restores the environment after it, also when it throws, and
// returns what `run` returned. Should restoring fail after a throw, that
// failure is the one that travels on: it concerns everything computed later.
template <typename Run>
auto KeepingFloatingPointEnvironment(Run&& run) {
  const TSavedFloatingPointEnvironment saved;
  auto result = [&] {
    try {
      return std::forward<Run>(run)();
    } catch (...) {
      saved.Restore();
      throw;
    }
  }();
  saved.Restore();
  return result;
}

}  // namespace zelvanor
