#include "tests/drawing/pattern_measure.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <stdexcept>

#include "drawing/ink_colors.h"

namespace zelvanor {

namespace {

TRgb Rgb(const QColor& color) {
  return {static_cast<std::uint8_t>(color.red()), static_cast<std::uint8_t>(color.green()),
          static_cast<std::uint8_t>(color.blue())};
}

TVec operator+(TVec a, TVec b) { return {a.x + b.x, a.y + b.y}; }
TVec operator-(TVec a, TVec b) { return {a.x - b.x, a.y - b.y}; }
TVec operator*(double k, TVec a) { return {k * a.x, k * a.y}; }
double Dot(TVec a, TVec b) { return a.x * b.x + a.y * b.y; }
// In the picture y runs down; this is the cross product of the y-up frame.
double CrossUp(TVec a, TVec b) { return -(a.x * b.y - a.y * b.x); }
double Length(TVec a) { return std::hypot(a.x, a.y); }

// Splits sorted values into three groups at the two widest gaps.
std::array<double, 2> TwoCuts(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  std::vector<std::pair<double, double>> gaps;
  for (std::size_t i = 1; i < values.size(); ++i)
    gaps.push_back({values[i] - values[i - 1], (values[i] + values[i - 1]) / 2});
  std::sort(gaps.rbegin(), gaps.rend());
  std::array<double, 2> cuts{gaps.at(0).second, gaps.at(1).second};
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

// The eight marks of a tiled page in a 3 by 3 grid (the middle stays empty).
using TMarkGrid = std::array<std::array<std::optional<TVec>, 3>, 3>;

TMarkGrid MarkGrid(const std::vector<TVec>& marks) {
  if (marks.size() != 8)
    throw std::runtime_error("a tiled page shows " + std::to_string(marks.size()) + " marks, not 8");
  std::vector<double> xs, ys;
  for (const TVec& m : marks) {
    xs.push_back(m.x);
    ys.push_back(m.y);
  }
  const auto cx = TwoCuts(xs);
  const auto cy = TwoCuts(ys);
  TMarkGrid grid;
  for (const TVec& m : marks) {
    const int col = m.x < cx[0] ? 0 : m.x < cx[1] ? 1 : 2;
    const int row = m.y < cy[0] ? 0 : m.y < cy[1] ? 1 : 2;
    if (grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)])
      throw std::runtime_error("two marks in one place");
    grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = m;
  }
  return grid;
}

struct TLine {
  TVec point;
  TVec direction;
};

TLine FitLine(const std::vector<TVec>& pixels) {
  if (pixels.size() < 2) throw std::runtime_error("a straight edge has no ink");
  TVec mean;
  for (const TVec& p : pixels) mean = mean + p;
  mean = (1.0 / static_cast<double>(pixels.size())) * mean;
  double sxx = 0, sxy = 0, syy = 0;
  for (const TVec& p : pixels) {
    const TVec d = p - mean;
    sxx += d.x * d.x;
    sxy += d.x * d.y;
    syy += d.y * d.y;
  }
  const double angle = 0.5 * std::atan2(2 * sxy, sxx - syy);
  return {mean, {std::cos(angle), std::sin(angle)}};
}

TVec Intersection(const TLine& a, const TLine& b) {
  const double det = a.direction.x * (-b.direction.y) - a.direction.y * (-b.direction.x);
  const TVec d = b.point - a.point;
  const double s = (d.x * (-b.direction.y) - d.y * (-b.direction.x)) / det;
  return a.point + s * a.direction;
}

// Least-squares circle through the pixels (Kasa): its centre.
TVec CircleCentre(const std::vector<TVec>& pixels) {
  // Solve for D, E, F in x^2 + y^2 + D x + E y + F = 0, shifted to the mean for conditioning.
  TVec mean;
  for (const TVec& p : pixels) mean = mean + p;
  mean = (1.0 / static_cast<double>(pixels.size())) * mean;
  double a[3][4] = {};
  for (const TVec& q : pixels) {
    const TVec p = q - mean;
    const double row[3] = {p.x, p.y, 1};
    const double rhs = -(p.x * p.x + p.y * p.y);
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[i][j] += row[i] * row[j];
      a[i][3] += row[i] * rhs;
    }
  }
  for (int i = 0; i < 3; ++i) {
    int pivot = i;
    for (int k = i + 1; k < 3; ++k)
      if (std::abs(a[k][i]) > std::abs(a[pivot][i])) pivot = k;
    for (int j = 0; j < 4; ++j) std::swap(a[i][j], a[pivot][j]);
    for (int k = 0; k < 3; ++k) {
      if (k == i) continue;
      const double f = a[k][i] / a[i][i];
      for (int j = 0; j < 4; ++j) a[k][j] -= f * a[i][j];
    }
  }
  const double D = a[0][3] / a[0][0];
  const double E = a[1][3] / a[1][1];
  return mean + TVec{-D / 2, -E / 2};
}

double Median(std::vector<double> values) {
  if (values.empty()) throw std::runtime_error("an arc has no ink");
  std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
  return values[values.size() / 2];
}

double LargestGap(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  double gap = 0;
  for (std::size_t i = 1; i < values.size(); ++i) gap = std::max(gap, values[i] - values[i - 1]);
  return gap;
}

struct TPixels {
  std::vector<TVec> outer, inner, first, second, annotation;
};

}  // namespace

std::vector<TVec> BlobCentres(const TImage& image, TRgb color) {
  std::vector<char> seen(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height), 0);
  std::vector<TVec> centres;
  for (int y0 = 0; y0 < image.height; ++y0) {
    for (int x0 = 0; x0 < image.width; ++x0) {
      const auto index = [&](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
      };
      if (seen[index(x0, y0)] || !(image.At(x0, y0) == color)) continue;
      std::vector<std::pair<int, int>> stack{{x0, y0}};
      seen[index(x0, y0)] = 1;
      double sx = 0, sy = 0;
      int n = 0;
      while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        sx += x + 0.5;
        sy += y + 0.5;
        ++n;
        for (int dy = -1; dy <= 1; ++dy) {
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= image.width || ny >= image.height) continue;
            if (seen[index(nx, ny)] || !(image.At(nx, ny) == color)) continue;
            seen[index(nx, ny)] = 1;
            stack.push_back({nx, ny});
          }
        }
      }
      if (n >= 10) centres.push_back({sx / n, sy / n});
    }
  }
  return centres;
}

TMeasuredPattern MeasurePattern(const std::vector<TTilePage>& pages, int dpi, TApexFrom apex_from) {
  TMeasuredPattern result;
  const double mm_per_px = 25.4 / dpi;

  // Put the pages together by their marks.
  std::vector<TVec> origins(pages.size());
  if (pages.size() > 1) {
    std::map<std::pair<int, int>, std::size_t> at;
    std::vector<TMarkGrid> grids;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      at[{pages[i].row, pages[i].column}] = i;
      grids.push_back(MarkGrid(BlobCentres(pages[i].image, Rgb(AlignmentMarkColor()))));
    }
    std::vector<TVec> across, down;
    for (std::size_t i = 0; i < pages.size(); ++i) {
      const auto right = at.find({pages[i].row, pages[i].column + 1});
      if (right != at.end()) {
        for (std::size_t k = 0; k < 3; ++k) across.push_back(*grids[i][k][2] - *grids[right->second][k][0]);
      }
      const auto below = at.find({pages[i].row + 1, pages[i].column});
      if (below != at.end()) {
        for (std::size_t k = 0; k < 3; ++k) down.push_back(*grids[i][2][k] - *grids[below->second][0][k]);
      }
    }
    const auto mean = [](const std::vector<TVec>& v) {
      TVec m;
      for (const TVec& p : v) m = m + p;
      return v.empty() ? m : (1.0 / static_cast<double>(v.size())) * m;
    };
    const TVec step_across = mean(across);
    const TVec step_down = mean(down);
    for (const TVec& o : across) result.misfit = std::max(result.misfit, Length(o - step_across));
    for (const TVec& o : down) result.misfit = std::max(result.misfit, Length(o - step_down));
    result.joins = static_cast<int>((across.size() + down.size()) / 3);
    for (std::size_t i = 0; i < pages.size(); ++i) {
      origins[i] =
          static_cast<double>(pages[i].column - 1) * step_across + static_cast<double>(pages[i].row - 1) * step_down;
    }
  }

  const TRgb outer = Rgb(InkColor(TInk::OuterArc));
  const TRgb inner = Rgb(InkColor(TInk::InnerArc));
  const TRgb first = Rgb(InkColor(TInk::FirstEdge));
  const TRgb second = Rgb(InkColor(TInk::SecondEdge));
  const TRgb annotation = Rgb(InkColor(TInk::Annotation));
  TPixels px;
  std::vector<bool> inked(pages.size(), false);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    const TImage& image = pages[i].image;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const TRgb c = image.At(x, y);
        if (c.r == 255 && c.g == 255 && c.b == 255) continue;
        const TVec p = origins[i] + TVec{x + 0.5, y + 0.5};
        std::vector<TVec>* sink = c == outer        ? &px.outer
                                  : c == inner      ? &px.inner
                                  : c == first      ? &px.first
                                  : c == second     ? &px.second
                                  : c == annotation ? &px.annotation
                                                    : nullptr;
        if (sink) {
          sink->push_back(p);
          inked[i] = true;
        }
      }
    }
  }

  const TLine first_line = FitLine(px.first);
  const TLine second_line = FitLine(px.second);
  result.apex = apex_from == TApexFrom::Edges ? Intersection(first_line, second_line) : CircleCentre(px.outer);
  // Away from the apex is towards the end that meets the outer arc: that
  // holds even where the apex itself is poorly defined.
  const auto outward = [&](const std::vector<TVec>& pixels, const TLine& line) {
    double lo = 0, hi = 0;
    for (const TVec& p : pixels) {
      lo = std::min(lo, Dot(p - line.point, line.direction));
      hi = std::max(hi, Dot(p - line.point, line.direction));
    }
    const auto distance_to_outer = [&](TVec q) {
      double d = std::numeric_limits<double>::infinity();
      for (const TVec& p : px.outer) d = std::min(d, Length(p - q));
      return d;
    };
    const bool reversed =
        distance_to_outer(line.point + lo * line.direction) < distance_to_outer(line.point + hi * line.direction);
    return reversed ? -1.0 * line.direction : line.direction;
  };
  if (px.outer.empty()) throw std::runtime_error("the outer arc has no ink");
  const TVec d1 = outward(px.first, first_line);
  const TVec d2 = outward(px.second, second_line);
  result.first_direction = d1;
  double sweep = std::atan2(CrossUp(d1, d2), Dot(d1, d2)) * 180 / std::numbers::pi;
  if (sweep < 0) sweep += 360;
  result.sweep = sweep;

  // Each edge's ends, as far along its own line as its ink reaches.
  const auto ends = [&](const std::vector<TVec>& pixels, const TLine& line, TVec direction, double* length,
                        double* gap) {
    std::vector<double> along;
    for (const TVec& p : pixels) along.push_back(Dot(p - line.point, direction));
    const auto [lo, hi] = std::minmax_element(along.begin(), along.end());
    *length = (*hi - *lo) * mm_per_px;
    *gap = LargestGap(along) * mm_per_px;
    return std::pair{line.point + *lo * direction, line.point + *hi * direction};
  };
  double gap1 = 0, gap2 = 0;
  const auto [first_inner, first_outer] = ends(px.first, first_line, d1, &result.first_edge, &gap1);
  const auto [second_inner, second_outer] = ends(px.second, second_line, d2, &result.second_edge, &gap2);
  result.outer_chord = Length(first_outer - second_outer) * mm_per_px;
  result.inner_chord = Length(first_inner - second_inner) * mm_per_px;

  // Arcs: radii from the apex; gaps along them by the angle from the first
  // edge, or across the edges for a sliver, whose apex is too far to tell.
  const double wrap = (sweep + 360) / 2;
  const TVec across{d1.y, -d1.x};
  const bool sliver = sweep < 10 || sweep > 350;
  const auto arc = [&](const std::vector<TVec>& pixels, double* gap) {
    std::vector<double> radii, angles, positions;
    for (const TVec& p : pixels) {
      const TVec v = p - result.apex;
      radii.push_back(Length(v));
      double angle = std::atan2(CrossUp(d1, v), Dot(d1, v)) * 180 / std::numbers::pi;
      if (angle < 0) angle += 360;
      if (angle > wrap) angle -= 360;
      angles.push_back(angle);
      positions.push_back(Dot(p, across));
    }
    const double radius = Median(radii);
    *gap = sliver && sweep < 10 ? LargestGap(positions) * mm_per_px
                                : LargestGap(angles) * std::numbers::pi / 180 * radius * mm_per_px;
    return radius * mm_per_px;
  };
  double gap3 = 0, gap4 = 0;
  result.outer = arc(px.outer, &gap3);
  result.inner = px.inner.empty() ? 0 : arc(px.inner, &gap4);
  result.largest_gap = std::max({gap1, gap2, gap3, gap4});

  // A page with no pattern ink is right only inside the sheet.
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (inked[i]) continue;
    const TVec centre = origins[i] + TVec{pages[i].image.width / 2.0, pages[i].image.height / 2.0};
    const TVec v = centre - result.apex;
    const double r = Length(v) * mm_per_px;
    double angle = std::atan2(CrossUp(d1, v), Dot(d1, v)) * 180 / std::numbers::pi;
    if (angle < 0) angle += 360;
    if (!(r >= result.inner && r <= result.outer && angle <= sweep)) ++result.pages_without_pattern;
  }
  result.annotation = std::move(px.annotation);
  return result;
}

bool AnnotationNear(const TMeasuredPattern& pattern, TVec at, double radius) {
  return std::any_of(pattern.annotation.begin(), pattern.annotation.end(),
                     [&](const TVec& p) { return Length(p - at) <= radius; });
}

TVec PatternPoint(const TMeasuredPattern& pattern, double x, double y, int dpi) {
  const double px_per_mm = dpi / 25.4;
  const TVec u = pattern.first_direction;
  const TVec w{u.y, -u.x};  // a quarter turn counter-clockwise on paper
  return pattern.apex + (x * px_per_mm) * u + (y * px_per_mm) * w;
}

}  // namespace zelvanor
