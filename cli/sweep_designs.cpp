#include "cli/sweep_designs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string_view>

#include "cli/exit_codes.h"
#include "cli/swept_value.h"
#include "drawing/map_cells.h"
#include "drawing/plot_columns.h"
#include "engine/chamber_fields.h"
#include "engine/input_fields.h"
#include "engine/parse_input_number.h"

namespace zelvanor {

namespace {

const TResultField& ResultNamed(std::string_view name) {
  return *std::find_if(kResultFields.begin(), kResultFields.end(),
                       [&](const TResultField& f) { return f.name == name; });
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// L3, or Diffúzor t: a cone value's letter alone would not say which cone.
QString Symbol(const TResultField& field, const TPlotTexts& texts) {
  if (!field.cone) return Utf8(field.symbol);
  return texts.cones.at(static_cast<std::size_t>(field.cone - kCones.data())) + ' ' + Utf8(field.symbol);
}

QString CurveLabel(const TResultField& field, const TPlotTexts& texts) {
  return Symbol(field, texts) + " (" + Utf8(field.name) + ")";
}

QString AxisCaption(const std::string& name, const TPlotTexts& texts) {
  const auto axis =
      std::find_if(kInputAxes.begin(), kInputAxes.end(), [&](const TInputAxis& a) { return a.name == name; });
  return texts.input_axes.at(static_cast<std::size_t>(axis - kInputAxes.begin()));
}

double Value(const std::string& text, char32_t separator) {
  return static_cast<double>(ParseInputNumber(text, separator).value_or(std::numeric_limits<long double>::quiet_NaN()));
}

// The plot's frame before its points: against the one swept input the
// results named, or over a grid the one result named, a curve for each
// value of the outer input against the inner one.
TSweepPlotData StartPlot(const TCommandLine& command, const std::vector<const TResultField*>& fields,
                         const TDesign& given, const TPlotTexts& texts) {
  TSweepPlotData plot;
  plot.texts = texts;
  const bool grid = command.sweep.size() > 1;
  const TSweepAxis& along = command.sweep.back();
  plot.x_title = AxisCaption(along.name, texts);
  plot.y_title = fields.front()->unit == "fok" ? texts.angle_axis : texts.length_axis;
  QStringList symbols;
  if (grid) {
    const TSweepAxis& outer = command.sweep.front();
    for (long long i = 0; i < outer.count; ++i) {
      plot.curves.push_back({CurveLabel(*fields.front(), texts) + ", " + QString::fromStdString(outer.name) + "=" +
                                 QString::fromStdString(SweepText(outer, i, command.separator)),
                             {}});
    }
    plot.title = texts.grid_plot_title.arg(Symbol(*fields.front(), texts), QString::fromStdString(along.name),
                                           QString::fromStdString(outer.name));
  } else {
    for (const TResultField* field : fields) {
      symbols << Symbol(*field, texts);
      plot.curves.push_back({CurveLabel(*field, texts), {}});
    }
    plot.title = texts.plot_title.arg(symbols.join(", "), QString::fromStdString(along.name));
  }
  plot.separator = QChar(static_cast<char16_t>(command.separator <= 0xFFFF ? command.separator : U'.'));
  for (const std::string& input : FixedInputs(command, given)) plot.fixed_inputs << QString::fromStdString(input);
  if (const std::optional<std::string> text = GivenValueText(command, given, along.name)) {
    plot.current = Value(*text, command.separator);
    plot.current_label =
        texts.given_design.arg(QString::fromStdString(along.name) + "=" + QString::fromStdString(*text));
    if (!std::isfinite(*plot.current)) plot.current.reset();
  }
  return plot;
}

TMapAxis MapAxis(const TCommandLine& command, const TSweepAxis& axis, const TDesign& given, const TPlotTexts& texts) {
  TMapAxis map_axis;
  map_axis.title = AxisCaption(axis.name, texts);
  map_axis.low = Value(SweepText(axis, 0, command.separator), command.separator);
  map_axis.high = Value(SweepText(axis, axis.count - 1, command.separator), command.separator);
  map_axis.count = axis.count;
  if (const std::optional<std::string> text = GivenValueText(command, given, axis.name)) {
    const double value = Value(*text, command.separator);
    if (std::isfinite(value)) map_axis.given = value;
  }
  return map_axis;
}

// The map's frame before its cells: the result over the inner input across
// and the outer one up.
TSweepMapData StartMap(const TCommandLine& command, const TResultField& field, const TDesign& given,
                       const TPlotTexts& texts) {
  TSweepMapData map;
  map.texts = texts;
  const TSweepAxis& outer = command.sweep.front();
  const TSweepAxis& inner = command.sweep.back();
  map.title = texts.map_title.arg(Symbol(field, texts), QString::fromStdString(inner.name),
                                  QString::fromStdString(outer.name));
  map.value_label =
      CurveLabel(field, texts) + (field.unit == "fok" ? QStringLiteral(", \u00B0") : QStringLiteral(", mm"));
  map.separator = QChar(static_cast<char16_t>(command.separator <= 0xFFFF ? command.separator : U'.'));
  for (const std::string& input : FixedInputs(command, given)) map.fixed_inputs << QString::fromStdString(input);
  map.x = MapAxis(command, inner, given, texts);
  map.y = MapAxis(command, outer, given, texts);
  const auto text = [&](const TSweepAxis& axis) {
    return QString::fromStdString(axis.name) + "=" +
           QString::fromStdString(GivenValueText(command, given, axis.name).value_or("?"));
  };
  map.given_label = texts.given_design.arg(text(inner) + ", " + text(outer));
  return map;
}

}  // namespace


std::vector<std::string> DefaultPlotValues() {
  std::vector<std::string> names;
  for (const TChamberField& field : kChamberFields) {
    if (field.symbol.starts_with('L')) names.emplace_back(field.field);
  }
  return names;
}

TDesign SweepStart(const TCommandLine& command) {
  TDesign fresh{TTerminalWindow(command.separator), TDesignState{}};
  for (const auto& [name, text] : command.assignments) fresh.window.SetInputText(name, text);
  if (command.exhaust) fresh.window.SetInputText("seb", WaveSpeedText(*command.exhaust, command.separator));
  return fresh;
}

std::vector<const TResultField*> PlottedFields(const TCommandLine& command) {
  std::vector<const TResultField*> fields;
  for (const std::string& name : command.drawing.plot_values) fields.push_back(&ResultNamed(name));
  return fields;
}

TPointKind KindOf(const TDesign& design, int status) {
  if (status != kExitSuccess) return TPointKind::NoResult;
  return design.window.Warning() ? TPointKind::NegativeBelly : TPointKind::Valid;
}

TSweepFigures SweepDesigns(const TCommandLine& command, const TSweepFrames* frames,
                           const std::function<int(TSweptDesign& point)>& calculate,
                           const std::function<bool()>& go_on, const TPlotTexts& texts) {
  const TDesign fresh = SweepStart(command);
  const TSweepAxis& outer = command.sweep.front();
  const TSweepAxis* inner = command.sweep.size() > 1 ? &command.sweep[1] : nullptr;
  const TSweepAxis& along = command.sweep.back();
  const std::vector<const TResultField*> fields = PlottedFields(command);
  TSweepFigures figures;
  std::optional<TSweepPlotData>& plot = figures.plot;
  if (command.drawing.plot && frames) {
    plot = StartPlot(command, fields, fresh, texts);
    StartPlotColumns(*plot, Value(SweepText(along, 0, command.separator), command.separator),
                     Value(SweepText(along, along.count - 1, command.separator), command.separator),
                     frames->plot_columns(*plot));
  }
  std::optional<TSweepMapData>& map = figures.map;
  if (command.drawing.map && frames && inner) {
    map = StartMap(command, *fields.front(), fresh, texts);
    const auto [width, height] = frames->map_pixels(*map);
    StartMapCells(*map, width, height);
  }

  bool more = true;
  std::vector<double> values(plot ? plot->curves.size() : 0, std::numeric_limits<double>::quiet_NaN());
  for (long long i = 0; i < outer.count && more; ++i) {
    const std::string outer_text = SweepText(outer, i, command.separator);
    for (long long j = 0; j < (inner ? inner->count : 1) && more; ++j) {
      TSweptDesign point{i, j, outer_text, inner ? SweepText(*inner, j, command.separator) : std::string(), fresh,
                         command.exhaust};
      SetSweptText(point.design, point.gas, outer.name, outer_text, command);
      if (inner) SetSweptText(point.design, point.gas, inner->name, point.inner_text, command);
      const int status = calculate(point);
      const TDesign& design = point.design;
      const TPointKind kind = KindOf(design, status);
      const auto value = [&](const TResultField& field) {
        return kind == TPointKind::NoResult ? std::numeric_limits<double>::quiet_NaN()
                                            : static_cast<double>(field.value(design.state.results));
      };
      if (map) AddMapPoint(*map, i, j, kind, value(*fields.front()));
      if (plot) {
        if (inner) {
          // Only the outer value's own curve has this design.
          values.assign(values.size(), std::numeric_limits<double>::quiet_NaN());
          values[static_cast<std::size_t>(i)] = value(*fields.front());
        } else {
          for (std::size_t f = 0; f < fields.size(); ++f) values[f] = value(*fields[f]);
        }
        AddPlotPoint(*plot, Value(inner ? point.inner_text : outer_text, command.separator), kind, values);
      }
      more = go_on();
    }
  }
  return figures;
}

}  // namespace zelvanor
