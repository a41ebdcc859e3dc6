// Each part of the DXF, read back with dxflib and rolled up again from its
// flat outline alone, must have the inside diameters and the length of the
// exact design: the closed forms of the chamber worked out here from the
// inputs in extended precision, not the tenths the report shows.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/closed_form_design.h"
#include "tests/support/design_for.h"
#include "tests/support/dxf_contents.h"
#include "tests/support/run_process.h"

using namespace zelvanor;

namespace {

constexpr double kClose = 0.01;  // mm

struct TRolledCase {
  const char* name;
  TTexts texts;  // decimal comma
};

void PrintTo(const TRolledCase& c, std::ostream* os) { *os << c.name; }

const TRolledCase kDesigns[] = {
    {"Default", {}},
    {"Diffuser01", {{"dsz", "0,1"}}},
    {"Diffuser45", {{"dsz", "45"}}},
    {"Konfuzor60", {{"ksz", "60"}}},
    {"Konfuzor85", {{"ksz", "85"}}},
    {"BothCones85", {{"dsz", "85"}, {"ksz", "85"}}},
    {"Ford12000", {{"ford", "12000"}}},
    {"WideBelly", {{"d3", "3,5"}, {"dsz", "8"}}},
    {"ThinTailpipe", {{"d1", "33,3"}, {"d5", "0,15"}, {"ksz", "17,7"}}},
    {"SmallSteep",
     {{"ford", "30000"}, {"szog", "10"}, {"d1", "1"}, {"d3", "1,1"}, {"d5", "1"}, {"dsz", "85"}, {"ksz", "85"}}},
};

const double kSheets[] = {0, 1.5, 3};

// One section as the exact design has it: inside diameters at its port-side
// and far ends, its length along the axis.
struct TExactSection {
  const char* name;
  long double from;
  long double to;
  long double length;
  bool cone;
};

// The sections of the exact design, port to tailpipe.
std::vector<TExactSection> ExactSections(const TDesignInputs& inputs) {
  const TClosedFormDesign d = ClosedFormDesign(inputs);
  std::vector<TExactSection> sections{{"header", d.D1, d.D1, d.L1, false},
                                      {"diffuser", d.D1, d.D3, d.diffuzor.length, true},
                                      {"belly", d.D3, d.D3, d.L3, false},
                                      {"konfuzor", d.D3, d.D5, d.konfuzor.length, true},
                                      {"tailpipe", d.D5, d.D5, d.L5, false}};
  std::erase_if(sections, [](const TExactSection& s) { return !s.cone && !(s.length > 0); });
  return sections;
}

// What the flat outline rolls up into, found from it alone.
struct TRolledUp {
  double from = 0;
  double to = 0;
  double length = 0;
  bool cone = false;
};

struct TArcPiece {
  double radius;
  double angle;  // included, radians
};

TRolledUp RollUp(const TDxfPolyline& outline, double thickness) {
  std::vector<TArcPiece> arcs;
  double x0 = INFINITY, x1 = -INFINITY, y0 = INFINITY, y1 = -INFINITY;
  const std::size_t n = outline.vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    const TDxfVertex& p = outline.vertices[i];
    const TDxfVertex& q = outline.vertices[(i + 1) % n];
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
    if (p.bulge == 0) continue;
    const double angle = 4 * std::atan(std::fabs(p.bulge));
    arcs.push_back({std::hypot(q.x - p.x, q.y - p.y) / (2 * std::sin(angle / 2)), angle});
  }
  TRolledUp rolled;
  if (arcs.empty()) {
    // A rectangle: the mid-surface circumference across, the length up.
    rolled.from = rolled.to = (x1 - x0) / std::numbers::pi - thickness;
    rolled.length = y1 - y0;
    return rolled;
  }
  rolled.cone = true;
  const auto [smallest, largest] =
      std::minmax_element(arcs.begin(), arcs.end(), [](const auto& a, const auto& b) { return a.radius < b.radius; });
  const double inner = smallest->radius;
  const double outer = largest->radius;
  double inner_arc = 0, outer_arc = 0, outer_angle = 0;
  for (const TArcPiece& arc : arcs) {
    const bool is_outer = std::fabs(arc.radius - outer) < std::fabs(arc.radius - inner);
    (is_outer ? outer_arc : inner_arc) += arc.radius * arc.angle;
    if (is_outer) outer_angle += arc.angle;
  }
  // The sector's angle is 2 pi sin(alpha); each arc rolls into its end's
  // mid-surface circle, the sheet's thickness over cos(alpha) wider than the
  // inside one.
  const double sin_alpha = outer_angle / (2 * std::numbers::pi);
  const double cos_alpha = std::sqrt(1 - sin_alpha * sin_alpha);
  rolled.from = inner_arc / std::numbers::pi - thickness / cos_alpha;
  rolled.to = outer_arc / std::numbers::pi - thickness / cos_alpha;
  rolled.length = (outer - inner) * cos_alpha;
  return rolled;
}

class RolledDxfParts : public testing::TestWithParam<std::tuple<TRolledCase, double>> {};

TEST_P(RolledDxfParts, HaveTheExactDesignsDiametersAndLengths) {
  const auto& [design, sheet] = GetParam();
  QTemporaryDir dir;
  const std::string dxf = dir.filePath("parts.dxf").toStdString();
  std::vector<std::string> arguments{"--separator", ","};
  for (const auto& [name, text] : design.texts) arguments.push_back(name + "=" + text);
  std::ostringstream sheet_text;
  sheet_text << sheet;
  std::string sheet_comma = sheet_text.str();
  std::replace(sheet_comma.begin(), sheet_comma.end(), '.', ',');
  arguments.insert(arguments.end(), {"--sheet", sheet_comma, "--dxf", dxf});
  const TProcessResult run = RunProcess(ZELVANOR_CLI, arguments);
  ASSERT_EQ(run.exit_code, 0) << run.err;

  const std::vector<TExactSection> exact = ExactSections(DesignFor(design.texts).inputs);
  const TDxfContents contents = ReadDxf(dxf);
  ASSERT_TRUE(contents.read);
  const std::vector<const TDxfPolyline*> cuts = PolylinesOn(contents, "CUT");
  ASSERT_EQ(cuts.size(), exact.size());
  for (std::size_t i = 0; i < exact.size(); ++i) {
    const TExactSection& want = exact[i];
    SCOPED_TRACE(want.name);
    const TRolledUp got = RollUp(*cuts[i], sheet);
    ASSERT_EQ(got.cone, want.cone);
    // A cone's flat does not tell its ends apart: the port side is the
    // narrow end of the diffuser and the wide end of the konfuzor.
    const bool port_wide = want.from > want.to;
    const double from = port_wide ? got.to : got.from;
    const double to = port_wide ? got.from : got.to;
    EXPECT_NEAR(from, static_cast<double>(want.from), kClose);
    EXPECT_NEAR(to, static_cast<double>(want.to), kClose);
    EXPECT_NEAR(got.length, static_cast<double>(want.length), kClose);
  }
}

INSTANTIATE_TEST_SUITE_P(Designs, RolledDxfParts, testing::Combine(testing::ValuesIn(kDesigns), testing::ValuesIn(kSheets)),
                         [](const testing::TestParamInfo<RolledDxfParts::ParamType>& info) {
                           std::string sheet = std::to_string(std::get<1>(info.param));
                           sheet = sheet.substr(0, sheet.find('.') + 2);
                           std::replace(sheet.begin(), sheet.end(), '.', '_');
                           return std::string(std::get<0>(info.param).name) + "_Sheet" + sheet;
                         });

}  // namespace
