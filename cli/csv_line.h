#pragma once

// Comma-separated values one line at a time, quoted as RFC 4180 quotes them.
// The texts in them are those of one-line fields, so a quoted value ends on
// its own line: a line that cannot be read spoils that line only and the
// lines after it are read as usual.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelvanor {

// Splits `line` (without its line end) into `values`; the problem when it is
// not a line of comma-separated values.
std::optional<std::string> SplitCsvLine(std::string_view line, std::vector<std::string>& values);

// Appends `text` as one value: quoted, with its quotes doubled, when it holds
// a comma, a quote or a line end.
void AppendCsvValue(std::string& out, std::string_view text);

// The most that WriteCsvValue writes for `text`.
inline std::size_t CsvValueRoom(std::string_view text) { return 2 * text.size() + 2; }

// Writes `text` as AppendCsvValue appends it, from `out`; returns the end.
char* WriteCsvValue(char* out, std::string_view text);

}  // namespace zelvanor
