#pragma once

// The PDF as poppler sees it: pages rendered to pixels without smoothing,
// so that every pixel has exactly one of the drawing's colours, and the
// text of each page.

#include <cstdint>
#include <string>
#include <vector>

struct TRgb {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  friend bool operator==(TRgb, TRgb) = default;
};

struct TImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
  TRgb At(int x, int y) const {
    const std::size_t i = 3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// Pages first..last (from 1) at `dpi`.
std::vector<TImage> RenderPages(const std::string& pdf, int first, int last, int dpi);
// A part of one page: x, y, width, height in pixels at `dpi`.
TImage RenderCrop(const std::string& pdf, int page, int dpi, int x, int y, int width, int height);
// The text of every page, in order.
std::vector<std::string> PageTexts(const std::string& pdf);
