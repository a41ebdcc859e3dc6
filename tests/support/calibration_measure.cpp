#include "tests/support/calibration_measure.h"

#include <algorithm>
#include <cmath>

namespace zelvanor {

namespace {

constexpr int kFineDpi = 600;
constexpr double kMmPerPx = 25.4 / kFineDpi;

bool Black(const TImage& image, int x, int y) {
  const TRgb c = image.At(x, y);
  return !c.r && !c.g && !c.b;
}

// The picture seen along its rows (across) or its columns (along).
struct TView {
  const TImage& image;
  bool along;
  int Lines() const { return along ? image.width : image.height; }
  int Length() const { return along ? image.height : image.width; }
  bool Black(int line, int at) const { return zelvanor::Black(image, along ? line : at, along ? at : line); }
};

// Centres, in px along the line, of the black runs of one line.
std::vector<double> RunCentres(const TView& view, int line) {
  std::vector<double> centres;
  if (line < 0 || line >= view.Lines()) return centres;
  for (int at = 0; at < view.Length();) {
    if (!view.Black(line, at)) {
      ++at;
      continue;
    }
    const int from = at;
    while (at < view.Length() && view.Black(line, at)) ++at;
    centres.push_back((from + at - 1) / 2.0);
  }
  return centres;
}

std::optional<TMeasuredRuler> Ruler(const TView& view, double line_origin, double along_origin) {
  // The base line is the line with the most black: the bar's whole length.
  std::vector<int> counts(static_cast<std::size_t>(view.Lines()));
  for (int line = 0; line < view.Lines(); ++line) {
    for (int at = 0; at < view.Length(); ++at) counts[static_cast<std::size_t>(line)] += view.Black(line, at);
  }
  const auto most = std::max_element(counts.begin(), counts.end());
  if (most == counts.end() || *most * kMmPerPx < 50) return std::nullopt;
  const int peak = static_cast<int>(most - counts.begin());
  int first = peak, last = peak;
  while (first > 0 && counts[static_cast<std::size_t>(first - 1)] * 2 > *most) --first;
  while (last + 1 < view.Lines() && counts[static_cast<std::size_t>(last + 1)] * 2 > *most) ++last;
  const double base = (first + last) / 2.0;

  const auto reaching = [&](int side, double mm) {
    std::vector<double> centres = RunCentres(view, static_cast<int>(std::lround(base + side * mm / kMmPerPx)));
    for (double& c : centres) c = along_origin + (c + 0.5) * kMmPerPx;
    return centres;
  };
  TMeasuredRuler ruler;
  ruler.side = reaching(1, 1).size() >= reaching(-1, 1).size() ? 1 : -1;
  ruler.base = line_origin + (base + 0.5) * kMmPerPx;
  ruler.reaching_1 = reaching(ruler.side, 1);
  ruler.reaching_2 = reaching(ruler.side, 2);
  ruler.reaching_3 = reaching(ruler.side, 3);
  return ruler;
}

}  // namespace

TMeasuredBars MeasureCalibrationBars(const std::string& pdf, int page, const TImage& image, int dpi) {
  int x0 = image.width, y0 = image.height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      if (!Black(image, x, y)) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  }
  if (x1 < 0) return {};
  const double k = static_cast<double>(kFineDpi) / dpi;
  const int margin = kFineDpi / 5;  // about 5 mm
  const int left = std::max(0, static_cast<int>(x0 * k) - margin);
  const int top = std::max(0, static_cast<int>(y0 * k) - margin);
  const TImage fine = RenderCrop(pdf, page, kFineDpi, left, top, static_cast<int>((x1 - x0 + 1) * k) + 2 * margin,
                                 static_cast<int>((y1 - y0 + 1) * k) + 2 * margin);
  const double left_mm = left * kMmPerPx;
  const double top_mm = top * kMmPerPx;
  return {Ruler(TView{fine, false}, top_mm, left_mm), Ruler(TView{fine, true}, left_mm, top_mm)};
}

}  // namespace zelvanor

namespace zelvanor {

std::vector<TMeasuredBars> MeasureTrueScalePages(const std::string& pdf, std::size_t pages,
                                                 const std::string& caption) {
  constexpr int kDpi = 100;
  const std::vector<std::string> texts = PageTexts(pdf);
  std::vector<TMeasuredBars> measured;
  for (std::size_t page = 0; page < texts.size() && measured.size() < pages; ++page) {
    if (texts[page].find(caption) == std::string::npos) continue;
    const int number = static_cast<int>(page) + 1;
    const TImage image = RenderPages(pdf, number, number, kDpi).at(0);
    measured.push_back(MeasureCalibrationBars(pdf, number, image, kDpi));
  }
  return measured;
}

}  // namespace zelvanor
