// Start to window shown, side by side: each program is started again and
// again on an X server of this run's own, and the time from the start to
// the map of its first top-level window is taken; the programs take turns,
// so that a busy moment of the machine falls on both. The programs run as
// they are, with no option of their own, in a home with no settings.
//   build/bin/window_start_time [RUNS] PROGRAM...
// e.g. window_start_time 20 build/bin/zelvanor build/bin/zelvanor-workshop

#include <X11/Xlib.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/benchmark/shown_program.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/x_server.h"

extern char** environ;

using namespace zelvanor;

namespace {

// Milliseconds from the start of `program` to the map of a top-level window,
// or a negative number when none came within 30 s.
double StartToShown(Display* display, const std::string& program, const std::vector<std::string>& environment) {
  const TShownProgram shown = StartShown(display, {program}, environment);
  StopProgram(shown.pid);
  return shown.milliseconds;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char* argv[]) {
  int first = 1;
  int runs = 15;
  if (argc > 1 && std::string(argv[1]).find_first_not_of("0123456789") == std::string::npos) {
    runs = std::atoi(argv[1]);
    first = 2;
  }
  if (argc - first < 1 || runs < 1) {
    std::fputs("usage: window_start_time [RUNS] PROGRAM...\n", stderr);
    return 64;
  }
  const TXServer x_server;
  if (x_server.Display().empty()) {
    std::fputs("window_start_time: Xvfb did not start\n", stderr);
    return 1;
  }
  const TTemporaryDirectory home;
  std::vector<std::string> environment;
  const auto replaced = [](const std::string& entry) {
    for (const char* name : {"DISPLAY=", "HOME=", "XDG_CONFIG_HOME=", "XDG_RUNTIME_DIR=", "QT_QPA_PLATFORM="}) {
      if (entry.rfind(name, 0) == 0) return true;
    }
    return false;
  };
  for (char** entry = environ; *entry != nullptr; ++entry) {
    if (!replaced(*entry)) environment.emplace_back(*entry);
  }
  environment.push_back("DISPLAY=" + x_server.Display());
  environment.push_back("HOME=" + home.path().string());
  environment.push_back("XDG_CONFIG_HOME=" + home.path().string() + "/.config");
  environment.push_back("XDG_RUNTIME_DIR=" + home.path().string());
  environment.push_back("QT_QPA_PLATFORM=xcb");

  Display* display = XOpenDisplay(x_server.Display().c_str());
  if (display == nullptr) {
    std::fputs("window_start_time: the X server cannot be opened\n", stderr);
    return 1;
  }
  const std::vector<std::string> programs(argv + first, argv + argc);
  std::vector<std::vector<double>> times(programs.size());
  // One start of each that is not counted: the files come into the cache.
  for (const std::string& program : programs) StartToShown(display, program, environment);
  for (int run = 0; run < runs; ++run) {
    for (std::size_t i = 0; i < programs.size(); ++i) {
      const double ms = StartToShown(display, programs[i], environment);
      if (ms < 0) {
        std::fprintf(stderr, "window_start_time: %s showed no window\n", programs[i].c_str());
        return 1;
      }
      times[i].push_back(ms);
    }
  }
  XCloseDisplay(display);
  std::printf("%-40s %10s %10s %10s  (%d runs)\n", "program", "median ms", "min ms", "max ms", runs);
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::printf("%-40s %10.1f %10.1f %10.1f\n", programs[i].c_str(), Median(times[i]),
                *std::min_element(times[i].begin(), times[i].end()), *std::max_element(times[i].begin(), times[i].end()));
  }
  for (std::size_t i = 1; i < programs.size(); ++i) {
    std::printf("median of %s / median of %s = %.2f\n", programs[i].c_str(), programs[0].c_str(),
                Median(times[i]) / Median(times[0]));
  }
  return 0;
}
