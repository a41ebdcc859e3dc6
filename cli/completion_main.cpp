// zelvanor-cli-completion FILE: writes the bash completion of zelvanor-cli
// into FILE. Run by the build, never installed.

#include <cstdio>
#include <string>

#include "cli/bash_completion.h"
#include "cli/exit_codes.h"
#include "output/output_target.h"

using namespace zelvanor;

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zelvanor-cli-completion FILE\n");
    return kExitUsage;
  }
  const std::string path = argv[1];
  if (const int error = WriteWholeOutput(path, BashCompletion()); error != 0) {
    std::fprintf(stderr, "zelvanor-cli-completion: cannot write %s: %s\n", path.c_str(),
                 OutputFailureReason(path, error).c_str());
    return kExitFileError;
  }
  return kExitSuccess;
}
