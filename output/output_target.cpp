#include "output/output_target.h"

#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <utility>

#include "output/temporary_files.h"

namespace zelvanor {

namespace {

// As many links as the system itself follows before it gives ELOOP.
constexpr int kMostLinks = 40;

struct TFolderAndName {
  std::string folder;
  std::string name;
};

TFolderAndName SplitFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::optional<std::string> RealPath(const std::string& path) {
  const std::unique_ptr<char, decltype(&std::free)> real(::realpath(path.c_str(), nullptr), &std::free);
  if (!real) return std::nullopt;
  return std::string(real.get());
}

// The rule of fs.protected_symlinks: in a sticky folder that everybody may
// write, a link is followed only by its owner or when the folder's owner
// made it, so that nobody can plant a link where another user's program
// writes.
bool KernelProtects(const std::string& link, const struct stat& link_info) {
  struct stat folder {};
  if (::stat(SplitFolder(link).folder.c_str(), &folder) != 0) return true;
  const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
  return shared && link_info.st_uid != ::geteuid() && link_info.st_uid != folder.st_uid;
}

}  // namespace

int FollowOutputLinks(const std::string& path, std::string& final) {
  final = path;
  for (int links = 0;; ++links) {
    if (OwnDescriptorNamed(final) >= 0) return 0;
    struct stat info {};
    // Any other failure is left to the open, which reports it as the
    // system always has.
    if (::lstat(final.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
    if (KernelProtects(final, info)) return EACCES;
    if (links == kMostLinks) return ELOOP;
    std::string target(PATH_MAX, '\0');
    const ssize_t length = ::readlink(final.c_str(), target.data(), target.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= target.size()) return ENAMETOOLONG;
    target.resize(static_cast<std::size_t>(length));
    final = target.front() == '/' ? target : SplitFolder(final).folder + "/" + target;
  }
}

namespace {

std::string TemporaryName() {
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
  std::random_device random;
  std::uniform_int_distribution<std::size_t> pick(0, sizeof kLetters - 2);
  // Short and fixed, so that it fits wherever the target's own name does.
  std::string name = ".zelvanor-";
  for (int i = 0; i < 8; ++i) name += kLetters[pick(random)];
  return name;
}

std::string Described(const char* what, unsigned long number) {
  return std::string(what) + " " + std::to_string(number);
}

// The replacement takes the owner, group and mode bits of the file it
// replaces, as far as the process may give them; a set-user-ID or
// set-group-ID bit only with the owner or group it was set for, since
// otherwise it would lend this process's identity. What is not kept becomes
// a warning naming `shown`.
int KeepOwnerAndMode(int handle, const struct stat& old, const std::string& shown, std::vector<std::string>& warnings) {
  struct stat now {};
  if (::fstat(handle, &now) != 0) return errno;
  bool owner_kept = now.st_uid == old.st_uid;
  bool group_kept = now.st_gid == old.st_gid;
  if (!owner_kept || !group_kept) {
    // EPERM: not root, and not in the group; EINVAL: an identity this
    // user namespace cannot name.
    if (::fchown(handle, old.st_uid, old.st_gid) == 0) {
      owner_kept = group_kept = true;
    } else if (errno != EPERM && errno != EINVAL) {
      return errno;
    } else if (!group_kept && ::fchown(handle, static_cast<uid_t>(-1), old.st_gid) == 0) {
      group_kept = true;
    } else if (!group_kept && errno != EPERM && errno != EINVAL) {
      return errno;
    }
  }
  mode_t wanted = old.st_mode & 07777;
  if (!owner_kept) wanted &= ~static_cast<mode_t>(S_ISUID);
  if (!group_kept) wanted &= ~static_cast<mode_t>(S_ISGID);
  // A change of owner takes the set-ID bits away; the umask may have taken
  // others. A file system without permission bits reports the same mode for
  // both files and is not asked to change.
  if (::fstat(handle, &now) != 0) return errno;
  if ((now.st_mode & 07777) != wanted) {
    if (::fchmod(handle, wanted) != 0) return errno;
    if (::fstat(handle, &now) != 0) return errno;
  }
  if (!owner_kept) {
    warnings.push_back("the new " + shown + " belongs to " + Described("user", now.st_uid) + ", not to " +
                       Described("user", old.st_uid) + " as the file it replaces: only root may give a file away");
  } else if (!group_kept) {
    warnings.push_back("the new " + shown + " belongs to " + Described("group", now.st_gid) + ", not to " +
                       Described("group", old.st_gid) +
                       " as the file it replaces: this process may give a file only to a group it is in");
  }
  const mode_t lost = old.st_mode & 07000 & ~now.st_mode;
  std::vector<std::string> bits;
  if ((lost & S_ISUID) != 0) bits.emplace_back("set-user-ID");
  if ((lost & S_ISGID) != 0) bits.emplace_back("set-group-ID");
  if ((lost & S_ISVTX) != 0) bits.emplace_back("sticky");
  if (!bits.empty()) {
    std::string list = bits.front();
    for (std::size_t i = 1; i < bits.size(); ++i) list += (i + 1 == bits.size() ? " and " : ", ") + bits[i];
    warnings.push_back("the new " + shown + " is without the " + list + (bits.size() == 1 ? " bit" : " bits") +
                       " of the file it replaces");
  }
  return 0;
}

// The folder for the rename and its flush; one this process may search and
// write but not read is open for its path alone, which cannot be flushed.
int OpenFolder(const std::string& folder, bool& flushes) {
  int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  flushes = handle >= 0;
  if (handle < 0 && errno == EACCES) handle = ::open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  return handle;
}

// A new file in the target's folder. `old` is the existing target, whose
// owner and mode the replacement keeps; a new name gets the usual 0666 less
// the umask.
int OpenReplacement(const std::string& path, const std::string& final, const struct stat* old, TOutputTarget& target) {
  TFolderAndName parts = SplitFolder(final);
  // A name ending in a slash names a folder; so do "." and "..".
  if (parts.name.empty() || parts.name == "." || parts.name == "..") return EISDIR;
  bool flushes = false;
  const int folder = OpenFolder(parts.folder, flushes);
  if (folder < 0) return errno;
  const int slot = ClaimTemporaryFileSlot();
  if (slot < 0) {
    ::close(folder);
    return EMFILE;
  }
  const auto give_up = [&](int error) {
    ReleaseTemporaryFileSlot(slot);
    ::close(folder);
    return error;
  };
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string temporary = TemporaryName();
    int handle;
    {
      // Listed before a signal can end the program that made it.
      const TTerminationSignalsHeld held;
      handle = ::openat(folder, temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                        old ? (old->st_mode & 0777) : 0666);
      if (handle >= 0) ListTemporaryFile(slot, folder, temporary);
    }
    if (handle < 0) {
      if (errno == EEXIST || errno == EINTR) continue;
      return give_up(errno);
    }
    std::vector<std::string> warnings;
    if (old) {
      if (const int error = KeepOwnerAndMode(handle, *old, path, warnings); error != 0) {
        ::close(handle);
        ::unlinkat(folder, temporary.c_str(), 0);
        return give_up(error);
      }
    }
    target.handle = handle;
    target.folder = folder;
    target.folder_flushes = flushes;
    target.temporary = std::move(temporary);
    target.name = std::move(parts.name);
    target.signal_slot = slot;
    target.warnings = std::move(warnings);
    return 0;
  }
  return give_up(EEXIST);
}

int SyncRepeated(const TSyncCall& sync, int handle) {
  int result;
  do {
    result = sync(handle);
  } while (result != 0 && errno == EINTR);
  return result == 0 ? 0 : errno;
}

// SIGPIPE is held back in this thread while the object lives; one raised by
// a write meanwhile is taken away again, unless one was already waiting.
class TPipeSignalHeld {
 public:
  TPipeSignalHeld() {
    sigemptyset(&pipe_);
    sigaddset(&pipe_, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    was_pending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipe_, &old_);
  }
  ~TPipeSignalHeld() { pthread_sigmask(SIG_SETMASK, &old_, nullptr); }
  TPipeSignalHeld(const TPipeSignalHeld&) = delete;
  TPipeSignalHeld& operator=(const TPipeSignalHeld&) = delete;

  void TakeRaised() const {
    if (was_pending_) return;
    const timespec now{};
    while (sigtimedwait(&pipe_, nullptr, &now) < 0 && errno == EINTR) {
    }
  }

 private:
  sigset_t pipe_;
  sigset_t old_;
  bool was_pending_ = false;
};

}  // namespace

int OwnDescriptorNamed(const std::string& path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  const TFolderAndName parts = SplitFolder(path);
  if (parts.name.empty() || parts.name.size() > 9 ||
      !std::all_of(parts.name.begin(), parts.name.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return -1;
  }
  const std::optional<std::string> folder = RealPath(parts.folder);
  const std::optional<std::string> own = RealPath("/proc/self/fd");
  if (!folder || !own || *folder != *own) return -1;
  return std::stoi(parts.name);
}

int OpenOutputTarget(const std::string& path, TOutputTarget& target) {
  target = {};
  if (path.empty()) return ENOENT;
  if (path.find('\0') != std::string::npos) return EINVAL;
  std::string final;
  if (const int error = FollowOutputLinks(path, final); error != 0) return error;

  if (const int own = OwnDescriptorNamed(final); own >= 0) {
    const int handle = ::fcntl(own, F_DUPFD_CLOEXEC, 3);
    if (handle < 0) return errno;
    target.handle = handle;
    return 0;
  }

  // Opened for writing as it stands, without emptying it, so that a
  // refusal (a read-only file, a folder, a FIFO nobody reads) comes here as
  // it would when writing it in place.
  // The last component was followed above; a link put there since is not
  // followed again.
  int probe;
  do {
    probe = ::open(final.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
  } while (probe < 0 && errno == EINTR);
  if (probe < 0) {
    if (errno != ENOENT) return errno;
    return OpenReplacement(path, final, nullptr, target);
  }
  struct stat info {};
  if (::fstat(probe, &info) != 0) {
    const int error = errno;
    ::close(probe);
    return error;
  }
  if (S_ISREG(info.st_mode)) {
    ::close(probe);
    return OpenReplacement(path, final, &info, target);
  }
  if (S_ISCHR(info.st_mode) || S_ISFIFO(info.st_mode)) {
    // Once open, a slow reader is waited for like a slow disk.
    const int flags = ::fcntl(probe, F_GETFL);
    if (flags < 0 || ::fcntl(probe, F_SETFL, flags & ~O_NONBLOCK) != 0) {
      const int error = errno;
      ::close(probe);
      return error;
    }
    target.handle = probe;
    return 0;
  }
  ::close(probe);
  return kUnwritableKind;
}

TSyncCall PosixSync() {
  return [](int handle) { return ::fsync(handle); };
}

int FlushOutputTarget(const TOutputTarget& target, const TSyncCall& sync) {
  if (!target.Replaces()) return 0;
  return SyncRepeated(sync, target.handle);
}

int CommitOutputTarget(TOutputTarget& target, const TSyncCall& sync) {
  if (!target.Replaces()) return 0;
  int error = 0;
  if (::renameat(target.folder, target.temporary.c_str(), target.folder, target.name.c_str()) != 0) {
    error = errno;
    ::unlinkat(target.folder, target.temporary.c_str(), 0);
  } else if (target.folder_flushes) {
    error = SyncRepeated(sync, target.folder);
    // A file system that cannot flush a folder keeps its names without.
    if (error == EINVAL) error = 0;
  }
  ReleaseTemporaryFileSlot(std::exchange(target.signal_slot, -1));
  ::close(std::exchange(target.folder, -1));
  return error;
}

void DiscardOutputTarget(TOutputTarget& target) {
  if (!target.Replaces()) return;
  ::unlinkat(target.folder, target.temporary.c_str(), 0);
  ReleaseTemporaryFileSlot(std::exchange(target.signal_slot, -1));
  ::close(std::exchange(target.folder, -1));
}

int WriteAllBytes(const TWriteCall& write, int handle, std::string_view bytes) {
  const TPipeSignalHeld held;
  while (!bytes.empty()) {
    const ssize_t written = write(handle, bytes.data(), bytes.size());
    if (written < 0) {
      const int error = errno;
      if (error == EINTR) continue;
      if (error == EPIPE) held.TakeRaised();
      return error != 0 ? error : EIO;
    }
    // No byte taken and no reason given: going on could last for ever.
    if (written == 0) return EIO;
    bytes.remove_prefix(std::min(bytes.size(), static_cast<std::size_t>(written)));
  }
  return 0;
}

int WriteWholeOutput(const std::string& path, std::string_view bytes, std::vector<std::string>& warnings) {
  TOutputTarget target;
  if (const int error = OpenOutputTarget(path, target); error != 0) return error;
  const TWriteCall write = [](int handle, const void* data, std::size_t count) { return ::write(handle, data, count); };
  int error = WriteAllBytes(write, target.handle, bytes);
  if (error == 0) error = FlushOutputTarget(target);
  if (::close(target.handle) != 0 && error == 0) error = errno;
  if (error != 0) {
    DiscardOutputTarget(target);
    return error;
  }
  error = CommitOutputTarget(target);
  warnings.insert(warnings.end(), target.warnings.begin(), target.warnings.end());
  return error;
}

int WriteWholeOutput(const std::string& path, std::string_view bytes) {
  std::vector<std::string> warnings;
  const int error = WriteWholeOutput(path, bytes, warnings);
  PrintOutputWarnings(warnings);
  return error;
}

void PrintOutputMessage(const std::string& text) {
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
}

void PrintOutputWarnings(const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) PrintOutputMessage("warning: " + warning);
}

std::string OutputName(const std::string& path) { return OwnDescriptorNamed(path) == 1 ? "standard output" : path; }

std::string OutputFailureReason(const std::string& path, int error) {
  std::string final;
  struct stat info {};
  const bool known = FollowOutputLinks(path, final) == 0 && ::stat(final.c_str(), &info) == 0;
  if (error == kUnwritableKind) {
    if (known && S_ISBLK(info.st_mode)) return "it is a block device, which is never written over";
    return "it is neither a file nor a character device nor a FIFO";
  }
  if (error == ENXIO && known && S_ISFIFO(info.st_mode)) {
    return "no process has the FIFO open for reading (" + std::string(std::strerror(error)) + ")";
  }
  if (error == ENXIO && known && S_ISSOCK(info.st_mode)) return "it is a socket, which is not written as a file";
  if (error == EACCES && FollowOutputLinks(path, final) == EACCES) {
    return "the symbolic link " + final +
           " is in a sticky folder that everybody may write and belongs neither to this user nor to the "
           "folder's owner, so it is not followed (" +
           std::strerror(error) + ")";
  }
  return std::strerror(error);
}

void HoldClosedStandardStreams() {
  for (int stream = 0; stream <= 2; ++stream) {
    if (::fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
    // Open the wrong way round, so that every use fails as before.
    const int stand_in = ::open("/dev/null", stream == 0 ? O_WRONLY : O_RDONLY);
    if (stand_in >= 0 && stand_in != stream) {
      ::dup2(stand_in, stream);
      ::close(stand_in);
    }
  }
}

}  // namespace zelvanor
