#pragma once

// Reads the bytes of a saved report from a file, a pipe or a device, never
// more than a report could hold: a report is about 1 KB, so whatever goes on
// past kReportFileLimit is not one, and is refused before it fills memory.

#include <cstddef>
#include <string>

#include "engine/errors.h"

namespace zelvanor {

inline constexpr std::size_t kReportFileLimit = 64 * 1024;

// The message names the file and the reason.
class EReportFile : public Exception {
  using Exception::Exception;
};

// All bytes of the file at `path` (the system's bytes of its name). A larger
// regular file is refused from its size before anything is read; a stream as
// soon as it passes the limit. A FIFO is read from its writer's open to its
// close, however late the writer comes.
std::string ReadReportFile(const std::string& path);

// The same for any small file: `what` names it in the messages ("a route").
std::string ReadBoundedFile(const std::string& path, std::size_t limit, const std::string& what);

}  // namespace zelvanor
