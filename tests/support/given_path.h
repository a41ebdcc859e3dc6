#pragma once

// A save dialog that always answers with one path, as a user who picks the
// same file every time.

#include <optional>
#include <string>
#include <utility>

#include "report/save_command.h"

namespace zelvanor {

class TGivenPath : public TFileChooser {
 public:
  explicit TGivenPath(std::string path) : path_(std::move(path)) {}
  std::optional<std::string> Execute() override { return path_; }

 private:
  std::string path_;
};

}  // namespace zelvanor
