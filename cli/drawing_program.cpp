#include "cli/drawing_program.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <string>

#include "cli/exit_codes.h"
#include "cli/write_outputs.h"

namespace zelvanor {

namespace {

// The folder this program was started from, with its final "/"; empty when
// the system does not tell.
std::string OwnFolder() {
  char path[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
  if (length <= 0 || length == static_cast<ssize_t>(sizeof path)) return {};
  const std::string self(path, static_cast<std::size_t>(length));
  return self.substr(0, self.rfind('/') + 1);
}

}  // namespace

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
