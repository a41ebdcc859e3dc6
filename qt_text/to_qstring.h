#pragma once

// The engine and the report keep their texts as UTF-8 in std::string; Qt
// keeps them as UTF-16 in QString. Every text crosses over here.

#include <QString>

#include <string_view>

namespace zelvanor {

inline QString ToQString(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace zelvanor
