#pragma once

// The bash completion of zelvanor-cli, made from its table of options
// (cli/option_table.h) so that it offers what the parser takes.

#include <string>

namespace zelvanor {

// The script that packaging/ installs into bash-completion's folder.
std::string BashCompletion();

}  // namespace zelvanor
