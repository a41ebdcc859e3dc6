#pragma once

// A folder of the test's own under the system's temporary folder, removed
// with everything in it when the object goes.

#include <filesystem>
#include <set>
#include <string>

namespace zelvanor {

class TTemporaryDirectory {
 public:
  TTemporaryDirectory();
  ~TTemporaryDirectory();
  TTemporaryDirectory(const TTemporaryDirectory&) = delete;
  TTemporaryDirectory& operator=(const TTemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  bool Empty() const { return std::filesystem::is_empty(path_); }
  // The names of what the folder holds, so that a test sees a file left behind.
  std::set<std::string> Names() const;

 private:
  std::filesystem::path path_;
};

}  // namespace zelvanor
