#pragma once

// Qt ends a program whose display cannot be opened with an abort and a hint
// to reinstall it. While a TDisplayFailureGuard lives, that end becomes one
// line saying that a graphical display is needed, and exit status 1; Qt's
// other messages of that time are held back and, once the display is open,
// passed on unchanged.

namespace zelvanor {

class TDisplayFailureGuard {
 public:
  TDisplayFailureGuard();
  ~TDisplayFailureGuard();
  TDisplayFailureGuard(const TDisplayFailureGuard&) = delete;
  TDisplayFailureGuard& operator=(const TDisplayFailureGuard&) = delete;
};

// "zelvanor: a graphical display is needed, ..." with what the environment
// names, for the display failure.
const char* DisplayFailureLine();

}  // namespace zelvanor
