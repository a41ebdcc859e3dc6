#include "cli/design_option.h"

#include <charconv>

#include "cli/command_line.h"
#include "cli/exit_codes.h"
#include "cli/workshop_arguments.h"
#include "design_file/design_file.h"
#include "design_file/design_problem_text.h"

namespace zelvanor {

namespace {

// The value as the options are written, with a decimal point and without
// an exponent, so that the option's own reader can judge it.
std::string OptionText(double value) {
  char text[400];
  const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return end.ec == std::errc() ? std::string(text, end.ptr) : std::string("?");
}

std::string SizeText(const TFlatSize& size) { return OptionText(size.width) + "x" + OptionText(size.height); }

// The first of the file's options that the command line would refuse, as
// its reader says it; empty when all are taken. The values themselves stay
// the file's, bit for bit.
std::string OptionProblem(const TDesignFile& design) {
  const TWorkshopOptions& options = design.options;
  double number = 0;
  std::string problem = ReadThickness(OptionText(options.thickness), U'.', number);
  if (problem.empty()) problem = ReadSeamWidth(OptionText(options.seam), U'.', number);
  if (problem.empty()) problem = ReadRollingLines(OptionText(options.rolling_lines), U'.', number);
  TFlatSize size;
  if (problem.empty() && options.max_part)
    problem = ReadFlatSize("--max-part", SizeText(*options.max_part), U'.', size);
  if (problem.empty() && options.stock) problem = ReadFlatSize("--stock", SizeText(*options.stock), U'.', size);
  if (problem.empty()) problem = ReadGap(OptionText(options.gap), U'.', number);
  if (problem.empty()) problem = ReadNestSeconds(OptionText(design.nest_seconds), U'.', number);
  std::string name;
  if (problem.empty()) problem = ReadDesignName(options.name, name);
  for (std::size_t i = 0; problem.empty() && i < options.route.size(); ++i) {
    const TBend& given = options.route[i];
    TBend bend;
    const std::string text = OptionText(given.position) + ":" + OptionText(given.angle) + ":" + OptionText(given.roll);
    if (const std::optional<std::string> refused = ReadBend(text, U'.', bend)) {
      problem = "bend " + std::to_string(i + 1) + ": " + *refused;
    }
  }
  return problem;
}

}  // namespace

std::optional<int> ReadDesignOption(TCommandLine& command) {
  if (!command.design) return std::nullopt;
  const std::string& name = *command.design;
  const TDesignRead read = ReadDesignFile(name == "-" ? "/dev/stdin" : name);
  std::string problem = DesignProblemText(read);
  if (read.Ok()) problem = OptionProblem(read.design);
  if (!problem.empty()) {
    PrintFailure("the design " + (name == "-" ? std::string("on standard input") : name) +
                 " was not opened: " + problem);
    return kExitFileError;
  }
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    command.assignments.emplace_back(std::string(kInputFields[i].name), read.design.inputs[i]);
  }
  TWorkshopOptions& options = command.drawing.workshop;
  options = read.design.options;
  command.drawing.nest_seconds = read.design.nest_seconds;
  command.drawing.paper = read.design.paper;
  if (command.drawing.step && !(options.thickness > 0)) {
    return UsageError(QString::fromStdString("--step needs a sheet of more than 0 mm: the design " + name +
                                             " has " + OptionText(options.thickness) + " mm"));
  }
  return std::nullopt;
}

}  // namespace zelvanor
