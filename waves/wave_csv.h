#pragma once

// The simulated waves as CSV: a header line, then one line per sample or
// per speed. What the model leaves out, and whether the run settled, are
// said in the notes that every output carries (WaveNotes).

#include <string>
#include <vector>

#include "waves/chamber_run.h"
#include "waves/speed_sweep.h"
#include "waves/wave_note_texts.h"

namespace zelvanor {

// The lines that go with one run: the model's limits, whether it settled,
// the simulated mean sound speed beside seb; in the words of `texts`.
std::vector<std::string> WaveNotes(const TWaveRun& run, double seb, double lr_mm, const TWaveNoteTexts& texts = {});

// `number` as ExactFixed or SignedFixed wrote it, with the decimal point of
// `texts`.
std::string NoteNumber(std::string number, const TWaveNoteTexts& texts);

// crank, port and belly pressure in kPa, one line per half degree.
std::string WaveTraceCsv(const TWaveRun& run);

// speed, pressure at port closing, lowest pressure while open (kPa), mean
// sound speed, cycles, settled; a speed that failed has its message.
std::string SpeedSweepCsv(const std::vector<TSpeedPoint>& points, const std::vector<double>& speeds);

// The crank angle after top centre at which a wave leaving at the port's
// opening returns after 2 Lr / speed.
double ReturnAngle(const TWaveRun& run, double lr_m, double wave_speed);

}  // namespace zelvanor
