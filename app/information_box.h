#pragma once

#include <QString>

class QWidget;

namespace zelvanor {

// Modal box with the text, no icon and one "OK" button that is both the
// default and the escape button, captioned with the application title;
// returns when the user has closed it.
void ShowInformationBox(QWidget* parent, const QString& text);

}  // namespace zelvanor
