#include "output/prepared_outputs.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zelvanor {

namespace {

const TWriteCall kWrite = [](int handle, const void* bytes, std::size_t count) {
  return ::write(handle, bytes, count);
};

// The handle of a direct output is closed after its write; a failed close
// counts as a failed write, since the bytes may not have gone out.
int CloseChecked(int& handle) {
  if (handle < 0) return 0;
  return ::close(std::exchange(handle, -1)) == 0 ? 0 : errno;
}

}  // namespace

std::string OutputFailure(const std::string& path, int error) {
  return "cannot write " + OutputName(path) + ": " + OutputFailureReason(path, error);
}

TPreparedOutputs::~TPreparedOutputs() { Discard(); }

void TPreparedOutputs::Discard() {
  for (TPrepared& output : prepared_) {
    // A replacement's handle is closed already; a direct one's is still open.
    if (!output.target.Replaces()) {
      CloseChecked(output.target.handle);
    } else {
      DiscardOutputTarget(output.target);
    }
  }
  prepared_.clear();
}

std::string TPreparedOutputs::Prepare(const std::string& path, std::string_view bytes) {
  TPrepared output{path, {}, {}};
  if (const int error = OpenOutputTarget(path, output.target); error != 0) return OutputFailure(path, error);
  if (!output.target.Replaces()) {
    output.direct_bytes = std::string(bytes);
    prepared_.push_back(std::move(output));
    return {};
  }
  int error = WriteAllBytes(kWrite, output.target.handle, bytes);
  if (error == 0) error = FlushOutputTarget(output.target);
  if (const int close_error = CloseChecked(output.target.handle); error == 0) error = close_error;
  if (error != 0) {
    DiscardOutputTarget(output.target);
    return OutputFailure(path, error);
  }
  prepared_.push_back(std::move(output));
  return {};
}

std::string TPreparedOutputs::PutInPlace() {
  std::string failure;
  // The direct outputs can fail as late as their last byte; the renames
  // wait until they have all gone out.
  for (TPrepared& output : prepared_) {
    if (output.target.Replaces()) continue;
    int error = WriteAllBytes(kWrite, output.target.handle, output.direct_bytes);
    if (const int close_error = CloseChecked(output.target.handle); error == 0) error = close_error;
    if (error != 0) {
      failure = OutputFailure(output.path, error);
      break;
    }
  }
  for (TPrepared& output : prepared_) {
    if (!failure.empty()) break;
    if (!output.target.Replaces()) continue;
    if (const int error = CommitOutputTarget(output.target); error != 0) {
      failure = OutputFailure(output.path, error);
    } else {
      PrintOutputWarnings(output.target.warnings);
    }
  }
  Discard();
  return failure;
}

}  // namespace zelvanor
