#include "app/program_icon.h"

#include <QPixmap>

#include "app/zelvanor.xpm"

namespace zelvanor {

QIcon ProgramIcon() { return QIcon(QPixmap(zelvanor_xpm)); }

}  // namespace zelvanor
