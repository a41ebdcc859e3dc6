#pragma once

// The words of the pages and the plots in the window's language, for what
// the window shows and prints; the part and section names are the window's
// own. An export keeps the files' English (the structs' defaults), as
// zelvanor-cli writes it.

#include "drawing/page_texts.h"
#include "drawing/plot_texts.h"
#include "waves/wave_note_texts.h"

namespace zelvanor {

TPageTexts WindowPageTexts();
TPlotTexts WindowPlotTexts();
// The numbers keep the files' decimal point, as on the plots.
TWaveNoteTexts WindowWaveNoteTexts();

}  // namespace zelvanor
