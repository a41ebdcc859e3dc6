#include "cli/sweep.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "cli/design_lines.h"
#include "cli/exit_codes.h"
#include "engine/chamber_fields.h"
#include "engine/input_fields.h"
#include "engine/parse_input_number.h"
#include "engine/result_fields.h"

namespace zelvanor {

namespace {

// How a swept input is named on the plot's axis.
struct TInputAxis {
  std::string_view name;
  const char* caption;
};

constexpr std::array<TInputAxis, 10> kInputAxes{{
    {"ford", "Engine speed ford (1/min)"},
    {"szog", "Exhaust open angle szog (\u00B0)"},
    {"seb", "Wave velocity seb (m/s)"},
    {"d1", "Header diameter D1, d1 (mm)"},
    {"d3", "Belly factor d3 (D3 = D1 \u00D7 d3)"},
    {"d5", "Tailpipe factor d5 (D5 = D1 \u00D7 d5)"},
    {"l1", "Header length factor l1 (L1 = D1 \u00D7 l1)"},
    {"l5", "Tailpipe length factor l5 (L5 = D5 \u00D7 l5)"},
    {"dsz", "Diffuser half-cone dsz (\u00B0)"},
    {"ksz", "Konfuzor half-cone ksz (\u00B0)"},
}};

const TResultField& ResultNamed(std::string_view name) {
  return *std::find_if(kResultFields.begin(), kResultFields.end(),
                       [&](const TResultField& f) { return f.name == name; });
}

QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// L3, or Diffúzor t: a cone value's letter alone would not say which cone.
QString Symbol(const TResultField& field) {
  return field.cone ? Utf8(field.cone->caption) + ' ' + Utf8(field.symbol) : Utf8(field.symbol);
}

QString CurveLabel(const TResultField& field) { return Symbol(field) + " (" + Utf8(field.name) + ")"; }

// The plot's frame before its points.
TSweepPlotData StartPlot(const TCommandLine& command, const std::vector<const TResultField*>& fields) {
  TSweepPlotData plot;
  const std::string& name = command.sweep.front().name;
  const auto axis =
      std::find_if(kInputAxes.begin(), kInputAxes.end(), [&](const TInputAxis& a) { return a.name == name; });
  plot.x_title = QString::fromUtf8(axis->caption);
  plot.y_title = fields.front()->unit == "fok" ? QStringLiteral("Angle (\u00B0)") : QStringLiteral("Length (mm)");
  QStringList symbols;
  for (const TResultField* field : fields) {
    symbols << Symbol(*field);
    plot.curves.push_back({CurveLabel(*field), {}});
  }
  plot.title = "Expansion chamber: " + symbols.join(", ") + " against " + QString::fromStdString(name);
  plot.separator = QChar(static_cast<char16_t>(command.separator <= 0xFFFF ? command.separator : U'.'));
  return plot;
}

void AddPoint(TSweepPlotData& plot, const std::vector<const TResultField*>& fields, const TDesign& design, int status,
              const std::string& text, char32_t separator) {
  plot.x.push_back(static_cast<double>(ParseInputNumber(text, separator).value_or(0)));
  const bool valid = status == kExitSuccess;
  plot.kinds.push_back(!valid                    ? TPointKind::NoResult
                       : design.window.Warning() ? TPointKind::NegativeBelly
                                                 : TPointKind::Valid);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    plot.curves[i].values.push_back(valid ? static_cast<double>(fields[i]->value(design.state.results))
                                          : std::numeric_limits<double>::quiet_NaN());
  }
}

}  // namespace

std::vector<std::string> DefaultPlotValues() {
  std::vector<std::string> names;
  for (const TChamberField& field : kChamberFields) {
    if (field.symbol.starts_with('L')) names.emplace_back(field.field);
  }
  return names;
}

int RunSweep(const TCommandLine& command, TSweepPlotter plot_writer) {
  const TExhaustGas* exhaust = command.exhaust ? &*command.exhaust : nullptr;
  TDesign fresh{TTerminalWindow(command.separator), TDesignState{}};
  for (const auto& [name, text] : command.assignments) fresh.window.SetInputText(name, text);
  if (exhaust) fresh.window.SetInputText("seb", WaveSpeedText(*exhaust, command.separator));

  const bool plots = command.drawing.plot.has_value();
  std::vector<const TResultField*> fields;
  for (const std::string& name : command.drawing.plot_values) fields.push_back(&ResultNamed(name));
  std::optional<TSweepPlotData> plot;
  if (plots) plot = StartPlot(command, fields);

  TDesignLines output(command.json, command.separator, exhaust);
  if (!output.Open()) return kExitFileError;
  const TSweepAxis& outer = command.sweep.front();
  const TSweepAxis* inner = command.sweep.size() > 1 ? &command.sweep[1] : nullptr;
  int worst = kExitSuccess;
  long long line = 0;
  bool written = true;
  for (long long i = 0; i < outer.count && written; ++i) {
    const std::string outer_text = SweepText(outer, i, command.separator);
    for (long long j = 0; j < (inner ? inner->count : 1) && written; ++j) {
      TDesign design = fresh;
      design.window.SetInputText(outer.name, outer_text);
      if (inner) design.window.SetInputText(inner->name, SweepText(*inner, j, command.separator));
      const int status = output.Calculate(design, ++line);
      worst = std::max(worst, status);
      if (plot) AddPoint(*plot, fields, design, status, outer_text, command.separator);
      written = output.FlushWhenFull();
    }
  }
  if (!output.Close()) return kExitFileError;
  if (plot) worst = std::max(worst, plot_writer(command.drawing, *plot));
  return worst;
}

}  // namespace zelvanor
