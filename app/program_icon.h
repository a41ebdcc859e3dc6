#pragma once

#include <QIcon>

namespace zelvanor {

// The program's own icon, at every size of the icon theme, drawn from the
// same picture as the theme's files.
QIcon ProgramIcon();

}  // namespace zelvanor
