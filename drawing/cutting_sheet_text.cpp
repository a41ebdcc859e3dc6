#include "drawing/cutting_sheet_text.h"

#include <algorithm>

namespace zelvanor {

namespace {

constexpr double kLinePitch = 1.6;  // baseline to baseline, times the height
constexpr double kClearance = 0.5;  // free room around a block, times the height

}  // namespace

std::size_t CharacterCount(const std::string& text) {
  // Every byte but the continuation bytes of a sequence starts a character.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

TBox BlockBox(const std::vector<std::string>& lines, double height) {
  std::size_t longest = 0;
  for (const std::string& line : lines) longest = std::max(longest, CharacterCount(line));
  const double gap = kClearance * height;
  const double width = static_cast<double>(longest) * height * kTextCharWidth;
  const double tall = height * (1 + kTextDescender) + static_cast<double>(lines.size() - 1) * kLinePitch * height;
  return {0, 0, width + 2 * gap, tall + 2 * gap};
}

std::vector<TCuttingSheetText> BlockTexts(const TTextBlock& block) {
  std::vector<TCuttingSheetText> texts;
  const double h = block.height;
  const double gap = kClearance * h;
  // The last line's descenders rest on the clearance.
  const double bottom = block.box.y0 + gap + kTextDescender * h;
  const std::size_t n = block.lines.size();
  for (std::size_t i = 0; i < n; ++i) {
    texts.push_back({{block.box.x0 + gap, bottom + static_cast<double>(n - 1 - i) * kLinePitch * h},
                     h,
                     block.lines[i],
                     block.kind});
  }
  return texts;
}

}  // namespace zelvanor
