#pragma once

// The lines of a batch file, read in bounded chunks: a line longer than
// kMostBatchLine is skipped with its number, so that no line, however long,
// is ever held whole; a read error is told apart from the end of the file.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace zelvanor {

// The longest line read, without its line end.
inline constexpr std::size_t kMostBatchLine = 64 * 1024;

enum class TLineOutcome {
  Line,     // a line, without its LF or CR LF
  TooLong,  // a line longer than kMostBatchLine, found as soon as it is; SkipLine passes its rest
  End,
  Failed,  // a read error: error() says which
};

class TBatchInput {
 public:
  // Reads from `handle`, an open file descriptor that stays the caller's.
  explicit TBatchInput(int handle) : handle_(handle) {}

  TLineOutcome Next(std::string_view& line);
  // Passes the rest of a line that Next found too long, up to its end,
  // chunk by chunk; false on a read error.
  bool SkipLine();
  long long Number() const { return number_; }
  int Error() const { return error_; }
  // Why the first bytes show the file to be no UTF-8 text: a UTF-16 or
  // UTF-32 file, by its byte order mark or by the NUL bytes beside ASCII
  // letters, or a file that starts with NUL. Asked before the first line.
  std::optional<std::string> EncodingProblem();

 private:
  // Reads more after the bytes held; false at the end or on an error.
  bool Fill();

  int handle_;
  // Room for the longest line, its line end and one more chunk.
  std::array<char, 2 * kMostBatchLine + 2> buffer_{};
  std::size_t start_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
  int error_ = 0;
  long long number_ = 0;
};

}  // namespace zelvanor
