#pragma once

// The Qt application a run needs, made once its command line is known.

#include <QCoreApplication>

#include <memory>

namespace zelvanor {

// The command line is the program's own and has been parsed already: the
// application sees only the program's name, so that Qt takes no argument
// for one of its own.
std::unique_ptr<QCoreApplication> MakeCoreApplication(char* program_name);

// Drawing sets type, which needs the GUI application on the offscreen
// platform; the other runs keep the plain core application. Only the drawing
// program links it (cli/gui_application.cpp).
std::unique_ptr<QCoreApplication> MakeApplication(char* program_name, bool draws);

}  // namespace zelvanor
