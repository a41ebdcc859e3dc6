#pragma once

// The words of the sweep's plot and map and of the waves' plots, apart from
// the code that gathers and draws them, so that a window can show them in
// its own language. Each text is a template whose %1, %2 … take the names
// and numbers in the order given; the default is the English of the files
// zelvanor-cli writes. The numbers keep the files' format.

#include <QString>

#include <array>
#include <string_view>

#include "engine/cone_fields.h"

namespace zelvanor {

// How a swept input is named on the plot's axis.
struct TInputAxis {
  std::string_view name;
  const char* caption;
};

inline constexpr std::array<TInputAxis, 11> kInputAxes{{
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
    {"egt", "Exhaust gas temperature egt (\u00B0C)"},
}};

struct TPlotTexts {
  // The swept inputs' axes, in the order of kInputAxes.
  std::array<QString, kInputAxes.size()> input_axes = [] {
    std::array<QString, kInputAxes.size()> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) captions[i] = QString::fromUtf8(kInputAxes[i].caption);
    return captions;
  }();
  // The cones that name a cone value ("Diffúzor t"), in the order of kCones.
  std::array<QString, kCones.size()> cones = [] {
    std::array<QString, kCones.size()> captions;
    for (std::size_t i = 0; i < captions.size(); ++i) {
      captions[i] = QString::fromUtf8(kCones[i].caption.data(), static_cast<qsizetype>(kCones[i].caption.size()));
    }
    return captions;
  }();

  // The sweep's plot and map: titles by the results and the swept inputs,
  // the result's axis, the design given, the inputs held fixed, the shaded
  // designs and a sweep without a result.
  QString plot_title = QStringLiteral("Expansion chamber: %1 against %2");
  QString grid_plot_title = QStringLiteral("Expansion chamber: %1 against %2 for each %3");
  QString map_title = QStringLiteral("Expansion chamber: %1 over %2 and %3");
  QString angle_axis = QStringLiteral("Angle (\u00B0)");
  QString length_axis = QStringLiteral("Length (mm)");
  QString given_design = QStringLiteral("Given design: %1");
  QString fixed_inputs = QStringLiteral("Fixed inputs: %1");
  QString no_result = QStringLiteral("No valid result (message or fault)");
  QString negative_belly = QStringLiteral("Negative belly length (L3 < 0)");
  QString nothing_to_plot = QStringLiteral("No design of this sweep has valid results: nothing to plot");
  QString nothing_to_map = QStringLiteral("No design of this sweep has valid results: nothing to map");

  // The exhaust pulse of a wave run: speed and Lr, axes, curves, marks.
  QString pulse_title = QStringLiteral("Exhaust pulse at %1/min, Lr = %2 mm");
  QString crank_axis = QStringLiteral("Crank angle after top centre (degrees)");
  QString pressure_axis = QStringLiteral("Pressure (kPa, absolute)");
  QString at_port = QStringLiteral("at the port");
  QString in_belly = QStringLiteral("in the middle of the belly");
  QString port_opens = QStringLiteral("port opens");
  QString port_closes = QStringLiteral("port closes");
  QString formula_return = QStringLiteral("return after 2 Lr / seb");
  QString simulated_return = QStringLiteral("return after 2 Lr / simulated mean c");

  // The wave diagram: speed, axes.
  QString diagram_title = QStringLiteral("Pressure along the chamber at %1/min");
  QString position_axis = QStringLiteral("Position from the port (mm)");
};

}  // namespace zelvanor
