#include "tests/benchmark/shown_program.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>

namespace zelvanor {

TShownProgram StartShown(Display* display, const std::vector<std::string>& command,
                         const std::vector<std::string>& environment) {
  using TClock = std::chrono::steady_clock;
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XSync(display, True);  // drops what earlier runs left
  std::vector<char*> env;
  for (const std::string& entry : environment) env.push_back(const_cast<char*>(entry.c_str()));
  env.push_back(nullptr);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  TShownProgram shown;
  const TClock::time_point start = TClock::now();
  if (posix_spawn(&shown.pid, argv[0], nullptr, nullptr, argv.data(), env.data()) != 0) {
    shown.pid = 0;
    return shown;
  }
  while (TClock::now() - start < std::chrono::seconds(30)) {
    if (XPending(display) == 0) {
      usleep(200);
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    // With no window manager, the program's own windows are the root's
    // children; Qt maps its main window first.
    if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
      shown.milliseconds = std::chrono::duration<double, std::milli>(TClock::now() - start).count();
      break;
    }
  }
  XSelectInput(display, root, NoEventMask);
  return shown;
}

void StopProgram(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

}  // namespace zelvanor
