#pragma once

// The application decodes the arguments as UTF-8 and replaces every byte
// that is not; a file name must reach the system byte for byte. These read
// an option's value from argv itself, the way QCommandLineParser finds it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvanor {

// The bytes of the last value given to the long option `name` ("--name=V"
// or "--name V") before "--"; `with_values` lists every option that takes a
// value, so that a value is never taken for an option.
std::optional<std::string> RawOptionValue(int argc, char** argv, std::string_view name,
                                          const std::vector<std::string_view>& with_values);

}  // namespace zelvanor
