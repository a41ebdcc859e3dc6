#pragma once

// The one entry of the plugin that holds Open CASCADE, found by name with
// dlsym. Nothing but standard types and the plain parts of
// cad/solid_part.h cross it; no exception does.

#include <cstddef>
#include <string>

#include "cad/solid_part.h"

// The plugin's file name, beside the drawing program.
#define ZELVANOR_STEP_PLUGIN "zelvanor-step.so"
#define ZELVANOR_STEP_ENTRY "ZelvanorStepFile"

extern "C" {
// Puts the STEP file of the parts into `bytes` and returns true, or puts
// what failed into `problem` and returns false. `design` names the file in
// its header, UTF-8.
using TStepFileEntry = bool (*)(const zelvanor::TSolidPart* parts, std::size_t count, const char* design,
                                std::string* bytes, std::string* problem);
}
