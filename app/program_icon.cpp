#include "app/program_icon.h"

#include <QDirIterator>

// Q_INIT_RESOURCE names a function of the global namespace.
static void InitProgramIconResource() { Q_INIT_RESOURCE(program_icon); }

namespace zelvanor {

// The PNGs the build renders from app/zelvanor.svg for the icon theme, compiled
// in as resources: every size the theme has, so that each place the window
// shows its icon takes the one drawn for it.
QIcon ProgramIcon() {
  InitProgramIconResource();
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/zelvanor/icons"));
  while (sizes.hasNext()) icon.addFile(sizes.next());
  return icon;
}

}  // namespace zelvanor
