#pragma once

// Qt's own translations for the user's language, so that the save dialog,
// the fields' context menu and the standard buttons speak it. The program's
// own texts never pass through a translator and read the same in every
// locale.

namespace zelvanor {

// Installs the translator into the running application. False when the
// user's language needs one and Qt's file for it is not installed; that is
// said on standard error, and the system parts stay in English.
bool InstallSystemTranslations();

}  // namespace zelvanor
