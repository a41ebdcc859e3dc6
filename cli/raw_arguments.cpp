#include "cli/raw_arguments.h"

#include <algorithm>

namespace zelvanor {

std::optional<std::string> RawOptionValue(int argc, char** argv, std::string_view name,
                                          const std::vector<std::string_view>& with_values) {
  std::optional<std::string> value;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--") break;
    if (argument.substr(0, 2) != "--") continue;
    const std::size_t equals = argument.find('=');
    const std::string_view option = argument.substr(2, equals == std::string_view::npos ? equals : equals - 2);
    if (std::find(with_values.begin(), with_values.end(), option) == with_values.end()) continue;
    std::optional<std::string> found;
    if (equals != std::string_view::npos) {
      found = std::string(argument.substr(equals + 1));
    } else if (i + 1 < argc) {
      found = std::string(argv[++i]);
    }
    if (option == name) value = found;
  }
  return value;
}

}  // namespace zelvanor
