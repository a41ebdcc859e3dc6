#pragma once

// The temporary files of the replacements in progress, removed when TERM,
// INT or HUP ends the program: the handler removes each one still listed,
// then ends the program by the same signal with its default action, so the
// status is the usual one. The handlers are installed with the first
// replacement, and only for a signal whose action is still the default: a
// signal the program's starter ignored (nohup's HUP) stays ignored.

#include <signal.h>

#include <string>

namespace zelvanor {

// As many replacements as may be open at once.
inline constexpr int kMostTemporaryFiles = 16;

// A place in the list, or -1 when every place is taken.
int ClaimTemporaryFileSlot();

// From now on a signal removes `name` in the folder `folder`; `name` is one
// of the output path's short temporary names.
void ListTemporaryFile(int slot, int folder, const std::string& name);

// The file is no longer the program's to remove: renamed or removed.
void ReleaseTemporaryFileSlot(int slot);

// TERM, INT and HUP are held back in this thread while the object lives, so
// that a file is listed before a signal can end the program that made it.
class TTerminationSignalsHeld {
 public:
  TTerminationSignalsHeld();
  ~TTerminationSignalsHeld();
  TTerminationSignalsHeld(const TTerminationSignalsHeld&) = delete;
  TTerminationSignalsHeld& operator=(const TTerminationSignalsHeld&) = delete;

 private:
  sigset_t old_;
};

}  // namespace zelvanor
