#pragma once

// The window's command line: --help and --version, answered before any
// display is opened, so that they work on a terminal without one. Anything
// else is left to Qt, as before.

#include <string>

namespace zelvanor {

enum class TStartupRequest { kRunWindow, kPrintHelp, kPrintVersion };

TStartupRequest ReadStartupRequest(int argc, const char* const* argv);

// "zelvanor 1.0.0" and a line break.
std::string VersionText();

std::string HelpText();

}  // namespace zelvanor
