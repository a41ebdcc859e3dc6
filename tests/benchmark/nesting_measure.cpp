// Sheets used by the nesting against the shelf packing it replaced, over
// the 270 cases of nesting_cases.h: one line per case, then the totals.
// Run by hand: build/bin/nesting_measure [SECONDS]

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "parts/drawing_error.h"
#include "parts/nesting.h"
#include "tests/benchmark/nesting_cases.h"
#include "tests/benchmark/shelf_packing.h"

using namespace zelvanor;

int main(int argc, char** argv) {
  TNestControl control;
  if (argc > 1) control.seconds = std::atof(argv[1]);
  int measured = 0, refused = 0, fewer = 0, same = 0, more = 0;
  long shelf_total = 0, nested_total = 0;
  double slowest = 0;
  std::printf("case,parts,shelf sheets,nested sheets,nesting s\n");
  for (const TNestingCase& c : NestingCases()) {
    std::size_t shelf = 0;
    try {
      shelf = ShelfPackParts(c.parts, c.stock, kNestingGap).size();
    } catch (const EDrawingError&) {
      ++refused;  // a part larger than the stock: both refuse it
      continue;
    }
    const auto start = std::chrono::steady_clock::now();
    const std::size_t nested = NestParts(c.parts, c.stock, kNestingGap, control).size();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    slowest = std::max(slowest, seconds);
    std::printf("%s,%zu,%zu,%zu,%.3f\n", c.name.c_str(), c.parts.size(), shelf, nested, seconds);
    ++measured;
    shelf_total += static_cast<long>(shelf);
    nested_total += static_cast<long>(nested);
    if (nested < shelf) ++fewer;
    if (nested == shelf) ++same;
    if (nested > shelf) ++more;
  }
  std::printf("\n%d cases nested, %d refused by both (a part larger than the stock)\n", measured, refused);
  std::printf("sheets: shelf packing %ld, nesting %ld, ratio %.3f\n", shelf_total, nested_total,
              shelf_total > 0 ? static_cast<double>(nested_total) / static_cast<double>(shelf_total) : 0.0);
  std::printf("cases with fewer sheets %d, as many %d, more %d; slowest nesting %.2f s\n", fewer, same, more, slowest);
  return 0;
}
