#pragma once

// What a command line of zelvanor-cli asks for, once read
// (cli/command_line.h reads it): plain data, so that what runs a sweep, a
// solve or the waves takes it without the parser.

#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/drawing_request.h"
#include "cli/exhaust_temperature.h"
#include "cli/solve_request.h"
#include "cli/sweep_axis.h"
#include "cli/wave_options.h"

namespace zelvanor {

struct TCommandLine {
  // Why the arguments make no run, for the usage message; empty when they do.
  QString problem;
  bool help = false;
  bool version = false;

  char32_t separator = U'.';
  bool json = false;
  std::optional<std::string> report;                             // "-" for standard output
  std::vector<std::pair<std::string, std::string>> assignments;  // NAME=TEXT
  TDrawingRequest drawing;
  std::optional<std::string> from_report;  // the bytes of the report's name
  // The bytes of the workshop's design file's name, "-" for standard input;
  // read into the inputs and the drawing's options by cli/design_option.h.
  std::optional<std::string> design;
  std::optional<TSolveRequest> solve;
  std::optional<std::string> batch;  // the bytes of the designs' file name, "-" for standard input
  bool carry = false;
  std::optional<TExhaustGas> exhaust;  // seb from the exhaust gas temperature of --egt
  // The gas values given (--gamma, --gas-constant), for --egt and for egt
  // swept, solved for or read from a batch column.
  TExhaustGas gas;
  bool gas_given = false;  // --gamma or --gas-constant, which need a temperature to act on
  std::vector<TSweepAxis> sweep;  // one input, or two for a grid, the first outer
  std::optional<TWaveRequest> waves;  // the exhaust pulse's simulation
};

}  // namespace zelvanor
