#include "cli/batch.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

#include "cli/csv_line.h"
#include "cli/design_lines.h"
#include "cli/exit_codes.h"
#include "cli/write_outputs.h"
#include "engine/input_fields.h"

namespace zelvanor {

namespace {

struct TFileCloser {
  void operator()(std::FILE* file) const {
    if (file != stdin) std::fclose(file);
  }
};
using TInputFile = std::unique_ptr<std::FILE, TFileCloser>;

// One line at a time, without its line end (LF or CR LF).
class TLineReader {
 public:
  explicit TLineReader(std::FILE* file) : file_(file) {}
  ~TLineReader() { std::free(buffer_); }
  TLineReader(const TLineReader&) = delete;
  TLineReader& operator=(const TLineReader&) = delete;

  std::optional<std::string_view> Next() {
    const ssize_t length = ::getline(&buffer_, &capacity_, file_);
    if (length < 0) return std::nullopt;
    ++number_;
    std::string_view line(buffer_, static_cast<std::size_t>(length));
    if (!line.empty() && line.back() == '\n') line.remove_suffix(1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
  }
  long long Number() const { return number_; }
  bool Failed() const { return std::ferror(file_) != 0; }

 private:
  std::FILE* file_;
  char* buffer_ = nullptr;
  std::size_t capacity_ = 0;
  long long number_ = 0;
};

// Column i of a line goes into field kInputFields[columns[i]].
struct THeader {
  std::vector<std::size_t> columns;
};

std::optional<std::string> ReadHeader(std::string_view line, THeader& header) {
  // A spreadsheet may open its export with a byte order mark.
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  std::vector<std::string> names;
  if (std::optional<std::string> problem = SplitCsvLine(line, names)) return problem;
  for (const std::string& name : names) {
    const auto field = std::find_if(kInputFields.begin(), kInputFields.end(),
                                    [&name](const TInputField& f) { return f.name == name; });
    if (field == kInputFields.end()) return "the column \"" + name + "\" is not an input field";
    const auto index = static_cast<std::size_t>(field - kInputFields.begin());
    if (std::find(header.columns.begin(), header.columns.end(), index) != header.columns.end()) {
      return "the column " + name + " is named twice";
    }
    header.columns.push_back(index);
  }
  return std::nullopt;
}

TInputFile OpenInput(const std::string& name) {
  if (name == "-") return TInputFile(stdin);
  return TInputFile(std::fopen(name.c_str(), "rb"));
}

}  // namespace

int RunBatch(const TCommandLine& command) {
  const std::string& source = *command.batch;
  const std::string source_name = source == "-" ? "standard input" : source;
  const TInputFile input = OpenInput(source);
  if (!input) {
    PrintFailure("cannot read " + source_name + ": " + std::strerror(errno));
    return kExitFileError;
  }
  TLineReader lines(input.get());
  THeader header;
  const std::optional<std::string_view> header_line = lines.Next();
  if (!header_line) {
    PrintFailure(lines.Failed() ? "cannot read " + source_name + ": " + std::strerror(errno)
                                : source_name + " has no header line naming the input columns");
    return kExitFileError;
  }
  if (const std::optional<std::string> problem = ReadHeader(*header_line, header)) {
    PrintFailure(source_name + ": line 1: " + *problem);
    return kExitFileError;
  }

  TDesignLines output(command.json, command.separator);
  if (!output.Open()) return kExitFileError;

  const TDesign fresh{TTerminalWindow(command.separator), TDesignState{}};
  TDesign carried = fresh;
  int worst = kExitSuccess;
  std::vector<std::string> values;
  while (const std::optional<std::string_view> line = lines.Next()) {
    // A blank line holds no design.
    if (line->empty()) continue;
    std::optional<std::string> problem = SplitCsvLine(*line, values);
    if (!problem && values.size() != header.columns.size()) {
      problem = std::to_string(values.size()) + " values, but the header names " +
                std::to_string(header.columns.size()) + " columns";
    }
    if (problem) {
      const std::string error = "line " + std::to_string(lines.Number()) + ": " + *problem;
      PrintFailure(source_name + ": " + error);
      output.Unreadable(lines.Number(), error);
      worst = std::max(worst, kExitFileError);
    } else {
      // With --carry the person at the window closed the last messages and
      // typed this line's texts over the last ones; otherwise a fresh start.
      std::optional<TDesign> restarted;
      TDesign& design = command.carry ? carried : restarted.emplace(fresh);
      design.window.ClearMessages();
      for (std::size_t i = 0; i < values.size(); ++i) {
        design.window.SetInputText(kInputFields[header.columns[i]].name, std::move(values[i]));
      }
      worst = std::max(worst, output.Calculate(design, lines.Number()));
    }
    if (!output.FlushWhenFull()) break;
  }
  const bool read_failed = lines.Failed();
  const int read_error = errno;
  if (!output.Close()) return kExitFileError;
  if (read_failed) {
    PrintFailure("cannot read " + source_name + " after line " + std::to_string(lines.Number()) + ": " +
                 std::strerror(read_error));
    return kExitFileError;
  }
  return worst;
}

}  // namespace zelvanor
