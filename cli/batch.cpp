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

#include "cli/calculate_output.h"
#include "cli/csv_line.h"
#include "cli/exit_codes.h"
#include "cli/terminal_window.h"
#include "cli/write_outputs.h"
#include "engine/calculate_command.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "engine/input_fields.h"
#include "engine/result_fields.h"
#include "report/output_target.h"

namespace zelvanor {

namespace {

// Results are written in blocks of about this size.
constexpr std::size_t kBlock = 1 << 16;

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

// Standard output, written block by block through one descriptor.
class TBatchOutput {
 public:
  bool Open() {
    error_ = OpenOutputTarget(kStandardOutput, target_);
    return error_ == 0;
  }
  std::string& Buffer() { return buffer_; }
  bool Flush() {
    if (error_ == 0) {
      const TWriteCall write = [](int handle, const void* data, std::size_t count) {
        return ::write(handle, data, count);
      };
      error_ = WriteAllBytes(write, target_.handle, buffer_);
    }
    buffer_.clear();
    return error_ == 0;
  }
  bool Close() {
    Flush();
    if (error_ == 0) error_ = FlushOutputTarget(target_);
    if (::close(target_.handle) != 0 && error_ == 0) error_ = errno;
    if (error_ == 0) error_ = CommitOutputTarget(target_);
    return error_ == 0;
  }
  int Error() const { return error_; }

 private:
  TOutputTarget target_;
  std::string buffer_;
  int error_ = 0;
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

std::string CsvHeader() {
  std::string out = "line,status,messages,error,warning";
  for (const TInputField& field : kInputFields) out += "," + std::string(field.name);
  for (const TResultField& field : kResultFields) out += "," + std::string(field.name);
  return out + "\n";
}

const char* StatusName(int status) {
  switch (status) {
    case kExitSuccess:
      return "valid";
    case kExitMessageShown:
      return "message";
    case kExitFault:
      return "fault";
    default:
      return "unreadable";
  }
}

void AppendCsvRow(std::string& out, long long line, int status, TTerminalWindow& window,
                  const std::optional<std::string>& error) {
  out += std::to_string(line);
  out += ',';
  out += StatusName(status);
  out += ',';
  std::string messages;
  for (const std::string& message : window.Messages()) {
    if (!messages.empty()) messages += " | ";
    messages += message;
  }
  AppendCsvValue(out, messages);
  out += ',';
  if (error) AppendCsvValue(out, *error);
  out += window.Warning() ? ",true" : ",false";
  for (const TInputField& field : kInputFields) {
    out += ',';
    AppendCsvValue(out, window.ReadFieldText(field.name));
  }
  for (const TResultField& field : kResultFields) {
    out += ',';
    if (const std::optional<std::string>& text = window.ResultText(field.name)) AppendCsvValue(out, *text);
  }
  out += '\n';
}

void AppendUnreadableCsvRow(std::string& out, long long line, const std::string& error) {
  out += std::to_string(line) + ",unreadable,,";
  AppendCsvValue(out, error);
  out += ",false";
  out.append(kInputFields.size() + kResultFields.size(), ',');
  out += '\n';
}

// The window and the state that one design starts from.
struct TDesign {
  TTerminalWindow window;
  TDesignState state;
};

// One design through the Calculate; its status.
int CalculateDesign(TDesign& design, const TCommandLine& command, long long line, std::string& out) {
  std::optional<std::string> error;
  try {
    CalculateCommand(design.window, design.state, command.separator);
  } catch (const Exception& fault) {
    error = ErrorBoxText(fault.Message());
  }
  const int status = error ? kExitFault : design.window.Messages().empty() ? kExitSuccess : kExitMessageShown;
  if (command.json) {
    out += JsonLine({design.window, design.state, error}, line);
  } else {
    AppendCsvRow(out, line, status, design.window, error);
  }
  return status;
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

  TBatchOutput output;
  if (!output.Open()) {
    PrintFailure("cannot write standard output: " + OutputFailureReason(kStandardOutput, output.Error()));
    return kExitFileError;
  }
  if (!command.json) output.Buffer() = CsvHeader();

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
      if (command.json) {
        output.Buffer() += UnreadableJsonLine(lines.Number(), error);
      } else {
        AppendUnreadableCsvRow(output.Buffer(), lines.Number(), error);
      }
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
      worst = std::max(worst, CalculateDesign(design, command, lines.Number(), output.Buffer()));
    }
    if (output.Buffer().size() >= kBlock && !output.Flush()) break;
  }
  const bool read_failed = lines.Failed();
  const int read_error = errno;
  if (!output.Close()) {
    PrintFailure("cannot write standard output: " + OutputFailureReason(kStandardOutput, output.Error()));
    return kExitFileError;
  }
  if (read_failed) {
    PrintFailure("cannot read " + source_name + " after line " + std::to_string(lines.Number()) + ": " +
                 std::strerror(read_error));
    return kExitFileError;
  }
  return worst;
}

}  // namespace zelvanor
