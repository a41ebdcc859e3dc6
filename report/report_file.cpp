#include "report/report_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

TFileSystemCalls PosixFileSystemCalls() {
  return {
      [](int handle, const void* bytes, std::size_t count) { return ::write(handle, bytes, count); },
      [](int handle) { return ::close(handle); },
      [](int handle, struct stat* info) { return ::fstat(handle, info); },
  };
}

TReportFile::TReportFile(TFileSystemCalls calls) : calls_(std::move(calls)) {}

TReportFile::~TReportFile() { Abandon(); }

void TReportFile::Reset(std::string path) {
  // Nothing of an earlier file carries over, not even one left open.
  Abandon();
  path_ = std::move(path);
  fill_ = 0;
  line_end_write_out_ = false;
}

void TReportFile::Open() {
  Abandon();
  // The system would read a path with a zero byte as a shorter one and
  // write to another file.
  if (path_.find('\0') != std::string::npos) {
    PendingIoError = {kInvalidFilename, false};
    return;
  }
  int handle;
  do {
    handle = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  } while (handle < 0 && errno == EINTR);
  if (handle < 0) {
    PendingIoError = IoErrorFromErrno(errno, TFileOperation::kCreate);
    return;
  }
  struct stat info {};
  if (calls_.fstat(handle, &info) != 0) {
    calls_.close(handle);
    PendingIoError = {kUnknownFileKind, false};
    return;
  }
  handle_ = handle;
  open_ = true;
  fill_ = 0;
  // A terminal or printer shows each line as it ends.
  line_end_write_out_ = S_ISCHR(info.st_mode);
}

bool TReportFile::WriteOut() {
  if (fill_ == 0) return true;
  const std::size_t count = std::exchange(fill_, 0);
  ssize_t written;
  do {
    written = calls_.write(handle_, buffer_.data(), count);
  } while (written < 0 && errno == EINTR);
  // A short write counts as done and is not repeated: a disk that fills up
  // fails the next block, and that is the failure the command reports.
  if (written >= 0) return true;
  PendingIoError = IoErrorFromErrno(errno, TFileOperation::kWrite);
  return false;
}

void TReportFile::WriteBytes(std::string_view bytes) {
  if (!open_) {
    PendingIoError = {kFileNotOpen, false};
    return;
  }
  while (!bytes.empty()) {
    const std::size_t count = std::min(kBufferSize - fill_, bytes.size());
    std::memcpy(buffer_.data() + fill_, bytes.data(), count);
    fill_ += count;
    bytes.remove_prefix(count);
    if (fill_ == kBufferSize && !WriteOut()) return;
  }
}

void TReportFile::EndLine() {
  WriteBytes("\r\n");
  if (open_ && line_end_write_out_) WriteOut();
}

void TReportFile::Close() {
  if (!open_) {
    PendingIoError = {kFileNotOpen, false};
    return;
  }
  if (!WriteOut()) {
    // The write-out's failure is the one to report; the handle is released
    // all the same so that a failed save holds nothing open.
    Abandon();
    return;
  }
  open_ = false;
  const int handle = std::exchange(handle_, -1);
  if (calls_.close(handle) != 0) PendingIoError = IoErrorFromErrno(errno, TFileOperation::kClose);
}

void TReportFile::Abandon() {
  if (!open_) return;
  open_ = false;
  fill_ = 0;
  // This follows a failure that is already pending or reported; an error of
  // the close would only hide it.
  calls_.close(std::exchange(handle_, -1));
}
