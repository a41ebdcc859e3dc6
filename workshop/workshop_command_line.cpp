#include "workshop/workshop_command_line.h"

#ifndef ZELVANOR_VERSION
#error "the build defines ZELVANOR_VERSION"
#endif

namespace zelvanor {

std::string WorkshopVersionText() { return "zelvanor-workshop " ZELVANOR_VERSION "\n"; }

std::string WorkshopHelpText() {
  return "Usage: zelvanor-workshop [--help | --version] [FILE]\n"
         "Opens the workshop window: the ten design inputs of a two-stroke engine's\n"
         "exhaust expansion chamber, computed as you type by the calculator's own\n"
         "Calculate, with the results, the builder's options (sheet, seam, rolling\n"
         "lines, part and stock sizes, the nesting's gap and time, units, paper,\n"
         "name) and the route of a bent chamber. Designs are saved as JSON files;\n"
         "the calculator's reports are opened and saved as it writes them. FILE, a\n"
         "design or a report saved by the calculator, is opened at start; its\n"
         "contents tell which it is.\n"
         "\n"
         "Numbers are read with the decimal separator of the regional settings, and\n"
         "the default texts are written with it. The window speaks English or, in a\n"
         "Hungarian locale, Hungarian.\n"
         "\n"
         "Options:\n"
         "  -h, --help     Display this help and exit.\n"
         "  -v, --version  Display the version and exit.\n"
         "\n"
         "The window needs a graphical display. zelvanor is the calculator itself,\n"
         "zelvanor-cli runs the same Calculate from a terminal.\n";
}

}  // namespace zelvanor
