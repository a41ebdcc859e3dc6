#pragma once

// The report output: a file written through a 128-byte buffer. Operations
// do not raise; a failure is left in PendingIoError for CheckIo.
//
// The report reaches its target as output/output_target.h describes: a
// regular file is replaced only by a complete report, so a Save that fails
// leaves the earlier report as it was and no file of its own behind; a
// character device or a FIFO gets the blocks directly. What the replacement
// could not keep of the earlier file goes to standard error alone, never
// into the window; so does the link that a refused Open would not follow.

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "report/in_out_error.h"
#include "output/output_target.h"

namespace zelvanor {

// The system calls behind the output, replaceable so that tests can make a
// write, a flush or a close fail where the real file system would not. The
// flush is asked for the file and, after the rename, for its folder.
struct TFileSystemCalls {
  std::function<ssize_t(int handle, const void* bytes, std::size_t count)> write;
  std::function<int(int handle)> close;
  std::function<int(int handle, struct stat* info)> fstat;
  TSyncCall fsync;
};

TFileSystemCalls PosixFileSystemCalls();

class TReportFile {
 public:
  static constexpr std::size_t kBufferSize = 128;

  explicit TReportFile(TFileSystemCalls calls = PosixFileSystemCalls());
  ~TReportFile();
  TReportFile(const TReportFile&) = delete;
  TReportFile& operator=(const TReportFile&) = delete;

  // Forgets any earlier file and takes the path of the next one.
  void Reset(std::string path);
  // Opens the target for writing; an existing file is not touched yet.
  void Open();
  // Buffers the bytes, writing out every full buffer. After a failed
  // write-out the rest of these bytes is dropped.
  void WriteBytes(std::string_view bytes);
  // CR LF; on a character device the line goes out at once.
  void EndLine();
  // Writes out what is buffered and closes the file; the report then takes
  // the target's place, unless a block of it was lost.
  void Close();
  // Closes the file without writing what is buffered, after a failure has
  // ended the command; the target stays as it was before the Open (a
  // device or FIFO keeps what it was sent).
  void Abandon();

 private:
  // Empties the buffer into the file; false after a failure.
  bool WriteOut();

  TFileSystemCalls calls_;
  std::string path_;
  TOutputTarget target_;
  bool open_ = false;
  // A block failed to go out: the file has a hole and never takes the
  // target's place.
  bool block_lost_ = false;
  std::array<char, kBufferSize> buffer_{};
  std::size_t fill_ = 0;
  bool line_end_write_out_ = false;
};

}  // namespace zelvanor
