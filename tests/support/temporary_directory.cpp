#include "tests/support/temporary_directory.h"

#include <stdlib.h>

#include <stdexcept>
#include <system_error>

namespace zelvanor {

TTemporaryDirectory::TTemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelvanor-test-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TTemporaryDirectory::~TTemporaryDirectory() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::set<std::string> TTemporaryDirectory::Names() const {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(path_)) names.insert(entry.path().filename().string());
  return names;
}

}  // namespace zelvanor
