#pragma once

// Where the bytes of an output go, chosen so that no output is ever left
// half written over an older one:
// - a regular file, or a name not taken yet, is replaced whole: the bytes go
//   into a temporary file in the same folder, which takes the target's name
//   only after every byte, the flush to disk and the close succeeded. An
//   existing file keeps its permission bits; a symbolic link leads to the
//   file it names and stays a link.
// - a character device or a FIFO is written directly and never replaced. A
//   FIFO that no process reads is a failure at once, not a wait.
// - a name of one of the program's own open descriptors (/dev/stdout,
//   /dev/fd/N, /proc/self/fd/N) writes through that descriptor, whatever it
//   leads to: standard output redirected into a file is written, not
//   replaced.
// - anything else (a block device, a socket) is refused.
// Every step gives 0 or the system's error number of its failure.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace zelvanor {

// The failure of a target of a kind that is never written.
inline constexpr int kUnwritableKind = -1;

struct TOutputTarget {
  int handle = -1;        // where the bytes go; the caller closes it
  int folder = -1;        // the replaced file's folder; -1 when written directly
  std::string temporary;  // the temporary file's name in `folder`
  std::string name;       // the target's name in `folder`
  bool Replaces() const { return folder >= 0; }
};

// Opens the target that `path` names. On failure nothing is left open or
// created.
int OpenOutputTarget(const std::string& path, TOutputTarget& target);

// Before the handle is closed: flushes a replacement to the disk.
int FlushOutputTarget(const TOutputTarget& target);

// After the handle is closed: a replacement takes the target's place. On
// failure it is removed and the target is as it was.
int CommitOutputTarget(TOutputTarget& target);

// After the handle is closed: a replacement is removed and the target is as
// it was.
void DiscardOutputTarget(TOutputTarget& target);

using TWriteCall = std::function<ssize_t(int handle, const void* bytes, std::size_t count)>;

// Writes every byte, going on after a short write or an interruption. A pipe
// whose reader has gone fails with EPIPE instead of ending the program.
int WriteAllBytes(const TWriteCall& write, int handle, std::string_view bytes);

// `bytes` become the whole of the output at `path`, through the steps above.
int WriteWholeOutput(const std::string& path, std::string_view bytes);

// The output's name for a message: "standard output" for the program's
// descriptor 1, else the path.
std::string OutputName(const std::string& path);

// The reason of a failed step in words, for a message that names the target.
std::string OutputFailureReason(const std::string& path, int error);

// The descriptor that a name of the program's own descriptors stands for;
// -1 for any other name.
int OwnDescriptorNamed(const std::string& path);

// The path that `path` finally stands for after the symbolic links of its
// last component, as the steps above follow them; it need not exist. Stops
// at a name of the program's own descriptors.
int FollowOutputLinks(const std::string& path, std::string& final);

// Standard input, output and error keep their numbers taken while the
// program runs, so that no file it opens can get one of them and receive
// bytes meant for a stream. A stream that was closed gets a stand-in on
// which every use fails as on a closed descriptor, with EBADF.
void HoldClosedStandardStreams();

}  // namespace zelvanor
