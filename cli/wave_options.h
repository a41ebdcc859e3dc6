#pragma once

// The options of the exhaust pulse's simulation, read from the command line:
// the outputs asked for, the engine and the solver's settings, each checked
// against its range with a message that names it.

#include <QCommandLineParser>
#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/option_table.h"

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

// A number of the engine or the solver: its option, its default and its
// range, in the unit the option takes.
struct TWaveSetting {
  std::string_view option;
  double fallback;
  double low;
  double high;
};

inline constexpr std::array<TWaveSetting, 13> kWaveSettings{{
    {kBore, 54, 20, 200},
    {kStroke, 54.5, 20, 200},
    {kRod, 110, 30, 600},
    {kPortWidth, 38, 5, 200},
    {kCompressionRatio, 12, 4, 25},
    {kDischarge, 0.75, 0.3, 1},
    {kReleasePressure, 5, 1.5, 30},
    {kReleaseTemperature, 925, 200, 2000},
    {kAmbientPressure, 1.01325, 0.5, 1.2},
    {kAmbientTemperature, 20, -40, 60},
    {kWallTemperature, 350, 0, 900},
    {kCellSize, 2, 0.5, 20},
    {kWaveCycles, 60, 1, 200},
}};

// The text given for a setting's option, or none for its default.
using TWaveSettingTexts = std::function<std::optional<QString>(std::string_view option)>;

struct TWaveSettingsCheck {
  QString problem;          // empty when the settings are good
  std::string_view option;  // the option the problem is about, if one
};

// Reads the settings from the texts given, as the window reads a number
// with `separator`, each checked against its range; `switched` tells
// whether --no-friction or --no-heat-transfer is given. The first problem
// found ends the reading.
TWaveSettingsCheck ReadWaveSettings(const TWaveSettingTexts& given,
                                    const std::function<bool(std::string_view)>& switched, char32_t separator,
                                    TWaveSettings& settings);

// The request, or none when no option of it is given; the problem, empty
// when there is none.
QString ReadWaveOptions(const QCommandLineParser& parser, int argc, char** argv, char32_t separator,
                        std::optional<TWaveRequest>& request);

// Whether the name ends in .svg, .pdf or .png.
bool IsPlotName(const std::string& name);

}  // namespace zelvanor
