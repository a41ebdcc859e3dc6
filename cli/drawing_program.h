#pragma once

// The drawing program: the driver's runs that draw take place there, so
// that the runs that draw nothing load only Qt Core, not Qt's GUI, its SVG
// module and dxflib, whose loading takes longer than the run itself.

namespace zelvanor {

// Replaces this process with the drawing program, given the same arguments,
// which makes the whole run as this program would. The program is looked for
// beside this one (the build tree) and then where the installation puts it.
// Returns only when it cannot be started, after saying why, with the file
// error's status.
int HandOverToDrawingProgram(char** argv);

}  // namespace zelvanor
