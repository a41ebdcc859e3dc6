// A bent chamber's segment pages read back with poppler: each names, for
// its port-side and far end, the joint it lies on and the part across it,
// as the route and the section lengths give them here: the cuts along the
// centreline are the section ends and the bends, and the parts the pieces
// between two cuts, numbered within their section. The printed face is the
// outside, as rolling the flat pattern back up shows.

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <set>

#include "drawing/write_pdf.h"
#include "parts/pie_cuts.h"
#include "tests/support/degrees_text.h"
#include "tests/support/design_for.h"
#include "tests/support/pdf_tools.h"

using namespace zelvanor;

namespace {

struct TSegmentCase {
  const char* name;
  TRoute route;
};

void PrintTo(const TSegmentCase& c, std::ostream* os) { *os << c.name; }

// The default design's sections: header 0-300, diffuser to 667.9, belly to
// 950.2, konfuzor to 1179.9, tailpipe to 1365.9 (to a tenth).
const TSegmentCase kSegmentCases[] = {
    {"five_bends", {{150, 30, 0}, {450, 13, 90}, {800, 25, 0}, {1050, 20, 45}, {1280, 15, 0}}},
    {"one_belly_bend", {{800, 60, 0}}},
    {"header_and_tailpipe", {{150, 30, 0}, {1250, 45, 180}}},
};

const char* const kSectionNames[] = {"Header", "Diffúzor", "Belly", "Konfúzor", "Tailpipe"};

struct TPiece {
  std::string name;
  int start_bend = 0;  // 0: a section's end
  int end_bend = 0;
  bool narrowing = false;  // the konfuzor: its port-side end is the wide one
};

std::vector<TPiece> Pieces(const TDesignState& state, const TRoute& route) {
  const TDesignResults& r = state.results;
  const long double ends[] = {0, r.L1, r.L1 + r.L2, r.L1 + r.L2 + r.L3, r.L1 + r.L2 + r.L3 + r.L4, r.L};
  struct TCut {
    double at;
    int bend;
  };
  std::vector<TPiece> pieces;
  for (int s = 0; s < 5; ++s) {
    std::vector<TCut> cuts{{static_cast<double>(ends[s]), 0}};
    for (std::size_t b = 0; b < route.size(); ++b) {
      if (route[b].position > ends[s] && route[b].position < ends[s + 1]) {
        cuts.push_back({route[b].position, static_cast<int>(b) + 1});
      }
    }
    cuts.push_back({static_cast<double>(ends[s + 1]), 0});
    const int count = static_cast<int>(cuts.size()) - 1;
    for (int i = 0; i < count; ++i) {
      std::string name = kSectionNames[s];
      if (count > 1) name += " " + std::to_string(i + 1) + "/" + std::to_string(count);
      pieces.push_back(
          {name, cuts[static_cast<std::size_t>(i)].bend, cuts[static_cast<std::size_t>(i) + 1].bend, s == 3});
    }
  }
  return pieces;
}

std::string End(int bend, const TPiece* across, const std::string& own) {
  if (!across) return own;
  if (bend > 0) return "joint " + std::to_string(bend) + ", meets " + across->name;
  return "square joint, meets " + across->name;
}

class SegmentPages : public testing::TestWithParam<TSegmentCase> {};

TEST_P(SegmentPages, NameEachEndsJointAndNeighbour) {
  const TSegmentCase& c = GetParam();
  const TDesignState state = DesignFor({});
  TWorkshopOptions options;
  options.route = c.route;
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("bent.pdf").toStdString();
  WritePdf(BuildChamberModel(state, options), TPaper::A4, QString::fromStdString(pdf));
  const std::vector<TTextPage> pages = TextLayout(pdf);

  // Each part's caption and the header line under it, from every one of its pages.
  std::map<std::string, std::set<std::string>> said;
  for (const TTextPage& page : pages) {
    std::string part;
    for (const TTextLine& line : page.lines) {
      const std::size_t dash = line.text.find(" \u2014 ");
      if (part.empty() && dash != std::string::npos &&
          (line.text.find("true scale") != std::string::npos || line.text.find("map of its") != std::string::npos)) {
        part = line.text.substr(0, dash);
      }
      if (line.text.rfind("Port-side end", 0) == 0 && !part.empty()) said[part].insert(line.text);
    }
  }
  const std::vector<TPiece> pieces = Pieces(state, c.route);
  ASSERT_EQ(said.size(), pieces.size());
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const TPiece& piece = pieces[i];
    SCOPED_TRACE(piece.name);
    const std::string port_colour = piece.narrowing ? "red" : "blue";
    const std::string far_colour = piece.narrowing ? "blue" : "red";
    const std::string expected =
        "Port-side end (" + port_colour + "): " + End(piece.start_bend, i > 0 ? &pieces[i - 1] : nullptr, "the port") +
        "; far end (" + far_colour +
        "): " + End(piece.end_bend, i + 1 < pieces.size() ? &pieces[i + 1] : nullptr, "the open end") +
        ". The printed face is the outside.";
    EXPECT_EQ(said[piece.name], std::set<std::string>{expected});
  }
}

std::string OneTenth(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

// The first page names every segment once in each view, above the tables
// and left of the list,
// by its section's letter and its number within the section, and lists
// each joint's position along the centreline with its bend.
TEST_P(SegmentPages, FirstPageNamesEverySegmentInBothViewsAndListsTheJoints) {
  const TSegmentCase& c = GetParam();
  const TDesignState state = DesignFor({});
  TWorkshopOptions options;
  options.route = c.route;
  QTemporaryDir dir;
  const std::string pdf = dir.filePath("bent.pdf").toStdString();
  WritePdf(BuildChamberModel(state, options), TPaper::A4, QString::fromStdString(pdf));
  const TTextPage page = TextLayout(pdf).at(0);

  double tables_top = page.height;
  std::vector<std::string> lines;
  for (const TTextLine& line : page.lines) {
    lines.push_back(line.text);
    if (line.text.rfind("Inputs", 0) == 0) tables_top = std::min(tables_top, line.box.y0);
  }
  ASSERT_LT(tables_top, page.height);
  // The views stand left of the list of joints.
  double list_left = page.width;
  for (const TTextLine& line : page.lines) {
    if (line.text == "Joints along the centreline") list_left = line.box.x0;
  }
  ASSERT_LT(list_left, page.width);
  std::map<std::string, int> above;
  for (const TTextLine& line : page.lines) {
    for (const TTextWord& word : line.words) {
      if (word.box.y1 < tables_top && word.box.x1 < list_left) ++above[word.text];
    }
  }
  std::map<std::string, int> in_section;
  const std::vector<TPiece> pieces = Pieces(state, c.route);
  for (const TPiece& piece : pieces) ++in_section[piece.name.substr(0, piece.name.find(' '))];
  std::map<std::string, int> seen;
  for (const TPiece& piece : pieces) {
    const std::string section = piece.name.substr(0, piece.name.find(' '));
    const int number = ++seen[section];
    const std::string tag = section.substr(0, 1) + (in_section[section] > 1 ? std::to_string(number) : "");
    EXPECT_EQ(above[tag], 2) << tag << " for " << piece.name;
  }
  const auto has_line = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) != lines.end();
  };
  EXPECT_TRUE(has_line("Joints along the centreline"));
  for (std::size_t j = 0; j < c.route.size(); ++j) {
    const TBend& bend = c.route[j];
    std::string row =
        std::to_string(j + 1) + ": " + OneTenth(bend.position) + " mm from the port, " + DegreesText(bend.angle);
    if (bend.roll != 0) row += ", roll " + DegreesText(bend.roll);
    EXPECT_TRUE(has_line(row)) << row;
  }
  // Both views carry their axes: z to the right, and x (plan) or y (elevation) up.
  EXPECT_EQ(above["z"], 2);
  EXPECT_EQ(above["x"], 1);
  EXPECT_EQ(above["y"], 1);

  // No line of the views runs through any of their texts or the list's:
  // the pixels under each word, with the page rendered without its text.
  const int dpi = 300;
  const double px_per_mm = dpi / 25.4;
  const TImage drawn = RenderWithoutText(pdf, 1, dpi);
  for (const TTextLine& line : page.lines) {
    for (const TTextWord& word : line.words) {
      if (word.box.y1 >= tables_top) continue;
      int ink = 0;
      for (int y = static_cast<int>(std::ceil(word.box.y0 * px_per_mm - 0.5));
           y <= static_cast<int>(std::floor(word.box.y1 * px_per_mm - 0.5)); ++y) {
        for (int x = static_cast<int>(std::ceil(word.box.x0 * px_per_mm - 0.5));
             x <= static_cast<int>(std::floor(word.box.x1 * px_per_mm - 0.5)); ++x) {
          if (x >= 0 && y >= 0 && x < drawn.width && y < drawn.height && !(drawn.At(x, y) == TRgb{255, 255, 255})) {
            ++ink;
          }
        }
      }
      EXPECT_EQ(ink, 0) << "a line runs through \"" << word.text << "\" of \"" << line.text << "\"";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Routes, SegmentPages, testing::ValuesIn(kSegmentCases),
                         [](const testing::TestParamInfo<TSegmentCase>& info) { return std::string(info.param.name); });

// The flat frame's upper face, x then y, rolls up to the outside of the
// tube: its normal points away from the axis, for a cylinder and for cones
// widening and narrowing.
TEST(SegmentPages, PrintedFaceRollsUpOutside) {
  const TSectionShape shapes[] = {
      {TSection::Header, 15, 15, 300}, {TSection::Diffuzor, 15, 37.5, 367.9}, {TSection::Konfuzor, 37.5, 9.3, 229.7}};
  for (const TSectionShape& shape : shapes) {
    SCOPED_TRACE(static_cast<int>(shape.section));
    for (const double azimuth : {0.3, 1.7, 3.1, 4.6}) {
      const TPoint p = FlatPoint(shape, azimuth, shape.length / 2);
      const double h = 0.01;
      const TVec3 o = RollUp(shape, p);
      const TVec3 along_x = RollUp(shape, {p.x + h, p.y}) - o;
      const TVec3 along_y = RollUp(shape, {p.x, p.y + h}) - o;
      const TVec3 normal{along_x.y * along_y.z - along_x.z * along_y.y, along_x.z * along_y.x - along_x.x * along_y.z,
                         along_x.x * along_y.y - along_x.y * along_y.x};
      // The rolled frame's axis is z: outwards is (x, y) of the point.
      EXPECT_GT(normal.x * o.x + normal.y * o.y, 0) << "azimuth " << azimuth;
    }
  }
}

}  // namespace
