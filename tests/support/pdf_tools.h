#pragma once

// The PDF as poppler sees it: pages rendered to pixels without smoothing,
// so that every pixel has exactly one of the drawing's colours, and the
// text of each page with the boxes of its lines and words. Ghostscript
// renders a page without its text, so that lines can be told from letters.

#include <cstdint>
#include <string>
#include <vector>

namespace zelvanor {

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
    const std::size_t i =
        3 * (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x));
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

// Pages first..last (from 1) at `dpi`.
std::vector<TImage> RenderPages(const std::string& pdf, int first, int last, int dpi);
// A part of one page: x, y, width, height in pixels at `dpi`.
TImage RenderCrop(const std::string& pdf, int page, int dpi, int x, int y, int width, int height);
// The text of every page, in order.
std::vector<std::string> PageTexts(const std::string& pdf);

// The text with every run of spaces, tabs and line breaks as one space, so
// that a sentence reads the same however the page broke it.
std::string OneLine(const std::string& text);

// A box in mm from the page's top-left corner, y down.
struct TTextBox {
  double x0 = 0;
  double y0 = 0;
  double x1 = 0;
  double y1 = 0;
};

struct TTextWord {
  std::string text;
  TTextBox box;
};

// A line of text as poppler's layout analysis groups the words.
struct TTextLine {
  std::string text;  // its words joined by single spaces
  TTextBox box;
  std::vector<TTextWord> words;
};

struct TTextPage {
  double width = 0;  // mm
  double height = 0;
  std::vector<TTextLine> lines;
};

// Every page's text lines and word boxes (pdftotext -bbox-layout).
std::vector<TTextPage> TextLayout(const std::string& pdf);
// One page at `dpi` with everything but its text (ghostscript -dFILTERTEXT).
TImage RenderWithoutText(const std::string& pdf, int page, int dpi);
// Pages first..last (from 1) so, in order.
std::vector<TImage> RenderPagesWithoutText(const std::string& pdf, int first, int last, int dpi);
// The pixels of `lines` (a page rendered at `dpi` without its text) that
// are not white and whose centres lie inside the box.
int InkUnder(const TImage& lines, const TTextBox& box, int dpi);

// A point in mm from the page's top-left corner, y down.
struct TPagePoint {
  double x = 0;
  double y = 0;
};

// One cubic piece of a path: its start, two control points and end.
struct TPageCubic {
  TPagePoint from, first, second, to;
};

// The PDF rewritten by qpdf with every stream uncompressed and every object
// on its own (qpdf --qdf), so that its text can be read.
std::string PdfSource(const std::string& pdf);
// Every cubic piece (operator c) that a page's content stream draws, read
// from the file's own coordinates and the page's transformation matrices.
std::vector<TPageCubic> PageCubics(const std::string& pdf, int page);

}  // namespace zelvanor
