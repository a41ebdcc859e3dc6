#pragma once

// What a nesting onto the stock tells a person waiting at a terminal: once
// it has run for a second, how far it has come, on one line of standard
// error that it keeps rewriting. Nothing when standard error is no terminal,
// so that logs and tests see only the run's messages.

#include <memory>

#include "parts/nesting.h"

namespace zelvanor {

class TNestingProgress {
 public:
  explicit TNestingProgress(double seconds);
  // Ends the line shown, if any.
  ~TNestingProgress();
  TNestingProgress(const TNestingProgress&) = delete;
  TNestingProgress& operator=(const TNestingProgress&) = delete;

  // The nesting's time limit, and this line as its listener; valid while
  // this object lives.
  TNestControl Control();

 private:
  void Show(const TNestProgress& progress);

  double seconds_;
  bool terminal_;
  bool shown_ = false;
};

}  // namespace zelvanor
