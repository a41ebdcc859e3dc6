#include "waves/wave_note_texts.h"

#include <vector>

namespace zelvanor {

std::string Filled(const std::string& pattern, std::initializer_list<std::string> numbers) {
  const std::vector<std::string> given(numbers);
  std::string filled;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      const std::size_t which = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (which < given.size()) {
        filled += given[which];
        ++i;
        continue;
      }
    }
    filled += pattern[i];
  }
  return filled;
}

}  // namespace zelvanor
