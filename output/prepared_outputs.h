#pragma once

// The outputs of one command, put in place together. Each is prepared in
// full first: a replacement (output/output_target.h) is written, flushed and
// closed under its temporary name; a device, a FIFO or one of the program's
// own descriptors is opened, and its bytes wait. Only when every output is
// ready do they take their places: the direct ones are written, then the
// replacements are renamed over their targets, one after another.
//
// A failure before the renames leaves every file as it was and no temporary
// file behind. What "together" cannot promise: the system renames one file
// at a time, so a rename that fails after others (or a crash between them)
// leaves the earlier ones new and the later ones as they were; and a device
// or FIFO keeps the bytes it was sent even when a later output fails.

#include <string>
#include <string_view>
#include <vector>

#include "output/output_target.h"

namespace zelvanor {

class TPreparedOutputs {
 public:
  TPreparedOutputs() = default;
  // Whatever was not put in place is removed: the targets stay as they were.
  ~TPreparedOutputs();
  TPreparedOutputs(const TPreparedOutputs&) = delete;
  TPreparedOutputs& operator=(const TPreparedOutputs&) = delete;

  // `bytes` are to become the whole output at `path`. An empty text, or
  // "cannot write NAME: REASON"; this output then holds nothing, the others
  // are kept for the caller to drop or put in place.
  std::string Prepare(const std::string& path, std::string_view bytes);

  // Every prepared output takes its place, the warnings of those that did
  // go to standard error. An empty text, or the failure of the first one
  // that could not; the later ones stay as they were.
  std::string PutInPlace();

  // Drops everything prepared.
  void Discard();

 private:
  struct TPrepared {
    std::string path;
    TOutputTarget target;
    std::string direct_bytes;  // what a device, FIFO or own descriptor is sent
  };
  std::vector<TPrepared> prepared_;
};

// "cannot write NAME: REASON" for the failure `error` of `path`.
std::string OutputFailure(const std::string& path, int error);

}  // namespace zelvanor
