#pragma once

// The application title, which captions both message boxes. Start-up
// derives it from the executable's file name.

#include <QString>

namespace zelvanor {

// "/path/to/ALPHA.BETA.EXE" -> "Alpha": the file name, cut at its first full
// stop, every character after the first in lower case.
QString DeriveApplicationTitle(const QString& executable_path);

// The title both boxes carry; set once at start-up.
QString ApplicationTitle();
void SetApplicationTitle(const QString& title);

}  // namespace zelvanor
