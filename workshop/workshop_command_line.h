#pragma once

// zelvanor-workshop's answers to --help and --version, given before any
// display is opened.

#include <string>

namespace zelvanor {

std::string WorkshopVersionText();
std::string WorkshopHelpText();

}  // namespace zelvanor
