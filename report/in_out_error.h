#pragma once

// File errors: a failed file operation leaves its code pending, and CheckIo
// turns a pending code into an EInOutError for the error box.

#include <string>
#include <utility>

#include "engine/errors.h"

namespace zelvanor {

class EInOutError : public Exception {
 public:
  EInOutError(int code, std::string message) : Exception(std::move(message)), code_(code) {}
  int ErrorCode() const noexcept { return code_; }

 private:
  int code_;
};

// Codes of the program's own, beside the system's error numbers.
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kFileNotOpen = 103;
inline constexpr int kUnknownFileKind = 105;

// The failure waiting for the next CheckIo; code 0 when none is.
struct TPendingIoError {
  int code = 0;
  // The code is the system's own error number, which reads "I/O error %d"
  // even where it coincides with a code of the table (EIO is 5).
  bool system_number = false;
  friend bool operator==(const TPendingIoError&, const TPendingIoError&) = default;
};

// One for the thread; a later failure replaces an earlier one.
inline thread_local TPendingIoError PendingIoError;

// The message of a code, looked up by number alone.
std::string IoErrorMessage(int code);

enum class TFileOperation { kCreate, kWrite, kClose };

// What an errno of a failed system call becomes.
TPendingIoError IoErrorFromErrno(int error_number, TFileOperation operation);

// Raises the pending failure, if there is one, and clears it.
void CheckIo();

}  // namespace zelvanor
