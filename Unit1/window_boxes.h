#pragma once

// What the window needs of the program's message boxes. The boxes belong to
// start-up, which hands them to the window it creates, so that the window
// depends on no code of start-up.

#include <QString>

#include <functional>

class QWidget;

namespace zelvanor {

struct TWindowBoxes {
  // Runs a command handler; an exception that escapes it ends the command
  // and is shown in the modal error box over the parent.
  std::function<void(QWidget* parent, const std::function<void()>& handler)> run_guarded;
  // The modal information box over the parent; returns once it is closed.
  std::function<void(QWidget* parent, const QString& text)> show_information;
};

}  // namespace zelvanor
