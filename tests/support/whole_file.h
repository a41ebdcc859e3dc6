#pragma once

// Whole files as bytes; a file that cannot be read or written throws, so
// that a test never compares against an empty string by accident.

#include <string>

namespace zelvanor {

std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace zelvanor
