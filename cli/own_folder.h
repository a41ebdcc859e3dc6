#pragma once

#include <string>

namespace zelvanor {

// The folder this program was started from, with its final "/"; empty when
// the system does not tell. The programs it runs and loads lie beside it.
std::string OwnFolder();

}  // namespace zelvanor
