#include "cad/step_plugin.h"

#include <exception>
#include <type_traits>
#include <vector>

#include "cad/step_text.h"

extern "C" __attribute__((visibility("default"))) bool ZelvanorStepFile(const zelvanor::TSolidPart* parts,
                                                                          std::size_t count, const char* design,
                                                                          std::string* bytes, std::string* problem) {
  try {
    *bytes = zelvanor::StepText(std::vector<zelvanor::TSolidPart>(parts, parts + count), design);
    return true;
  } catch (const std::exception& failure) {
    *problem = failure.what();
  } catch (...) {
    *problem = "an unknown failure";
  }
  return false;
}

// The entry's type is the one the drawing program calls it by.
static_assert(std::is_same_v<decltype(&ZelvanorStepFile), TStepFileEntry>);
