#include "cli/batch.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch_input.h"
#include "cli/csv_line.h"
#include "cli/design_lines.h"
#include "cli/escaped_text.h"
#include "cli/exit_codes.h"
#include "cli/swept_value.h"
#include "cli/write_outputs.h"
#include "engine/input_fields.h"
#include "engine/parse_input_number.h"

namespace zelvanor {

namespace {

// What a column sets: an input field, or the exhaust gas of an egt column
// (its temperature, gamma or R), from which seb is computed as --egt does.
enum class TColumnKind { Field, Temperature, Gamma, GasConstant };

struct TColumn {
  TColumnKind kind = TColumnKind::Field;
  std::size_t field = 0;  // the place in kInputFields of a Field
};

struct TGasColumn {
  std::string_view name;
  TColumnKind kind;
};

constexpr std::array<TGasColumn, 3> kGasColumns{{
    {"egt", TColumnKind::Temperature},
    {"gamma", TColumnKind::Gamma},
    {"gas_constant", TColumnKind::GasConstant},
}};

struct THeader {
  std::vector<TColumn> columns;
  bool Has(TColumnKind kind, std::size_t field = 0) const {
    return std::any_of(columns.begin(), columns.end(), [&](const TColumn& c) {
      return c.kind == kind && (kind != TColumnKind::Field || c.field == field);
    });
  }
};

std::size_t PlaceOf(std::string_view name) {
  return static_cast<std::size_t>(
      std::find_if(kInputFields.begin(), kInputFields.end(), [&](const TInputField& f) { return f.name == name; }) -
      kInputFields.begin());
}

std::optional<std::string> ReadHeader(std::string_view line, const TCommandLine& command, THeader& header) {
  // A spreadsheet may open its export with a byte order mark.
  if (line.starts_with("\xEF\xBB\xBF")) line.remove_prefix(3);
  if (line.find('\r') != std::string_view::npos) {
    return "a carriage return inside the line: lines end in LF or CR LF, not in CR alone";
  }
  std::vector<std::string> names;
  if (std::optional<std::string> problem = SplitCsvLine(line, names)) return problem;
  for (const std::string& name : names) {
    TColumn column;
    const auto gas =
        std::find_if(kGasColumns.begin(), kGasColumns.end(), [&](const TGasColumn& g) { return g.name == name; });
    if (gas != kGasColumns.end()) {
      column.kind = gas->kind;
    } else {
      column.field = PlaceOf(name);
      if (column.field == kInputFields.size()) {
        return "the column \"" + name + "\" is not an input field, egt, gamma or gas_constant";
      }
    }
    if (header.Has(column.kind, column.field)) return "the column " + name + " is named twice";
    header.columns.push_back(column);
  }
  const bool temperature = header.Has(TColumnKind::Temperature);
  if (!temperature && (header.Has(TColumnKind::Gamma) || header.Has(TColumnKind::GasConstant))) {
    return "the gamma and gas_constant columns go with an egt column";
  }
  if (temperature && header.Has(TColumnKind::Field, PlaceOf("seb"))) return "egt sets seb, so not with a seb column";
  if (!temperature && command.gas_given) return "--gamma and --gas-constant act on an egt column, and there is none";
  for (const auto& [name, text] : command.assignments) {
    if (temperature && name == "seb") return "egt sets seb, so not with seb=" + text;
  }
  return std::nullopt;
}

struct THandle {
  int handle = -1;
  bool own = false;
  ~THandle() {
    if (own) ::close(handle);
  }
};

// A row's gas values, read as the window reads a number; the problem, or
// nothing. An empty cell keeps the value in force.
std::optional<std::string> ReadGasValue(const std::string& text, std::string_view name, char32_t separator,
                                        long double& value) {
  if (text.empty()) return std::nullopt;
  const std::optional<long double> read = ParseInputNumber(text, separator);
  if (!read) return std::string(name) + " needs a number, not \"" + text + "\"";
  value = *read;
  return std::nullopt;
}

}  // namespace

int RunBatch(const TCommandLine& command) {
  const std::string& source = *command.batch;
  const std::string source_name = source == "-" ? "standard input" : EscapedText(source);
  const auto fail = [&](const std::string& text) { PrintFailure(source_name + ": " + EscapedText(text)); };
  THandle input;
  if (source == "-") {
    input.handle = STDIN_FILENO;
  } else {
    input.handle = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    input.own = true;
  }
  if (input.handle < 0) {
    PrintFailure("cannot read " + source_name + ": " + std::strerror(errno));
    return kExitFileError;
  }
  TBatchInput lines(input.handle);
  if (const std::optional<std::string> problem = lines.EncodingProblem()) {
    fail(*problem);
    return kExitFileError;
  }
  std::string_view header_line;
  switch (lines.Next(header_line)) {
    case TLineOutcome::Line:
      break;
    case TLineOutcome::TooLong:
      fail("line 1 is longer than " + std::to_string(kMostBatchLine / 1024) +
           " KiB, so there is no header line naming the input columns");
      return kExitFileError;
    case TLineOutcome::End:
      fail("no header line naming the input columns");
      return kExitFileError;
    case TLineOutcome::Failed:
      PrintFailure("cannot read " + source_name + ": " + std::strerror(lines.Error()));
      return kExitFileError;
  }
  THeader header;
  if (const std::optional<std::string> problem = ReadHeader(header_line, command, header)) {
    fail("line 1: " + *problem);
    return kExitFileError;
  }

  TDesignLines output(command.json, command.separator);
  if (!output.Open()) return kExitFileError;

  // The texts given on the command line hold in every row without their
  // column.
  TDesign fresh{TTerminalWindow(command.separator), TDesignState{}};
  for (const auto& [name, text] : command.assignments) fresh.window.SetInputText(name, text);
  if (command.exhaust) fresh.window.SetInputText("seb", WaveSpeedText(*command.exhaust, command.separator));
  TDesign carried = fresh;
  std::optional<TExhaustGas> carried_gas = command.exhaust;
  int worst = kExitSuccess;
  std::vector<std::string> values;
  bool reading = true;
  while (reading) {
    std::string_view line;
    std::optional<std::string> problem;
    switch (lines.Next(line)) {
      case TLineOutcome::Line:
        break;
      case TLineOutcome::TooLong:
        problem = "longer than " + std::to_string(kMostBatchLine / 1024) + " KiB";
        // A read error while passing it ends the batch as below.
        reading = lines.SkipLine();
        break;
      case TLineOutcome::End:
      case TLineOutcome::Failed:
        reading = false;
        continue;
    }
    // A blank line holds no design.
    if (!problem && line.empty()) continue;
    if (!problem) problem = SplitCsvLine(line, values);
    if (!problem && values.size() != header.columns.size()) {
      problem = std::to_string(values.size()) + " values, but the header names " +
                std::to_string(header.columns.size()) + " columns";
    }
    // With --carry the person at the window closed the last messages and
    // typed this line's texts over the last ones; otherwise a fresh start.
    std::optional<TDesign> restarted;
    TDesign& design = command.carry ? carried : restarted.emplace(fresh);
    std::optional<TExhaustGas> restarted_gas = command.exhaust;
    std::optional<TExhaustGas>& gas = command.carry ? carried_gas : restarted_gas;
    std::optional<TExhaustGas> row_gas;
    if (!problem && header.Has(TColumnKind::Temperature)) {
      // An empty egt cell keeps the temperature in force, if any.
      TExhaustGas read = gas.value_or(GasAt(command, std::numeric_limits<long double>::quiet_NaN()));
      for (std::size_t i = 0; i < values.size() && !problem; ++i) {
        const TColumnKind kind = header.columns[i].kind;
        long double* target = kind == TColumnKind::Temperature   ? &read.celsius
                              : kind == TColumnKind::Gamma       ? &read.gamma
                              : kind == TColumnKind::GasConstant ? &read.gas_constant
                                                                 : nullptr;
        if (!target) continue;
        const std::string_view name = std::find_if(kGasColumns.begin(), kGasColumns.end(), [&](const TGasColumn& g) {
                                        return g.kind == kind;
                                      })->name;
        problem = ReadGasValue(values[i], name, command.separator, *target);
      }
      if (!problem && !std::isnan(read.celsius)) {
        if (const std::string gas_problem = ExhaustGasProblem(read); !gas_problem.empty()) problem = gas_problem;
        row_gas = read;
      }
    }
    if (problem) {
      const std::string error = "line " + std::to_string(lines.Number()) + ": " + EscapedText(*problem);
      fail(error);
      output.Unreadable(lines.Number(), error);
      worst = std::max(worst, kExitFileError);
    } else {
      design.window.ClearMessages();
      for (std::size_t i = 0; i < values.size(); ++i) {
        const TColumn& column = header.columns[i];
        if (column.kind != TColumnKind::Field) continue;
        // With --carry an empty cell keeps the text typed last.
        if (command.carry && values[i].empty()) continue;
        design.window.SetInputText(kInputFields[column.field].name, std::move(values[i]));
      }
      if (row_gas) {
        gas = row_gas;
        design.window.SetInputText("seb", WaveSpeedText(*gas, command.separator));
      }
      worst = std::max(worst, output.Calculate(design, lines.Number(), gas ? &*gas : nullptr));
    }
    if (!output.FlushWhenFull()) break;
  }
  const int read_error = lines.Error();
  if (!output.Close()) return kExitFileError;
  if (read_error != 0) {
    PrintFailure("cannot read " + source_name + " after line " + std::to_string(lines.Number()) + ": " +
                 std::strerror(read_error));
    return kExitFileError;
  }
  return worst;
}

}  // namespace zelvanor
