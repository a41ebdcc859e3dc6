#include "app/command_line.h"

#include <string_view>

#ifndef ZELVANOR_VERSION
#error "the build defines ZELVANOR_VERSION"
#endif

namespace zelvanor {

TStartupRequest ReadStartupRequest(int argc, const char* const* argv) {
  if (argc < 2) return TStartupRequest::kRunWindow;
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") return TStartupRequest::kPrintHelp;
  if (first == "--version" || first == "-v") return TStartupRequest::kPrintVersion;
  return TStartupRequest::kRunWindow;
}

std::string VersionText() { return "zelvanor " ZELVANOR_VERSION "\n"; }

std::string HelpText() {
  return "Usage: zelvanor [--help | --version]\n"
         "Opens the window that sizes the exhaust expansion chamber of a two-stroke\n"
         "engine: ten design inputs give the resonance length, the diameters and\n"
         "lengths of the five sections and the flat patterns of both cones, and the\n"
         "results can be saved as a plain-text report.\n"
         "\n"
         "The window reads numbers with the decimal separator of the regional\n"
         "settings. Its default texts are written with a decimal comma, as in its\n"
         "home locale hu_HU; with a point separator the first Calculate reports\n"
         "that they are not numbers.\n"
         "\n"
         "Options:\n"
         "  -h, --help     Display this help and exit.\n"
         "  -v, --version  Display the version and exit.\n"
         "\n"
         "The window needs a graphical display. zelvanor-cli runs the same\n"
         "Calculate from a terminal.\n";
}

}  // namespace zelvanor
