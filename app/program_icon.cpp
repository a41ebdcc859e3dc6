#include "app/program_icon.h"

#include <QPixmap>

#include "app/zelvanor.xpm"

QIcon ProgramIcon() { return QIcon(QPixmap(zelvanor_xpm)); }
