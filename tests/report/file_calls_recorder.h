#pragma once

// System calls for the report output that pass through to the real ones,
// record every write, and fail where a test asks them to.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <string>
#include <vector>

#include "report/report_file.h"

namespace zelvanor {

struct TFileCallsRecorder {
  // The write with this number (counted from 1) fails with write_errno; 0:
  // none fails.
  int failing_write = 0;
  int write_errno = ENOSPC;
  int close_errno = 0;  // a close that fails with it after closing
  int fstat_errno = 0;  // fstat fails with it
  // The first flush of the file, or of its folder, fails with it after
  // flushing.
  int file_fsync_errno = 0;
  int folder_fsync_errno = 0;
  std::vector<std::string> writes;
  int closes = 0;
  std::vector<char> fsyncs;  // 'f' for the file, 'd' for its folder, in order

  TFileSystemCalls Calls() {
    return {
        [this](int handle, const void* bytes, std::size_t count) -> ssize_t {
          writes.emplace_back(static_cast<const char*>(bytes), count);
          if (static_cast<int>(writes.size()) == failing_write) {
            errno = write_errno;
            return -1;
          }
          return ::write(handle, bytes, count);
        },
        [this](int handle) {
          ++closes;
          const int result = ::close(handle);
          if (result == 0 && close_errno != 0) {
            errno = close_errno;
            return -1;
          }
          return result;
        },
        [this](int handle, struct stat* info) {
          if (fstat_errno != 0) {
            errno = fstat_errno;
            return -1;
          }
          return ::fstat(handle, info);
        },
        [this](int handle) {
          struct stat info {};
          if (::fstat(handle, &info) != 0) return -1;
          const char kind = S_ISDIR(info.st_mode) ? 'd' : 'f';
          const bool first = std::count(fsyncs.begin(), fsyncs.end(), kind) == 0;
          fsyncs.push_back(kind);
          const int result = ::fsync(handle);
          const int fails_with = kind == 'd' ? folder_fsync_errno : file_fsync_errno;
          if (result == 0 && first && fails_with != 0) {
            errno = fails_with;
            return -1;
          }
          return result;
        },
    };
  }
};

}  // namespace zelvanor
