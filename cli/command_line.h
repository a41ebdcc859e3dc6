#pragma once

// The command line of zelvanor-cli, parsed once from its arguments before
// the application exists, so that the run can get the application it needs.

#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cli/exhaust_temperature.h"
#include "cli/solve_request.h"
#include "cli/sweep_axis.h"
#include "cli/wave_options.h"
#include "cli/write_outputs.h"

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

// Declares the options to `parser`, which must live on for its help text,
// and reads argv through it; the file names keep the bytes given. The first
// problem found ends the parse.
TCommandLine ParseCommandLine(QCommandLineParser& parser, int argc, char** argv);

// The problem and where to find help, on standard error as GNU tools give
// them; the usage status.
int UsageError(const QString& problem);

}  // namespace zelvanor
