#pragma once

// What the Explore tab asks of a sweep and a solve, as zelvanor-cli asks
// it: the design's texts as the fixed inputs, the swept inputs' FROM, TO
// and STEP, the results chosen. The same command the command line reads is
// built from it and run through the command line's own sweep and solve.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "cli/solve_answer.h"
#include "cli/sweep_designs.h"
#include "engine/input_fields.h"

namespace zelvanor {

struct TExploreAxis {
  QString name;  // an input field or egt
  QString from;
  QString to;
  QString step;
};

struct TExploreAsk {
  std::array<QString, kInputFields.size()> inputs;  // the design's texts
  char32_t separator = U'.';
  std::vector<TExploreAxis> axes;  // one, or two for a grid, the first outer
  QStringList values;              // result fields, as the JSON names them
  bool map = false;                // a grid as a map, not a curve per outer value
};

// Ends each text of a row.
inline constexpr char kExploreCellEnd = '\x1f';

// One design of the sweep as the table shows it.
struct TExploreRow {
  // The swept values' texts, then the chosen results' as the calculator
  // shows them (none when it showed none), each ended by kExploreCellEnd.
  std::string cells;
  int status = 0;  // cli/exit_codes.h
};

struct TExploreSweep {
  // Why the sweep does not run, with the command line's message; `axis`
  // tells which swept input it is about, or -1.
  QString problem;
  int axis = -1;
  TCommandLine command;
  std::optional<TSweepPlotData> plot;
  std::optional<TSweepMapData> map;
  std::vector<TExploreRow> rows;
  // The lines as zelvanor-cli --sweep writes them to standard output.
  std::string csv;
};

// The command of the ask, checked as the command line checks it.
TExploreSweep ExploreCommand(const TExploreAsk& ask);

// Where a sweep on another thread stands, and the request to stop it.
struct TExploreProgress {
  std::atomic<long long> done{0};
  std::atomic<bool> stop{false};
};

// Runs the sweep, its figures gathered for a file named `path` (its ending
// picks the format, as --plot's and --map's do). With `progress`, counts
// the designs done and ends early, with no figures, once asked to stop.
// The plot and the map take the words of `texts`: the window's own for what
// it shows, the files' (the default) for what it exports.
TExploreSweep RunExploreSweep(const TExploreAsk& ask, const QString& path, TExploreProgress* progress = nullptr,
                              const TPlotTexts& texts = {});

// How many designs the command's sweep makes.
long long SweepDesignCount(const TCommandLine& command);

// The plot or the map of a sweep run for `path`, as zelvanor-cli writes
// it; raises EDrawingError.
QByteArray ExploreFigureBytes(const TExploreSweep& sweep, const QString& path);

struct TExploreSolve {
  QString problem;  // a refused request, with the command line's message
  TSolveAnswer answer;
};

// Solves `input` for `result` = `target` with the other texts of `inputs`.
TExploreSolve RunExploreSolve(const std::array<QString, kInputFields.size()>& inputs, char32_t separator,
                              const QString& input, const QString& result, const QString& target);

// The names an Explore tab offers: the ten inputs and egt; every result.
QStringList SweptNames();
QStringList ResultNames();

}  // namespace zelvanor
