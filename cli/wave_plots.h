#pragma once

// The plots and lines that a simulation's results make: plain data for the
// drawing program, and the summary printed beside the files.

#include <string>
#include <vector>

#include "drawing/wave_plot_data.h"
#include "waves/chamber_duct.h"
#include "waves/chamber_run.h"
#include "waves/speed_sweep.h"
#include "waves/wave_note_texts.h"

namespace zelvanor {

// What the formula's design says: its resonance length, m, and seb, m/s.
struct TFormulaWave {
  double lr = 0;
  double seb = 0;
  double ford = 0;
};

// In the words of `texts` and `notes`, the files' English by default.
TWavePlotData TracePlot(const TWaveRun& run, const TFormulaWave& formula, const TPlotTexts& texts = {},
                        const TWaveNoteTexts& notes = {});
TWavePlotData SpeedPlot(const std::vector<TSpeedPoint>& points, const std::vector<double>& speeds,
                        const TFormulaWave& formula);
TWaveDiagramData DiagramOf(const TWaveRun& run, const TChamberShape& shape, const TFormulaWave& formula,
                           double ambient_pressure, const TPlotTexts& texts = {}, const TWaveNoteTexts& notes = {});

// The lines printed after a run at ford: the notes, the plugging pulse's
// arrival against port closing.
std::vector<std::string> RunSummary(const TWaveRun& run, const TFormulaWave& formula, const TWaveNoteTexts& texts = {});
// After a sweep: the speed whose port pressure at closing is highest.
std::vector<std::string> SweepSummary(const std::vector<TSpeedPoint>& points, const TFormulaWave& formula);

}  // namespace zelvanor
