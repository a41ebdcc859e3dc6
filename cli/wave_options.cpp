#include "cli/wave_options.h"

#include <QStringList>

#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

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
  TProblem(QString why, std::string_view about = {}) : text(std::move(why)), option(about) {}
  QString text;
  std::string_view option;  // the setting it is about, if one
};

QString Named(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

bool IsSet(const QCommandLineParser& parser, std::string_view name) { return parser.isSet(Named(name)); }

const TWaveSetting& SettingOf(std::string_view option) {
  for (const TWaveSetting& setting : kWaveSettings) {
    if (setting.option == option) return setting;
  }
  throw TProblem{QStringLiteral("no setting --%1").arg(Named(option))};
}

// A number of a setting, read as the window reads a text, within its range.
double RangedNumber(const TWaveSettingTexts& given, std::string_view name, char32_t separator) {
  const TWaveSetting& setting = SettingOf(name);
  const std::optional<QString> text = given(name);
  if (!text) return setting.fallback;
  const std::optional<long double> value = ParseInputNumber(text->toStdString(), separator);
  if (!value) throw TProblem{QStringLiteral("--%1 needs a number: %2").arg(Named(name), *text), name};
  const auto number = static_cast<double>(*value);
  if (!(number >= setting.low && number <= setting.high)) {
    throw TProblem{QStringLiteral("--%1 must lie from %2 to %3, not %4")
                       .arg(Named(name))
                       .arg(setting.low)
                       .arg(setting.high)
                       .arg(*text),
                   name};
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

void ReadSettings(const TWaveSettingTexts& given, const std::function<bool(std::string_view)>& switched,
                  char32_t separator, TWaveSettings& s) {
  const auto number = [&](std::string_view name) { return RangedNumber(given, name, separator); };
  TEngine& e = s.engine;
  e.bore = number(kBore) / 1000;
  e.stroke = number(kStroke) / 1000;
  e.rod = number(kRod) / 1000;
  if (!(e.rod > e.stroke / 2)) throw TProblem{"--rod must be longer than half the --stroke", kRod};
  e.port_width = number(kPortWidth) / 1000;
  if (e.port_width > e.bore) throw TProblem{"--port-width must not be wider than the --bore", kPortWidth};
  e.compression_ratio = number(kCompressionRatio);
  e.discharge = number(kDischarge);
  s.release_pressure = number(kReleasePressure) * kPascalsPerBar;
  s.release_temperature = number(kReleaseTemperature) + kKelvin;
  s.ambient.pressure = number(kAmbientPressure) * kPascalsPerBar;
  s.ambient.temperature = number(kAmbientTemperature) + kKelvin;
  if (!(s.release_pressure > s.ambient.pressure)) {
    throw TProblem{"--release-pressure must lie above the --ambient-pressure", kReleasePressure};
  }
  s.wall.wall_temperature = number(kWallTemperature) + kKelvin;
  s.wall.friction = !switched(kNoFriction);
  s.wall.heat = !switched(kNoHeatTransfer);
  s.cell_length = number(kCellSize) / 1000;
  const double cycles = number(kWaveCycles);
  if (cycles != std::floor(cycles)) throw TProblem{"--wave-cycles needs a whole number", kWaveCycles};
  s.most_cycles = static_cast<int>(cycles);
}

}  // namespace

TWaveSettingsCheck ReadWaveSettings(const TWaveSettingTexts& given,
                                    const std::function<bool(std::string_view)>& switched, char32_t separator,
                                    TWaveSettings& settings) {
  try {
    ReadSettings(given, switched, separator, settings);
  } catch (const TProblem& problem) {
    return {problem.text, problem.option};
  }
  return {};
}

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
    ReadSettings([&](std::string_view name) -> std::optional<QString> {
                   if (!IsSet(parser, name)) return std::nullopt;
                   return parser.value(Named(name));
                 },
                 [&](std::string_view name) { return IsSet(parser, name); }, separator, wave.settings);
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
