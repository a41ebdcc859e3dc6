#include "cli/drawing_program.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "cli/exit_codes.h"
#include "cli/own_folder.h"
#include "cli/write_outputs.h"

namespace zelvanor {

int HandOverToDrawingProgram(char** argv) {
  const std::string folder = OwnFolder();
  if (folder.empty()) {
    PrintFailure("cannot find the drawing program: /proc/self/exe does not name this program");
    return kExitFileError;
  }
  const std::string beside = folder + ZELVANOR_DRAWING_PROGRAM;
  const std::string installed = folder + ZELVANOR_DRAWING_PROGRAM_FROM_BINDIR;
  for (const std::string& path : {beside, installed}) {
    ::execv(path.c_str(), argv);
    if (errno != ENOENT) {
      PrintFailure("cannot start the drawing program " + path + ": " + std::strerror(errno));
      return kExitFileError;
    }
  }
  PrintFailure("cannot find the drawing program: neither " + beside + " nor " + installed + " exists");
  return kExitFileError;
}

}  // namespace zelvanor
