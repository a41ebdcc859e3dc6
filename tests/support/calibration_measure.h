#pragma once

// The two calibration bars of a true-scale page measured from its pixels:
// the bar across the page and the bar along it, each a base line with ticks
// to one side. The bars are the page's only black ink.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/pdf_tools.h"

namespace zelvanor {

struct TMeasuredRuler {
  double base = 0;  // mm: the base line's y on the page (across) or its x (along)
  int side = 0;     // +1: the ticks lie towards larger y (across) or x (along); -1 the other way
  // mm along the bar (x across, y along, from the page's top-left corner):
  // the centres of the ticks that reach 1, 2 and 3 mm from the base line.
  std::vector<double> reaching_1, reaching_2, reaching_3;
};

struct TMeasuredBars {
  std::optional<TMeasuredRuler> across;
  std::optional<TMeasuredRuler> along;
};

// Finds the bars on a page rendered at `dpi` and measures them again from a
// finer rendering of their neighbourhood.
TMeasuredBars MeasureCalibrationBars(const std::string& pdf, int page, const TImage& image, int dpi);

// The bars of the first `pages` pages of a PDF that say they are printed at
// true scale (`caption`, in the pages' language), in page order; fewer when
// the PDF has fewer.
std::vector<TMeasuredBars> MeasureTrueScalePages(const std::string& pdf, std::size_t pages,
                                                 const std::string& caption = "true scale 1:1");

}  // namespace zelvanor
