#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace zelvanor {

// Modal box with the stop icon and one OK button, captioned with the
// application title, showing the message with a full stop appended by the
// error-box rule.
void ShowErrorBox(QWidget* parent, const QString& message);

// Runs a command handler. An exception that escapes it ends the command, is
// shown in the error box, and the program goes on: nothing crosses the event
// loop.
void RunGuarded(QWidget* parent, const std::function<void()>& handler);

}  // namespace zelvanor
