#pragma once

// A window program started on an X server with no window manager, timed
// to the map of its first top-level window.

#include <X11/Xlib.h>
#include <sys/types.h>

#include <string>
#include <vector>

namespace zelvanor {

struct TShownProgram {
  pid_t pid = 0;               // 0: it did not start
  double milliseconds = -1;    // from the start to the map; negative: none within 30 s
};

// `command` is the program and its arguments; `environment` all of its
// environment.
TShownProgram StartShown(Display* display, const std::vector<std::string>& command,
                         const std::vector<std::string>& environment);

void StopProgram(pid_t pid);

}  // namespace zelvanor
