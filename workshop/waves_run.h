#pragma once

// What the Waves tab asks of the simulation, as zelvanor-cli --waves and
// --wave-diagram ask it: the design's texts, the engine's and the solver's
// settings as typed, read and checked by the command line's own table
// (cli/wave_options.h); and the run itself, which takes seconds and so runs
// on a thread of its own from a copy of what it needs.

#include <QString>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/wave_options.h"
#include "cli/wave_simulation.h"
#include "drawing/wave_plot_data.h"
#include "engine/input_fields.h"
#include "waves/chamber_duct.h"
#include "waves/wave_note_texts.h"

namespace zelvanor {

struct TWavesAsk {
  std::array<QString, kInputFields.size()> inputs;
  char32_t separator = U'.';
  std::array<QString, kWaveSettings.size()> settings;  // as kWaveSettings lists them
  bool no_friction = false;
  bool no_heat_transfer = false;
};

// A simulation ready to run, or why it cannot.
struct TWavesStart {
  QString problem;
  std::string_view option;  // the setting the problem is about, if one
  TWaveDesign design;
  TWaveSettings settings;
  TChamberShape shape;
  TPlotTexts texts;      // the plots' words, in the window's language
  TWaveNoteTexts notes;  // the run's notes and summary, likewise
  char32_t separator = U'.';  // the summary's decimal point, as the fields have it
};

// On the window's thread, which gives the plots' and the notes' words.
TWavesStart StartWaves(const TWavesAsk& ask);

// What a run gives: the plots' data as the command line draws them, the
// lines it prints in the window's words, with the fields' decimal point,
// and the CSV that --waves writes; or the solver's refusal.
struct TWavesOutcome {
  QString problem;
  TWaveRun run;
  TFormulaWave formula;
  TWavePlotData trace;
  TWaveDiagramData diagram;
  std::vector<std::string> summary;
  std::string csv;
};

// Runs the simulation at ford with the diagram kept; safe on any thread.
TWavesOutcome RunWaves(const TWavesStart& start);

// A setting's default text, with the separator.
QString WaveSettingDefault(const TWaveSetting& setting, char32_t separator);

}  // namespace zelvanor
