#include "report/report_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace zelvanor {

TFileSystemCalls PosixFileSystemCalls() {
  return {
      [](int handle, const void* bytes, std::size_t count) { return ::write(handle, bytes, count); },
      [](int handle) { return ::close(handle); },
      [](int handle, struct stat* info) { return ::fstat(handle, info); },
      PosixSync(),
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
  TOutputTarget target;
  if (const int error = OpenOutputTarget(path_, target); error != 0) {
    PendingIoError = error == kUnwritableKind ? TPendingIoError{kUnknownFileKind, false}
                                              : IoErrorFromErrno(error, TFileOperation::kCreate);
    // The error box says only that access is denied; standard error says
    // which link was not followed.
    std::string link;
    if (error == EACCES && FollowOutputLinks(path_, link) == EACCES) {
      PrintOutputMessage("cannot write " + path_ + ": " + OutputFailureReason(path_, error));
    }
    return;
  }
  struct stat info {};
  if (calls_.fstat(target.handle, &info) != 0) {
    calls_.close(target.handle);
    DiscardOutputTarget(target);
    PendingIoError = {kUnknownFileKind, false};
    return;
  }
  target_ = std::move(target);
  open_ = true;
  fill_ = 0;
  block_lost_ = false;
  // A terminal or printer shows each line as it ends.
  line_end_write_out_ = S_ISCHR(info.st_mode);
}

bool TReportFile::WriteOut() {
  if (fill_ == 0) return true;
  const std::size_t count = std::exchange(fill_, 0);
  // A short write goes on with the rest: a block counts as written only
  // when all of it is, since the file takes the target's place whole.
  const int error = WriteAllBytes(calls_.write, target_.handle, std::string_view(buffer_.data(), count));
  if (error == 0) return true;
  block_lost_ = true;
  PendingIoError = IoErrorFromErrno(error, TFileOperation::kWrite);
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
  int error = FlushOutputTarget(target_, calls_.fsync);
  if (calls_.close(std::exchange(target_.handle, -1)) != 0) error = errno;
  if (error != 0 || block_lost_) {
    DiscardOutputTarget(target_);
    if (error != 0) PendingIoError = IoErrorFromErrno(error, TFileOperation::kClose);
    return;
  }
  if (const int commit_error = CommitOutputTarget(target_, calls_.fsync); commit_error != 0) {
    PendingIoError = IoErrorFromErrno(commit_error, TFileOperation::kClose);
  }
  PrintOutputWarnings(target_.warnings);
}

void TReportFile::Abandon() {
  if (!open_) return;
  open_ = false;
  fill_ = 0;
  // This follows a failure that is already pending or reported; an error of
  // the close would only hide it.
  calls_.close(std::exchange(target_.handle, -1));
  DiscardOutputTarget(target_);
}

}  // namespace zelvanor
