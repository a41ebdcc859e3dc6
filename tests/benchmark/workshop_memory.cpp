// The workshop window's memory with its 3-D view open on the five-bend
// route: the program starts on an X server of this run's own with a design
// file of that route, its 3-D tab is chosen from the View menu by the keys
// xdotool sends, and once the scene has been drawn the kernel's figures of
// the process are read: resident size, its anonymous and file parts, and
// the mappings that hold most of it.
//   build/bin/workshop_memory [PROGRAM]
// The 3-D view draws with whatever OpenGL the display gives; under Xvfb
// that is Mesa's software renderer (LIBGL_ALWAYS_SOFTWARE=1 to be sure).

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "design_file/design_file.h"
#include "engine/input_fields.h"
#include "tests/support/temporary_directory.h"
#include "tests/support/x_server.h"
// Last: Xlib's macros would otherwise rename words in Qt's headers.
#include "tests/benchmark/shown_program.h"

extern char** environ;

using namespace zelvanor;

namespace {

// The route the 3-D view's test and the edit benchmark draw.
TDesignFile FiveBendDesign() {
  TDesignFile design;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    std::string text(kInputFields[i].default_text);
    std::replace(text.begin(), text.end(), ',', '.');
    design.inputs[i] = text;
  }
  design.options.route = {{150, 30, 0}, {450, 13, 90}, {800, 25, 0}, {1050, 20, 45}, {1280, 15, 0}};
  return design;
}

std::map<std::string, long> StatusKilobytes(pid_t pid) {
  std::map<std::string, long> values;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream words(line);
    std::string name;
    long value = 0;
    if (words >> name >> value) values[name.substr(0, name.size() - 1)] = value;
  }
  return values;
}

// Resident kB per mapped file ("[heap]", "[anon]" for the rest).
std::vector<std::pair<long, std::string>> ResidentByMapping(pid_t pid) {
  std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
  std::map<std::string, long> by_name;
  std::string line, name;
  while (std::getline(smaps, line)) {
    std::istringstream words(line);
    std::string first;
    words >> first;
    if (first.find('-') != std::string::npos && first.find(':') == std::string::npos) {
      std::string perms, offset, device, inode;
      words >> perms >> offset >> device >> inode;
      std::getline(words >> std::ws, name);
      if (name.empty()) name = "[anon]";
    } else if (first == "Rss:") {
      long kb = 0;
      words >> kb;
      by_name[name] += kb;
    }
  }
  std::vector<std::pair<long, std::string>> sorted;
  for (const auto& [mapping, kb] : by_name) sorted.emplace_back(kb, mapping);
  std::sort(sorted.rbegin(), sorted.rend());
  return sorted;
}

}  // namespace

int main(int argc, char* argv[]) {
  const std::string program = argc > 1 ? argv[1] : "build/bin/zelvanor-workshop";
  const TXServer x_server;
  if (x_server.Display().empty()) {
    std::fputs("workshop_memory: Xvfb did not start\n", stderr);
    return 1;
  }
  const TTemporaryDirectory home;
  const std::string design_path = home.File("five-bends.json");
  if (const std::string problem = WriteDesignFile(design_path, FiveBendDesign()); !problem.empty()) {
    std::fprintf(stderr, "workshop_memory: %s\n", problem.c_str());
    return 1;
  }
  std::vector<std::string> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    if (text.rfind("DISPLAY=", 0) != 0 && text.rfind("HOME=", 0) != 0 && text.rfind("XDG_", 0) != 0 &&
        text.rfind("QT_QPA_PLATFORM=", 0) != 0 && text.rfind("LANGUAGE=", 0) != 0) {
      environment.push_back(text);
    }
  }
  for (const std::string& entry :
       {"DISPLAY=" + x_server.Display(), "HOME=" + home.path().string(),
        "XDG_CONFIG_HOME=" + home.path().string() + "/.config", "XDG_RUNTIME_DIR=" + home.path().string(),
        std::string("QT_QPA_PLATFORM=xcb"), std::string("LANGUAGE=en")}) {
    environment.push_back(entry);
  }
  setenv("DISPLAY", x_server.Display().c_str(), 1);

  Display* display = XOpenDisplay(x_server.Display().c_str());
  if (display == nullptr) return 1;
  const TShownProgram shown = StartShown(display, {program, design_path}, environment);
  XCloseDisplay(display);
  if (shown.milliseconds < 0) {
    StopProgram(shown.pid);
    std::fputs("workshop_memory: the window did not show\n", stderr);
    return 1;
  }
  sleep(2);
  const std::map<std::string, long> before = StatusKilobytes(shown.pid);
  // The View menu: four docks, then Chamber, Parts, Pages and 3-D.
  const std::string keys = "xdotool search --sync --onlyvisible --pid " + std::to_string(shown.pid) +
                           " --name . windowfocus --sync key --delay 150 alt+v Down Down Down Down Down Down Down Return";
  // The first window found may be one Qt maps and drops again at start.
  bool sent = false;
  for (int attempt = 0; attempt < 3 && !sent; ++attempt) {
    sent = std::system(keys.c_str()) == 0;
    if (!sent) sleep(1);
  }
  if (!sent) {
    StopProgram(shown.pid);
    std::fputs("workshop_memory: xdotool failed\n", stderr);
    return 1;
  }
  sleep(6);
  const std::map<std::string, long> after = StatusKilobytes(shown.pid);
  const auto mappings = ResidentByMapping(shown.pid);
  StopProgram(shown.pid);

  std::printf("%-12s %14s %14s\n", "", "before 3-D", "3-D open");
  for (const char* name : {"VmRSS", "VmHWM", "RssAnon", "RssFile", "RssShmem", "Threads"}) {
    const bool kb = std::string(name) != "Threads";
    std::printf("%-12s %11.1f%s %11.1f%s\n", name, kb ? before.at(name) / 1024.0 : before.at(name), kb ? " MiB" : "   ",
                kb ? after.at(name) / 1024.0 : after.at(name), kb ? " MiB" : "   ");
  }
  std::puts("\nresident with the 3-D view open, by mapping:");
  for (std::size_t i = 0; i < mappings.size() && i < 16; ++i) {
    std::printf("%9.1f MiB  %s\n", mappings[i].first / 1024.0, mappings[i].second.c_str());
  }
  return 0;
}
