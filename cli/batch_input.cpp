#include "cli/batch_input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zelvanor {

namespace {

// The line without its line end.
std::string_view WithoutLineEnd(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

}  // namespace

bool TBatchInput::Fill() {
  if (at_end_ || error_ != 0) return false;
  if (start_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + start_, end_ - start_);
    end_ -= start_;
    start_ = 0;
  }
  while (true) {
    const ssize_t count = ::read(handle_, buffer_.data() + end_, buffer_.size() - end_);
    if (count > 0) {
      end_ += static_cast<std::size_t>(count);
      return true;
    }
    if (count == 0) {
      at_end_ = true;
      return false;
    }
    if (errno == EINTR) continue;
    error_ = errno;
    return false;
  }
}

namespace {

std::string Foreign(std::string_view encoding, std::string_view by) {
  return "the file is " + std::string(encoding) + " text, by its " + std::string(by) + ", not UTF-8: save it as UTF-8";
}

}  // namespace

std::optional<std::string> TBatchInput::EncodingProblem() {
  while (end_ - start_ < 4 && Fill()) {
  }
  const auto* b = reinterpret_cast<const unsigned char*>(buffer_.data() + start_);
  const std::size_t n = end_ - start_;
  const auto starts = [&](std::initializer_list<unsigned char> bytes) {
    return n >= bytes.size() && std::equal(bytes.begin(), bytes.end(), b);
  };
  // The four-byte marks first: UTF-32LE's begins with UTF-16LE's.
  if (starts({0xFF, 0xFE, 0, 0})) return Foreign("UTF-32LE", "byte order mark");
  if (starts({0, 0, 0xFE, 0xFF})) return Foreign("UTF-32BE", "byte order mark");
  if (starts({0xFF, 0xFE})) return Foreign("UTF-16LE", "byte order mark");
  if (starts({0xFE, 0xFF})) return Foreign("UTF-16BE", "byte order mark");
  // Without a mark, ASCII letters in those encodings have NULs beside them.
  if (n >= 4) {
    if (b[0] != 0 && b[1] == 0 && b[2] == 0 && b[3] == 0) return Foreign("UTF-32LE", "NUL bytes");
    if (b[0] == 0 && b[1] == 0 && b[2] == 0 && b[3] != 0) return Foreign("UTF-32BE", "NUL bytes");
    if (b[0] != 0 && b[1] == 0 && b[2] != 0 && b[3] == 0) return Foreign("UTF-16LE", "NUL bytes");
    if (b[0] == 0 && b[1] != 0 && b[2] == 0 && b[3] != 0) return Foreign("UTF-16BE", "NUL bytes");
    if (b[0] == 0) return "the file starts with a NUL byte: it is no text";
  }
  return std::nullopt;
}

TLineOutcome TBatchInput::Next(std::string_view& line) {
  std::size_t searched = start_;
  while (true) {
    const char* begin = buffer_.data();
    const void* found = std::memchr(begin + searched, '\n', end_ - searched);
    const std::size_t stop = found ? static_cast<std::size_t>(static_cast<const char*>(found) - begin) : end_;
    // The longest line and its CR.
    if (stop - start_ > kMostBatchLine + 1 ||
        (stop - start_ == kMostBatchLine + 1 && buffer_[stop - 1] != '\r' && (found || at_end_))) {
      ++number_;
      return TLineOutcome::TooLong;
    }
    if (found || (at_end_ && start_ < end_)) {
      line = WithoutLineEnd(std::string_view(begin + start_, stop - start_));
      start_ = found ? stop + 1 : end_;
      ++number_;
      return TLineOutcome::Line;
    }
    if (at_end_) return TLineOutcome::End;
    const std::size_t held = end_ - start_;
    if (!Fill() && error_ != 0) return TLineOutcome::Failed;
    searched = start_ + held;
  }
}

bool TBatchInput::SkipLine() {
  while (true) {
    const void* found = std::memchr(buffer_.data() + start_, '\n', end_ - start_);
    if (found) {
      start_ = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data()) + 1;
      return true;
    }
    start_ = end_;
    if (!Fill()) return error_ == 0;
  }
}

}  // namespace zelvanor
