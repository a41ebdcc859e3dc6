#include "cli/csv_line.h"

#include <algorithm>

namespace zelvanor {

std::optional<std::string> SplitCsvLine(std::string_view line, std::vector<std::string>& values) {
  values.clear();
  std::size_t i = 0;
  while (true) {
    std::string& value = values.emplace_back();
    if (i < line.size() && line[i] == '"') {
      const std::size_t opening = i++;
      while (true) {
        const std::size_t quote = line.find('"', i);
        if (quote == std::string_view::npos) {
          return "the quoted value at byte " + std::to_string(opening + 1) + " does not end on its line";
        }
        value.append(line.substr(i, quote - i));
        i = quote + 1;
        if (i < line.size() && line[i] == '"') {
          value += '"';
          ++i;
          continue;
        }
        break;
      }
      if (i < line.size() && line[i] != ',') {
        return "a quoted value is followed by more than a comma at byte " + std::to_string(i + 1);
      }
    } else {
      const std::size_t end = std::min(line.find(',', i), line.size());
      const std::string_view bare = line.substr(i, end - i);
      if (const std::size_t quote = bare.find('"'); quote != std::string_view::npos) {
        return "a quote inside an unquoted value at byte " + std::to_string(i + quote + 1);
      }
      value.assign(bare);
      i = end;
    }
    if (i == line.size()) return std::nullopt;
    ++i;  // the comma
  }
}

char* WriteCsvValue(char* out, std::string_view text) {
  const auto special = [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; };
  if (std::none_of(text.begin(), text.end(), special)) return std::copy(text.begin(), text.end(), out);
  *out++ = '"';
  for (const char c : text) {
    if (c == '"') *out++ = '"';
    *out++ = c;
  }
  *out++ = '"';
  return out;
}

void AppendCsvValue(std::string& out, std::string_view text) {
  const std::size_t start = out.size();
  out.resize(start + CsvValueRoom(text));
  out.resize(static_cast<std::size_t>(WriteCsvValue(out.data() + start, text) - out.data()));
}

}  // namespace zelvanor
