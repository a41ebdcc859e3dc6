#pragma once

// The workshop window's own texts in the user's language: Hungarian in a
// Hungarian locale, English otherwise (the English file carries the engine's
// Hungarian messages in English).

#include <QString>

namespace zelvanor {

// Beside the executable's folder, in the build tree as installed:
// bin/../share/zelvanor/translations.
QString WorkshopTranslationsFolder();

// Installs the translator into the running application; false, and a line
// on standard error, when no file for the language is found.
bool InstallWorkshopTranslations();

}  // namespace zelvanor
