#include "cli/design_lines.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "cli/calculate_output.h"
#include "cli/csv_line.h"
#include "cli/exit_codes.h"
#include "cli/write_outputs.h"
#include "engine/calculate_command.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "engine/input_fields.h"
#include "engine/result_fields.h"

namespace zelvanor {

namespace {

// Results are written in blocks of about this size.
constexpr std::size_t kBlock = 1 << 16;

void AppendUnreadableCsvRow(std::string& out, long long line, const std::string& error) {
  out += std::to_string(line) + ",unreadable,,";
  AppendCsvValue(out, error);
  out += ",false";
  out.append(kInputFields.size() + kResultFields.size(), ',');
  out += '\n';
}

}  // namespace

TDesignLines::TDesignLines(bool json, char32_t separator, const TExhaustGas* exhaust)
    : json_(json), separator_(separator), exhaust_(exhaust) {}

bool TDesignLines::Open() {
  error_ = OpenOutputTarget(kStandardOutput, target_);
  if (error_ != 0) {
    PrintFailure("cannot write standard output: " + OutputFailureReason(kStandardOutput, error_));
    return false;
  }
  if (!json_) buffer_ = DesignLinesHeader();
  return true;
}

int TDesignLines::Calculate(TDesign& design, long long line, const TExhaustGas* exhaust) {
  return AppendDesignLine(buffer_, design, line, json_, separator_, exhaust ? exhaust : exhaust_);
}

void TDesignLines::Unreadable(long long line, const std::string& error) {
  if (json_) {
    AppendUnreadableJsonLine(buffer_, line, error);
  } else {
    AppendUnreadableCsvRow(buffer_, line, error);
  }
}

bool TDesignLines::Flush() {
  if (error_ == 0) {
    const TWriteCall write = [](int handle, const void* data, std::size_t count) {
      return ::write(handle, data, count);
    };
    error_ = WriteAllBytes(write, target_.handle, buffer_);
  }
  buffer_.clear();
  return error_ == 0;
}

bool TDesignLines::FlushWhenFull() { return buffer_.size() < kBlock || Flush(); }

bool TDesignLines::Close() {
  Flush();
  if (error_ == 0) error_ = FlushOutputTarget(target_);
  if (::close(target_.handle) != 0 && error_ == 0) error_ = errno;
  if (error_ == 0) error_ = CommitOutputTarget(target_);
  if (error_ == 0) return true;
  PrintFailure("cannot write standard output: " + OutputFailureReason(kStandardOutput, error_));
  return false;
}

}  // namespace zelvanor
