#include "report/in_out_error.h"

#include <cerrno>

namespace zelvanor {

std::string IoErrorMessage(int code) {
  switch (code) {
    case 2:
      return "File not found";
    case 3:
      return "Invalid filename";
    case 4:
      return "Too many open files";
    case 5:
      return "File access denied";
    case 100:
      return "Read beyond end of file";
    case 101:
      return "Disk full";
    case 106:
      return "Invalid numeric input";
    default:
      return "I/O error " + std::to_string(code);
  }
}

TPendingIoError IoErrorFromErrno(int error_number, TFileOperation operation) {
  // A failure without a number must still be pending: 0 would mean none.
  if (error_number == 0) return {EIO, true};
  switch (error_number) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
      // A missing folder or an unusable name; only creating the file looks
      // a path up.
      if (operation == TFileOperation::kCreate) return {kInvalidFilename, false};
      break;
    case EMFILE:
    case ENFILE:
      return {kTooManyOpenFiles, false};
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return {kFileAccessDenied, false};
    default:
      break;
  }
  return {error_number, true};
}

void CheckIo() {
  const TPendingIoError pending = PendingIoError;
  if (pending.code == 0) return;
  PendingIoError = {};
  throw EInOutError(pending.code,
                    pending.system_number ? "I/O error " + std::to_string(pending.code) : IoErrorMessage(pending.code));
}

}  // namespace zelvanor
