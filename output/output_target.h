#pragma once

// Where the bytes of an output go, chosen so that no output is ever left
// half written over an older one:
// - a regular file, or a name not taken yet, is replaced whole: the bytes go
//   into a temporary file in the same folder, which takes the target's name
//   only after every byte, the flush to disk and the close succeeded; the
//   folder is then flushed too, so that the new name survives a crash. An
//   existing file keeps its permission bits, and its owner and group where
//   the process may give them (root may); a set-user-ID, set-group-ID or
//   sticky bit that cannot be kept is a warning. A hard-linked file is
//   replaced by a new one: its other names keep the old bytes. A symbolic
//   link leads to the file it names and stays a link, unless the kernel's
//   fs.protected_symlinks would refuse to follow it: a link in a sticky
//   folder that everybody may write, owned neither by this process's user
//   nor by the folder's owner, is refused whether or not the kernel enforces
//   that rule (the folders on the way are the kernel's to follow).
//   While a replacement is open, TERM, INT and HUP remove its temporary file
//   before they end the program (output/temporary_files.h).
// - a character device or a FIFO is written directly and never replaced. A
//   FIFO that no process reads is a failure at once, not a wait.
// - a name of one of the program's own open descriptors (/dev/stdout,
//   /dev/fd/N, /proc/self/fd/N) writes through that descriptor, whatever it
//   leads to: standard output redirected into a file is written, not
//   replaced.
// - anything else (a block device, a socket) is refused.
// Every step gives 0 or the system's error number of its failure; what a
// step could not keep of the replaced file, without failing, is a warning
// in TOutputTarget::warnings.

#include <sys/types.h>

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvanor {

// The failure of a target of a kind that is never written.
inline constexpr int kUnwritableKind = -1;

struct TOutputTarget {
  int handle = -1;              // where the bytes go; the caller closes it
  int folder = -1;              // the replaced file's folder; -1 when written directly
  bool folder_flushes = false;  // a folder this process may not read is not flushed
  std::string temporary;        // the temporary file's name in `folder`
  std::string name;             // the target's name in `folder`
  int signal_slot = -1;         // the temporary file's place in output/temporary_files.h
  // Sentences that name the target, each saying what the replacement could
  // not keep of the file it replaces.
  std::vector<std::string> warnings;
  bool Replaces() const { return folder >= 0; }
};

// fsync, replaceable so that tests can make a flush fail.
using TSyncCall = std::function<int(int handle)>;
TSyncCall PosixSync();

// Opens the target that `path` names. On failure nothing is left open or
// created.
int OpenOutputTarget(const std::string& path, TOutputTarget& target);

// Before the handle is closed: flushes a replacement to the disk.
int FlushOutputTarget(const TOutputTarget& target, const TSyncCall& sync = PosixSync());

// After the handle is closed: a replacement takes the target's place and
// its folder is flushed. When the rename fails the replacement is removed
// and the target is as it was; when the folder's flush fails, the new file
// has the target's name already but may lose it in a crash.
int CommitOutputTarget(TOutputTarget& target, const TSyncCall& sync = PosixSync());

// After the handle is closed: a replacement is removed and the target is as
// it was.
void DiscardOutputTarget(TOutputTarget& target);

using TWriteCall = std::function<ssize_t(int handle, const void* bytes, std::size_t count)>;

// Writes every byte, going on after a short write or an interruption. A pipe
// whose reader has gone fails with EPIPE instead of ending the program.
int WriteAllBytes(const TWriteCall& write, int handle, std::string_view bytes);

// `bytes` become the whole of the output at `path`, through the steps above;
// the warnings go to `warnings`.
int WriteWholeOutput(const std::string& path, std::string_view bytes, std::vector<std::string>& warnings);

// The same, with the warnings on standard error.
int WriteWholeOutput(const std::string& path, std::string_view bytes);

// A line on standard error after the program's name, like the programs'
// own messages.
void PrintOutputMessage(const std::string& text);

// Each warning as such a line.
void PrintOutputWarnings(const std::vector<std::string>& warnings);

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
// at a name of the program's own descriptors. EACCES: `final` is a link that
// is not followed, one that fs.protected_symlinks protects.
int FollowOutputLinks(const std::string& path, std::string& final);

// Standard input, output and error keep their numbers taken while the
// program runs, so that no file it opens can get one of them and receive
// bytes meant for a stream. A stream that was closed gets a stand-in on
// which every use fails as on a closed descriptor, with EBADF.
void HoldClosedStandardStreams();

}  // namespace zelvanor
