#include "tests/benchmark/nesting_cases.h"

#include <cmath>
#include <numbers>

#include "parts/chamber_parts.h"
#include "tests/support/design_for.h"

namespace zelvanor {

namespace {

struct TNamedDesign {
  const char* name;
  TTexts texts;
};

const TNamedDesign kDesigns[] = {
    {"default", {}},
    {"ksz30", {{"ksz", "30"}}},
    {"ksz60", {{"ksz", "60"}}},
    {"ford12000", {{"ford", "12000"}}},
    {"wide_belly", {{"d3", "3,5"}, {"dsz", "8"}}},
    {"ford5000", {{"ford", "5000"}}},
    {"ford8000", {{"ford", "8000"}}},
    {"dsz14", {{"dsz", "14"}}},
    {"ksz20", {{"ksz", "20"}}},
    {"dsz01", {{"dsz", "0,1"}}},
};

struct TNamedOptions {
  const char* name;
  double thickness;
  double seam;
  std::optional<TFlatSize> max_part;
};

const TNamedOptions kOptionSets[] = {
    {"whole", 1.5, 5, std::nullopt},
    {"split300", 0, 0, TFlatSize{300, 300}},
    {"split600x400", 1, 5, TFlatSize{600, 400}},
};

const TFlatSize kStocks[] = {{1250, 2500}, {2000, 1000}, {1000, 2000}, {1250, 625}, {1000, 500},
                             {600, 400},   {500, 500},   {450, 400},   {300, 300}};

std::vector<TFlatPart> PartsOf(const TNamedDesign& design, const TNamedOptions& set) {
  const TDesignState state = DesignFor(design.texts);
  TWorkshopOptions options;
  options.thickness = set.thickness;
  options.seam = set.seam;
  options.max_part = set.max_part;
  return ChamberParts(state, options);
}

}  // namespace

std::vector<TNestingCase> NestingCases() {
  std::vector<TNestingCase> cases;
  for (const TNamedDesign& design : kDesigns) {
    for (const TNamedOptions& set : kOptionSets) {
      const std::vector<TFlatPart> parts = PartsOf(design, set);
      for (const TFlatSize stock : kStocks) {
        cases.push_back({std::string(design.name) + "/" + set.name + "/" + std::to_string(int(stock.width)) + "x" +
                             std::to_string(int(stock.height)),
                         parts, stock});
      }
    }
  }
  return cases;
}

std::vector<TFlatPart> ManyParts(int count) {
  std::vector<TFlatPart> parts;
  for (int round = 0; static_cast<int>(parts.size()) < count; ++round) {
    for (const TNamedDesign& design : kDesigns) {
      for (const TFlatPart& part : PartsOf(design, kOptionSets[1])) {
        if (static_cast<int>(parts.size()) < count) parts.push_back(part);
      }
    }
  }
  return parts;
}

std::vector<TFlatPart> ArcsAndPlates(int count) {
  std::vector<TFlatPart> parts;
  for (int i = 0; i < count; ++i) {
    TFlatPart& part = parts.emplace_back();
    const int k = i / 2;
    if (i % 2 == 0) {
      const double inner = 150 + 50 * (k % 6), sweep = 90 + 30 * (k % 4);
      const double outer = inner + 80, bulge = std::tan(sweep * std::numbers::pi / 180 / 4);
      const TPoint far = Polar(1, sweep);
      part.section = TSection::Diffuzor;
      part.shape = TPartShape::Cone;
      part.inner = inner;
      part.outer = outer;
      part.sweep = sweep;
      part.cut = {{{inner, 0}, 0},
                  {{outer, 0}, bulge},
                  {{outer * far.x, outer * far.y}, 0},
                  {{inner * far.x, inner * far.y}, -bulge}};
    } else {
      const double width = 80 + 20 * (k % 5), height = 60 + 15 * (k % 3);
      part.section = TSection::Belly;
      part.circumference = width;
      part.length = height;
      part.cut = {{{0, 0}, 0}, {{width, 0}, 0}, {{width, height}, 0}, {{0, height}, 0}};
    }
  }
  return parts;
}

}  // namespace zelvanor
