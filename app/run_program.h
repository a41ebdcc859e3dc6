#pragma once

// The start-up order after the application object exists: the title from the
// executable's name, the program icon, the main window, the event loop.

#include <functional>
#include <memory>

class QWidget;

namespace zelvanor {

// Builds the main window. An exception thrown here is a failure of start-up.
using TMainWindowFactory = std::function<std::unique_ptr<QWidget>()>;

// Returns the exit code: 0 once the main window has been closed, 1 after a
// start-up failure, which the "Application Error" box has shown.
int RunProgram(const TMainWindowFactory& create_main_window);

}  // namespace zelvanor
