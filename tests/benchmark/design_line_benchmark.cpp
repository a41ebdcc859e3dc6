// One design of a batch, as --batch runs it apart from reading and writing
// the files: its CSV line split, a fresh window given its texts, the
// Calculate, and its output line, CSV or JSON. Compare with BM_Calculate
// of the same run.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/csv_line.h"
#include "cli/design_lines.h"
#include "engine/input_fields.h"

using namespace zelvanor;

namespace {

constexpr std::array<std::size_t, 5> kColumns{0, 1, 2, 3, 8};  // ford, szog, seb, d1, dsz

// Designs as a batch file holds them, varied so that no two lines are alike.
std::vector<std::string> DesignLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < 1000; ++i) {
    char line[96];
    std::snprintf(line, sizeof line, "%d,%.1f,%d,%.2f,%.1f", 3000 + i * 12, 120 + (i % 800) / 10.0, 450 + i % 200,
                  20 + (i % 4000) / 100.0, 2 + (i % 60) / 10.0);
    lines.emplace_back(line);
  }
  return lines;
}

void RunDesignLines(benchmark::State& run, bool json) {
  const std::vector<std::string> lines = DesignLines();
  const TDesign fresh{TTerminalWindow(U'.'), TDesignState{}};
  std::vector<std::string> values;
  std::string out;
  long long number = 0;
  for (auto _ : run) {
    const std::string& line = lines[static_cast<std::size_t>(number) % lines.size()];
    SplitCsvLine(line, values);
    TDesign design = fresh;
    for (std::size_t i = 0; i < values.size(); ++i) {
      design.window.SetInputText(kInputFields[kColumns[i]].name, std::move(values[i]));
    }
    benchmark::DoNotOptimize(AppendDesignLine(out, design, ++number, json, U'.'));
    // Written out in blocks, as the batch does.
    if (out.size() >= 1 << 16) out.clear();
  }
}

void BM_CsvLine(benchmark::State& run) { RunDesignLines(run, false); }
BENCHMARK(BM_CsvLine);

void BM_JsonLine(benchmark::State& run) { RunDesignLines(run, true); }
BENCHMARK(BM_JsonLine);

}  // namespace
