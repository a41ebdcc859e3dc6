#pragma once

// The checks of a sweep's inputs and figures that --sweep, --plot and --map
// make, with the command line's messages, for every place that asks for a
// sweep.

#include <QString>

#include "cli/command.h"

namespace zelvanor {

// A grid's plot draws a curve for each outer value, at most this many.
inline constexpr long long kMostGridCurves = 30;

// Reads NAME=FROM:TO:STEP and adds it to the command's sweep; `egt_given`
// when --egt sets seb. The problem, or an empty text.
QString AddSweepAxis(const QString& text, bool egt_given, TCommandLine& command);

// Adds the result field named `value` to the plot's values; the problem,
// or an empty text.
QString AddPlotValue(const QString& value, TCommandLine& command);

// Whether the file named `name` can take the plot (SVG, PDF or PNG) or,
// with `map`, the map (PNG or SVG), by its ending; `given` is the name as
// the message shows it.
QString FigureFileProblem(bool map, const QString& name, const QString& given);

// Whether the plot (`plot`) and the map (`map`) can be drawn of the command's
// sweep with its plot values (`values_given` when named, not the default).
QString SweepFiguresProblem(const TCommandLine& command, bool plot, bool map, bool values_given);

}  // namespace zelvanor
