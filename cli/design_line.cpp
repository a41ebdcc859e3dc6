#include "cli/design_line.h"

#include <charconv>

#include "cli/calculate_output.h"
#include "cli/csv_line.h"
#include "cli/exit_codes.h"
#include "engine/calculate_command.h"
#include "engine/error_box_text.h"
#include "engine/errors.h"
#include "engine/input_fields.h"
#include "engine/result_fields.h"

namespace zelvanor {

namespace {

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

void AppendCsvRow(std::string& out, long long line, int status, const TTerminalWindow& window,
                  const std::optional<std::string>& error) {
  char number[24];
  out.append(number, std::to_chars(number, number + sizeof number, line).ptr);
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
  // The 35 texts in one piece: room for the most each can take, written,
  // and the rest cut off.
  std::size_t room = 1;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) room += 1 + CsvValueRoom(window.InputTextAt(i));
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    room += 1 + (window.ResultTextAt(i) ? CsvValueRoom(*window.ResultTextAt(i)) : 0);
  }
  const std::size_t start = out.size();
  out.resize(start + room);
  char* end = out.data() + start;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    *end++ = ',';
    end = WriteCsvValue(end, window.InputTextAt(i));
  }
  for (std::size_t i = 0; i < kResultFields.size(); ++i) {
    *end++ = ',';
    if (const std::optional<std::string>& text = window.ResultTextAt(i)) end = WriteCsvValue(end, *text);
  }
  *end++ = '\n';
  out.resize(static_cast<std::size_t>(end - out.data()));
}

}  // namespace

std::string DesignLinesHeader() {
  std::string out = "line,status,messages,error,warning";
  for (const TInputField& field : kInputFields) out += "," + std::string(field.name);
  for (const TResultField& field : kResultFields) out += "," + std::string(field.name);
  return out + "\n";
}

int AppendDesignLine(std::string& out, TDesign& design, long long line, bool json, char32_t separator,
                     const TExhaustGas* exhaust) {
  std::optional<std::string> error;
  try {
    CalculateCommand(design.window, design.state, separator);
  } catch (const Exception& fault) {
    error = ErrorBoxText(fault.Message());
  }
  const int status = error ? kExitFault : design.window.Messages().empty() ? kExitSuccess : kExitMessageShown;
  if (json) {
    AppendJsonLine(out, {design.window, design.state, error, exhaust}, line);
  } else {
    AppendCsvRow(out, line, status, design.window, error);
  }
  return status;
}

}  // namespace zelvanor
