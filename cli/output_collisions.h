#pragma once

// Two outputs of one run that reach the same file would leave only the last
// of them, and an output over the report being read would destroy it. Such
// a run is refused before anything is written: by name, through symbolic
// links and hard links (existing files compare by device and inode, new
// names by their resolved folder), and for standard output. A character
// device takes every output sent to it, so /dev/null may be named by
// several, but not when it is what the run reads. Standard input is read
// from the file it leads to: "/dev/stdin" as the source compares with it.

#include <optional>
#include <string>
#include <vector>

namespace zelvanor {

struct TNamedFile {
  std::string option;  // as the user wrote it, "--pdf"
  std::string path;    // the bytes of the name; /dev/stdout for standard output, /dev/stdin for input
};

// The problem for a usage message, or nothing when all are apart. `source`
// is read, the others are written; with `results_to_standard_output` the
// results go to standard output besides them.
std::optional<std::string> OutputCollision(const std::vector<TNamedFile>& outputs,
                                           const std::optional<TNamedFile>& source, bool results_to_standard_output);

}  // namespace zelvanor
