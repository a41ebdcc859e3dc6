#include "cli/nesting_progress.h"

#include <unistd.h>

#include <cstdio>

namespace zelvanor {

namespace {

constexpr double kQuietSeconds = 1;  // a nesting quicker than this shows nothing

}  // namespace

TNestingProgress::TNestingProgress(double seconds) : seconds_(seconds), terminal_(::isatty(STDERR_FILENO) == 1) {}

TNestingProgress::~TNestingProgress() {
  if (shown_) std::fputs("\n", stderr);
}

TNestControl TNestingProgress::Control() {
  TNestControl control;
  control.seconds = seconds_;
  if (terminal_) control.progress = [this](const TNestProgress& progress) { Show(progress); };
  return control;
}

void TNestingProgress::Show(const TNestProgress& p) {
  if (p.seconds < kQuietSeconds) return;
  // The line is rewritten in place; the trailing spaces clear a longer one.
  std::fprintf(stderr, "\rnesting: pass %d of %d, %d of %d parts placed", p.pass, p.passes, p.placed, p.parts);
  if (p.best_sheets > 0) std::fprintf(stderr, ", best so far %d stock sheets", p.best_sheets);
  std::fprintf(stderr, ", %.0f of %.0f s   ", p.seconds, seconds_);
  std::fflush(stderr);
  shown_ = true;
}

}  // namespace zelvanor
