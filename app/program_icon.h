#pragma once

#include <QIcon>

namespace zelvanor {

// The program's own 32 x 32 icon, drawn into the executable.
QIcon ProgramIcon();

}  // namespace zelvanor
