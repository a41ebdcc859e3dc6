#include "workshop/explore_sweep.h"

#include <algorithm>

#include "cli/design_line.h"
#include "cli/exit_codes.h"
#include "cli/sweep_request.h"
#include "cli/swept_value.h"
#include "drawing/sweep_map.h"
#include "drawing/sweep_plot.h"
#include "engine/result_fields.h"
#include "qt_text/to_qstring.h"
#include "workshop/engine_message_text.h"

namespace zelvanor {

namespace {

// A plot or a map is as large as the command line draws it by default.
TPlotSize PlotSizeOf(const TCommandLine& command) { return {command.drawing.plot_width, command.drawing.plot_height}; }

bool Takes(const QString& name, const std::vector<QString>& taken) {
  return std::find(taken.begin(), taken.end(), name) != taken.end();
}

// The design's texts as NAME=TEXT, without those the command sweeps or
// solves for, which take none; egt sets seb.
void AssignInputs(const std::array<QString, kInputFields.size()>& inputs, const std::vector<QString>& taken,
                  TCommandLine& command) {
  for (std::size_t i = 0; i < kInputFields.size(); ++i) {
    const QString name = ToQString(std::string(kInputFields[i].name));
    if (Takes(name, taken) || (name == "seb" && Takes(QStringLiteral("egt"), taken))) continue;
    command.assignments.emplace_back(std::string(kInputFields[i].name), inputs[i].toStdString());
  }
}

}  // namespace

QStringList SweptNames() {
  QStringList names;
  for (const TInputField& field : kInputFields) names << ToQString(std::string(field.name));
  names << ToQString(std::string(kTemperatureVariable));
  return names;
}

QStringList ResultNames() {
  QStringList names;
  for (const TResultField& field : kResultFields) names << ToQString(std::string(field.name));
  return names;
}

TExploreSweep ExploreCommand(const TExploreAsk& ask) {
  TExploreSweep sweep;
  TCommandLine& command = sweep.command;
  command.separator = ask.separator;
  std::vector<QString> swept;
  for (const TExploreAxis& axis : ask.axes) swept.push_back(axis.name);
  AssignInputs(ask.inputs, swept, command);
  for (std::size_t i = 0; i < ask.axes.size(); ++i) {
    const TExploreAxis& axis = ask.axes[i];
    const QString text = axis.name + "=" + axis.from + ":" + axis.to + ":" + axis.step;
    sweep.problem = AddSweepAxis(text, false, command);
    if (!sweep.problem.isEmpty()) {
      sweep.axis = static_cast<int>(i);
      return sweep;
    }
  }
  for (const QString& value : ask.values) {
    sweep.problem = AddPlotValue(value, command);
    if (!sweep.problem.isEmpty()) return sweep;
  }
  const bool grid = ask.axes.size() > 1;
  command.drawing.plot = grid && ask.map ? std::nullopt : std::optional<QString>(QStringLiteral("plot"));
  command.drawing.map = grid && ask.map ? std::optional<QString>(QStringLiteral("map")) : std::nullopt;
  // None chosen is refused as an empty --plot-values is.
  if (ask.values.isEmpty()) {
    sweep.problem = AddPlotValue(QString(), command);
    return sweep;
  }
  sweep.problem = SweepFiguresProblem(command, command.drawing.plot.has_value(), command.drawing.map.has_value(), true);
  return sweep;
}

long long SweepDesignCount(const TCommandLine& command) {
  long long designs = 1;
  for (const TSweepAxis& axis : command.sweep) designs *= axis.count;
  return designs;
}

TExploreSweep RunExploreSweep(const TExploreAsk& ask, const QString& path, TExploreProgress* progress,
                              const TPlotTexts& texts) {
  TExploreSweep sweep = ExploreCommand(ask);
  if (!sweep.problem.isEmpty()) return sweep;
  const TCommandLine& command = sweep.command;
  const TPlotSize size = PlotSizeOf(command);
  const TSweepFrames frames{
      [&](const TSweepPlotData& plot) { return PlotColumnCount(plot, path, command.drawing.paper, size); },
      [&](const TSweepMapData& map) {
        const TPlotSize pixels = MapFramePixels(map, path, size);
        return std::pair<int, int>(pixels.width, pixels.height);
      }};
  const std::vector<const TResultField*> fields = PlottedFields(command);
  sweep.csv = DesignLinesHeader();
  long long line = 0;
  TSweepFigures figures = SweepDesigns(
      command, &frames,
      [&](TSweptDesign& point) {
        const int status = AppendDesignLine(sweep.csv, point.design, ++line, false, command.separator,
                                            point.gas ? &*point.gas : nullptr);
        TExploreRow row;
        row.status = status;
        row.cells = point.outer_text + kExploreCellEnd;
        if (command.sweep.size() > 1) row.cells += point.inner_text + kExploreCellEnd;
        const TTerminalWindow& window = point.design.window;
        for (const TResultField* field : fields) {
          row.cells += window.ResultText(field->name).value_or(std::string()) + kExploreCellEnd;
        }
        sweep.rows.push_back(std::move(row));
        return status;
      },
      [&] {
        if (!progress) return true;
        progress->done.store(line, std::memory_order_relaxed);
        return !progress->stop.load(std::memory_order_relaxed);
      },
      texts);
  if (progress && progress->stop.load()) {
    sweep.problem = QStringLiteral("stopped");
    return sweep;
  }
  sweep.plot = std::move(figures.plot);
  sweep.map = std::move(figures.map);
  return sweep;
}

QByteArray ExploreFigureBytes(const TExploreSweep& sweep, const QString& path) {
  const TPlotSize size = PlotSizeOf(sweep.command);
  if (sweep.map) return SweepMapBytes(*sweep.map, path, size);
  return SweepPlotBytes(*sweep.plot, path, sweep.command.drawing.paper, size);
}

TExploreSolve RunExploreSolve(const std::array<QString, kInputFields.size()>& inputs, char32_t separator,
                              const QString& input, const QString& result, const QString& target) {
  TExploreSolve solve;
  TCommandLine command;
  command.separator = separator;
  TSolveRequest request;
  solve.problem = ReadSolveRequest(input, result + "=" + target, separator, request);
  if (!solve.problem.isEmpty()) return solve;
  command.solve = request;
  AssignInputs(inputs, {input}, command);
  solve.answer = SolveRequested(command);
  if (!solve.answer.messages.empty()) {
    QStringList messages;
    for (const std::string& message : solve.answer.messages) messages << EngineMessageText(message);
    solve.problem = messages.join('\n');
  } else if (!solve.answer.problem.empty()) {
    solve.problem = ToQString(solve.answer.problem);
  }
  return solve;
}

}  // namespace zelvanor
