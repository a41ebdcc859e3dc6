#pragma once

// The options of the exhaust pulse's simulation, read from the command line:
// the outputs asked for, the engine and the solver's settings, each checked
// against its range with a message that names it.

#include <QCommandLineParser>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "waves/chamber_run.h"

namespace zelvanor {

struct TSpeedRange {
  double from = 0;
  double to = 0;
  double step = 0;
};

struct TWaveRequest {
  // The bytes of each file's name, "-" for standard output.
  std::optional<std::string> trace;  // --waves
  std::optional<TSpeedRange> speeds;  // --waves-rpm
  std::optional<std::string> speeds_file;
  std::optional<std::string> diagram;  // --wave-diagram
  std::optional<std::string> case_name;  // --waves-case
  std::optional<std::string> case_file;
  TWaveSettings settings;
  // The arguments after --waves-rpm's and --waves-case's values that name
  // their files, as the parser decoded them: they are no NAME=TEXT.
  std::vector<QString> file_arguments;
  // Whether a file is a plot, which the drawing program writes.
  bool Draws() const;
};

// The request, or none when no option of it is given; the problem, empty
// when there is none.
QString ReadWaveOptions(const QCommandLineParser& parser, int argc, char** argv, char32_t separator,
                        std::optional<TWaveRequest>& request);

// Whether the name ends in .svg, .pdf or .png.
bool IsPlotName(const std::string& name);

}  // namespace zelvanor
