#include "cli/wave_options.h"

#include <QStringList>

#include <cmath>
#include <cstring>

#include "cli/option_table.h"
#include "engine/parse_input_number.h"
#include "qt_text/to_qstring.h"
#include "waves/speed_sweep.h"
#include "waves/verification_cases.h"

namespace zelvanor {

namespace {

constexpr double kKelvin = 273.15;
constexpr double kPascalsPerBar = 1e5;
constexpr double kLowestSpeed = 100;  // 1/min, as ford's range
constexpr double kHighestSpeed = 30000;

struct TProblem {
  QString text;
};

QString Named(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

bool IsSet(const QCommandLineParser& parser, std::string_view name) { return parser.isSet(Named(name)); }

// A number of an option, read as the window reads a text, within its range.
double RangedNumber(const QCommandLineParser& parser, std::string_view name, double fallback, double low, double high,
                    char32_t separator) {
  if (!IsSet(parser, name)) return fallback;
  const QString text = parser.value(Named(name));
  const std::optional<long double> value = ParseInputNumber(text.toStdString(), separator);
  if (!value) throw TProblem{QStringLiteral("--%1 needs a number: %2").arg(Named(name), text)};
  const auto number = static_cast<double>(*value);
  if (!(number >= low && number <= high)) {
    throw TProblem{QStringLiteral("--%1 must lie from %2 to %3, not %4").arg(Named(name)).arg(low).arg(high).arg(text)};
  }
  return number;
}

// The argument after the option's value: the option's file.
std::string FileAfter(int argc, char** argv, std::string_view name) {
  const std::string joined = "--" + std::string(name);
  std::optional<int> file_at;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (argv[i] == joined) {
      file_at = i + 2;
      ++i;
    } else if (std::strncmp(argv[i], (joined + "=").c_str(), joined.size() + 1) == 0) {
      file_at = i + 1;
    }
  }
  if (!file_at || *file_at >= argc || (argv[*file_at][0] == '-' && argv[*file_at][1] != '\0')) {
    throw TProblem{QStringLiteral("--%1 needs a file name after its value").arg(Named(name))};
  }
  return argv[*file_at];
}

std::string FileOf(const QCommandLineParser& parser, int argc, char** argv, std::string_view name,
                   const std::vector<std::string_view>& with_values) {
  (void)parser;
  // The bytes given, as the parser found them.
  const std::string joined = "--" + std::string(name);
  std::optional<std::string> value;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (argv[i] == joined && i + 1 < argc) {
      value = argv[++i];
    } else if (std::strncmp(argv[i], (joined + "=").c_str(), joined.size() + 1) == 0) {
      value = argv[i] + joined.size() + 1;
    } else {
      for (const std::string_view other : with_values) {
        if (argv[i] == "--" + std::string(other)) {
          ++i;
          break;
        }
      }
    }
  }
  if (!value || value->empty()) throw TProblem{QStringLiteral("--%1 needs a file name").arg(Named(name))};
  return *value;
}

std::vector<std::string_view> OptionsWithValues() {
  std::vector<std::string_view> names;
  for (const TOption& option : OptionTable()) {
    if (option.TakesValue()) names.push_back(option.name);
  }
  return names;
}

TSpeedRange ReadSpeeds(const QString& text, char32_t separator) {
  const QStringList parts = text.split(':');
  const QString usage = QStringLiteral("--waves-rpm needs FROM:TO:STEP in 1/min, not %1").arg(text);
  if (parts.size() != 3) throw TProblem{usage};
  double numbers[3];
  for (int i = 0; i < 3; ++i) {
    const std::optional<long double> value = ParseInputNumber(parts[i].toStdString(), separator);
    if (!value) throw TProblem{usage};
    numbers[i] = static_cast<double>(*value);
  }
  const TSpeedRange range{numbers[0], numbers[1], numbers[2]};
  if (!(range.from >= kLowestSpeed && range.to <= kHighestSpeed)) {
    throw TProblem{QStringLiteral("--waves-rpm speeds must lie from %1 to %2/min, not %3")
                       .arg(kLowestSpeed)
                       .arg(kHighestSpeed)
                       .arg(text)};
  }
  if (!(range.step > 0)) throw TProblem{"--waves-rpm needs a STEP above 0"};
  if (!(range.from <= range.to)) throw TProblem{"--waves-rpm needs FROM not above TO"};
  if ((range.to - range.from) / range.step + 1 > kMostSweepSpeeds) {
    throw TProblem{QStringLiteral("--waves-rpm makes more than %1 speeds").arg(kMostSweepSpeeds)};
  }
  return range;
}

void ReadSettings(const QCommandLineParser& parser, char32_t separator, TWaveSettings& s) {
  TEngine& e = s.engine;
  e.bore = RangedNumber(parser, kBore, 54, 20, 200, separator) / 1000;
  e.stroke = RangedNumber(parser, kStroke, 54.5, 20, 200, separator) / 1000;
  e.rod = RangedNumber(parser, kRod, 110, 30, 600, separator) / 1000;
  if (!(e.rod > e.stroke / 2)) throw TProblem{"--rod must be longer than half the --stroke"};
  e.port_width = RangedNumber(parser, kPortWidth, 38, 5, 200, separator) / 1000;
  if (e.port_width > e.bore) throw TProblem{"--port-width must not be wider than the --bore"};
  e.compression_ratio = RangedNumber(parser, kCompressionRatio, 12, 4, 25, separator);
  e.discharge = RangedNumber(parser, kDischarge, 0.75, 0.3, 1, separator);
  s.release_pressure = RangedNumber(parser, kReleasePressure, 5, 1.5, 30, separator) * kPascalsPerBar;
  s.release_temperature = RangedNumber(parser, kReleaseTemperature, 925, 200, 2000, separator) + kKelvin;
  s.ambient.pressure = RangedNumber(parser, kAmbientPressure, 1.01325, 0.5, 1.2, separator) * kPascalsPerBar;
  s.ambient.temperature = RangedNumber(parser, kAmbientTemperature, 20, -40, 60, separator) + kKelvin;
  if (!(s.release_pressure > s.ambient.pressure)) {
    throw TProblem{"--release-pressure must lie above the --ambient-pressure"};
  }
  s.wall.wall_temperature = RangedNumber(parser, kWallTemperature, 350, 0, 900, separator) + kKelvin;
  s.wall.friction = !IsSet(parser, kNoFriction);
  s.wall.heat = !IsSet(parser, kNoHeatTransfer);
  s.cell_length = RangedNumber(parser, kCellSize, 2, 0.5, 20, separator) / 1000;
  const double cycles = RangedNumber(parser, kWaveCycles, 60, 1, 200, separator);
  if (cycles != std::floor(cycles)) throw TProblem{"--wave-cycles needs a whole number"};
  s.most_cycles = static_cast<int>(cycles);
}

}  // namespace

bool IsPlotName(const std::string& name) {
  const QString lower = QString::fromLocal8Bit(name).toLower();
  return lower.endsWith(".svg") || lower.endsWith(".pdf") || lower.endsWith(".png");
}

bool TWaveRequest::Draws() const {
  return (trace && IsPlotName(*trace)) || (speeds_file && IsPlotName(*speeds_file)) || diagram.has_value();
}

QString ReadWaveOptions(const QCommandLineParser& parser, int argc, char** argv, char32_t separator,
                        std::optional<TWaveRequest>& request) {
  if (!IsSet(parser, kWaves) && !IsSet(parser, kWavesRpm) && !IsSet(parser, kWaveDiagram) &&
      !IsSet(parser, kWavesCase)) {
    return {};
  }
  try {
    static const std::vector<std::string_view> with_values = OptionsWithValues();
    TWaveRequest wave;
    if (IsSet(parser, kWavesCase)) {
      const std::string name = parser.value(Named(kWavesCase)).toStdString();
      bool known = false;
      for (const std::string_view c : kVerificationCases) known = known || c == name;
      if (!known) {
        throw TProblem{"--waves-case needs one of " + ToQString(Alternatives(OptionChoices(TValueKind::WaveCase))) +
                       ", not " + parser.value(Named(kWavesCase))};
      }
      wave.case_name = name;
      wave.case_file = FileAfter(argc, argv, kWavesCase);
      wave.file_arguments.push_back(QString::fromLocal8Bit(*wave.case_file));
    }
    if (IsSet(parser, kWaves)) {
      wave.trace = FileOf(parser, argc, argv, kWaves, with_values);
      const QString lower = QString::fromLocal8Bit(*wave.trace).toLower();
      if (!lower.endsWith(".csv") && !IsPlotName(*wave.trace) && *wave.trace != "-") {
        throw TProblem{"--waves needs a file name ending in .csv, .svg, .pdf or .png, not " + parser.value(Named(kWaves))};
      }
    }
    if (IsSet(parser, kWavesRpm)) {
      wave.speeds = ReadSpeeds(parser.value(Named(kWavesRpm)), separator);
      wave.speeds_file = FileAfter(argc, argv, kWavesRpm);
      wave.file_arguments.push_back(QString::fromLocal8Bit(*wave.speeds_file));
      const QString lower = QString::fromLocal8Bit(*wave.speeds_file).toLower();
      if (!lower.endsWith(".csv") && !IsPlotName(*wave.speeds_file) && *wave.speeds_file != "-") {
        throw TProblem{"--waves-rpm needs a file name ending in .csv, .svg, .pdf or .png after FROM:TO:STEP"};
      }
    }
    if (IsSet(parser, kWaveDiagram)) {
      wave.diagram = FileOf(parser, argc, argv, kWaveDiagram, with_values);
      if (!QString::fromLocal8Bit(*wave.diagram).toLower().endsWith(".png")) {
        throw TProblem{"--wave-diagram needs a file name ending in .png, not " + parser.value(Named(kWaveDiagram))};
      }
    }
    ReadSettings(parser, separator, wave.settings);
    if (wave.trace && wave.speeds_file && *wave.trace == *wave.speeds_file) {
      throw TProblem{"--waves and --waves-rpm name the same file"};
    }
    request = wave;
  } catch (const TProblem& problem) {
    return problem.text;
  }
  return {};
}

}  // namespace zelvanor
