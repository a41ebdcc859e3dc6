#pragma once

#include <string>

namespace zelvanor {

// The report with one of its CR LF lines (counted from 1) replaced, to
// damage it in a known place.
inline std::string ReplaceLine(const std::string& report, int line, const std::string& text) {
  std::string out;
  std::size_t from = 0;
  for (int n = 1; from < report.size(); ++n) {
    const std::size_t end = report.find("\r\n", from);
    out += (n == line ? text : report.substr(from, end - from)) + "\r\n";
    from = end + 2;
  }
  return out;
}

}  // namespace zelvanor
