#include "report/read_report_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelvanor {

namespace {

class TReadHandle {
 public:
  explicit TReadHandle(int handle) : handle_(handle) {}
  ~TReadHandle() { ::close(handle_); }
  TReadHandle(const TReadHandle&) = delete;
  TReadHandle& operator=(const TReadHandle&) = delete;
  int Get() const { return handle_; }

 private:
  int handle_;
};

[[noreturn]] void Refuse(const std::string& path, int error_number) {
  throw EReportFile("cannot read " + path + ": " + std::strerror(error_number));
}

[[noreturn]] void TooLarge(const std::string& path, const std::string& size, std::size_t limit,
                           const std::string& what) {
  throw EReportFile(path + " is too large for " + what + ": " + size + ", and " + what + " is read only up to " +
                    std::to_string(limit) + " bytes");
}

}  // namespace

std::string ReadReportFile(const std::string& path) { return ReadBoundedFile(path, kReportFileLimit, "a report"); }

std::string ReadBoundedFile(const std::string& path, std::size_t limit, const std::string& what) {
  // A FIFO's open waits for its writer, as any reader's does: a writer that
  // comes late is not taken for an empty file.
  int opened;
  do {
    opened = ::open(path.c_str(), O_RDONLY | O_NOCTTY | O_CLOEXEC);
  } while (opened < 0 && errno == EINTR);
  if (opened < 0) Refuse(path, errno);
  const TReadHandle handle(opened);

  struct stat info {};
  if (::fstat(handle.Get(), &info) != 0) Refuse(path, errno);
  if (S_ISREG(info.st_mode) && info.st_size > static_cast<off_t>(limit)) {
    TooLarge(path, std::to_string(info.st_size) + " bytes", limit, what);
  }

  // One byte beyond the limit tells a stream that goes on from one that ends there.
  std::string bytes(limit + 1, '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t n = ::read(handle.Get(), bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) Refuse(path, errno);
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  if (filled > limit) TooLarge(path, "more than " + std::to_string(limit) + " bytes", limit, what);
  bytes.resize(filled);
  return bytes;
}

}  // namespace zelvanor
