#pragma once

// The report output: a file written through a 128-byte buffer. Operations
// do not raise; a failure is left in PendingIoError for CheckIo.

#include <sys/stat.h>
#include <sys/types.h>

#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "report/in_out_error.h"

// The system calls behind the output, replaceable so that tests can make a
// write or a close fail where the real file system would not.
struct TFileSystemCalls {
  std::function<ssize_t(int handle, const void* bytes, std::size_t count)> write;
  std::function<int(int handle)> close;
  std::function<int(int handle, struct stat* info)> fstat;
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
  // Creates the file, or empties it when it exists, for writing only.
  void Open();
  // Buffers the bytes, writing out every full buffer. After a failed
  // write-out the rest of these bytes is dropped.
  void WriteBytes(std::string_view bytes);
  // CR LF; on a character device the line goes out at once.
  void EndLine();
  // Writes out what is buffered and closes the file.
  void Close();
  // Closes the file without writing what is buffered, after a failure has
  // ended the command; the file keeps what was written before.
  void Abandon();

  bool IsOpen() const { return open_; }

 private:
  // Empties the buffer into the file; false after a failure.
  bool WriteOut();

  TFileSystemCalls calls_;
  std::string path_;
  int handle_ = -1;
  bool open_ = false;
  std::array<char, kBufferSize> buffer_{};
  std::size_t fill_ = 0;
  bool line_end_write_out_ = false;
};
