#include "cli/sweep_request.h"

#include <algorithm>

#include "cli/exhaust_temperature.h"
#include "engine/result_fields.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

QString AddSweepAxis(const QString& text, bool egt_given, TCommandLine& command) {
  TSweepAxis axis;
  const QString problem = ReadSweepAxis(text, command.separator, axis);
  if (!problem.isEmpty()) return problem;
  const QString name = ToQString(axis.name);
  for (const TSweepAxis& other : command.sweep) {
    if (other.name == axis.name) return QString("%1 is swept twice").arg(name);
  }
  for (const auto& [given, value] : command.assignments) {
    if (given == axis.name) return QString("%1 is swept and takes no text: not with %1=%2").arg(name, ToQString(value));
  }
  if (axis.name == "seb" && egt_given) return "--egt sets seb, so seb is not swept";
  if (axis.name == "egt") {
    if (egt_given) return "egt is swept, so not with --egt";
    for (const auto& [given, value] : command.assignments) {
      if (given == "seb") return "egt sets seb, so not with seb=" + ToQString(value);
    }
    if (!(axis.from + kZeroCelsius > 0)) {
      return QString("--sweep %1: egt must be above absolute zero, -273.15 \u00B0C").arg(text);
    }
  }
  for (const TSweepAxis& other : command.sweep) {
    if ((other.name == "egt" && axis.name == "seb") || (other.name == "seb" && axis.name == "egt")) {
      return "egt sets seb, so seb and egt are not both swept";
    }
  }
  long long designs = axis.count;
  for (const TSweepAxis& other : command.sweep) designs *= other.count;
  if (designs > kMostSweepPoints) return QString("the sweep makes more than %1 designs").arg(kMostSweepPoints);
  command.sweep.push_back(axis);
  return {};
}

QString AddPlotValue(const QString& value, TCommandLine& command) {
  const std::string name = value.trimmed().toStdString();
  const auto named = [&](const std::string& n) {
    return std::find_if(kResultFields.begin(), kResultFields.end(), [&](const TResultField& f) { return f.name == n; });
  };
  const auto field = named(name);
  if (field == kResultFields.end()) {
    return QString("--plot-values needs result fields such as el2, er or ebetad, not %1").arg(value);
  }
  std::vector<std::string>& values = command.drawing.plot_values;
  if (std::find(values.begin(), values.end(), name) != values.end()) {
    return QString("--plot-values names %1 twice").arg(value);
  }
  if (!values.empty() && named(values.front())->unit != field->unit) {
    return "--plot-values mixes lengths in mm with angles in degrees: plot them apart";
  }
  values.push_back(name);
  return {};
}

QString FigureFileProblem(bool map, const QString& name, const QString& given) {
  const QString lower = name.toLower();
  const bool vector_or_image = lower.endsWith(".svg") || lower.endsWith(".png");
  if (map && !vector_or_image) return "--map needs a file name ending in .png or .svg, not " + given;
  if (!map && !vector_or_image && !lower.endsWith(".pdf")) {
    return "--plot needs a file name ending in .svg, .pdf or .png, not " + given;
  }
  return {};
}

QString SweepFiguresProblem(const TCommandLine& command, bool plot, bool map, bool values_given) {
  if (map && command.sweep.size() < 2) return "--map draws one result over a grid: give --sweep twice";
  if (map && command.drawing.plot_values.size() != 1) return "--map draws one result: give --plot-values with one";
  if (plot && command.sweep.size() > 1) {
    // A grid is drawn as a curve of one result for each outer value.
    if (!values_given || command.drawing.plot_values.size() != 1) {
      return "--plot of a grid draws one result for each value of the outer input: give --plot-values "
             "with one result, or --map";
    }
    if (command.sweep.front().count > kMostGridCurves) {
      return QString("--plot of a grid draws a curve for each value of %1, at most %2, not %3")
          .arg(ToQString(command.sweep.front().name))
          .arg(kMostGridCurves)
          .arg(command.sweep.front().count);
    }
  }
  return {};
}

}  // namespace zelvanor
