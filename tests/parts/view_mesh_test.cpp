// What the 3-D view draws: every vertex of a part on its section's
// mid-surface as the design's own numbers give it, the parts in the model's
// order each with vertices of its own, neighbouring parts meeting at their
// joints, and the seams, joints and ends drawn where they belong.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "parts/chamber_model.h"
#include "parts/view_mesh.h"
#include "tests/parts/five_bends.h"
#include "tests/support/design_for.h"
#include "tests/support/section_forms.h"

using namespace zelvanor;

namespace {

// How far a vertex may lie from its section's mid-surface: a section's
// square end shares the ring of the section before it where their circles
// differ by less than the mesh's chord (a thick sheet's allowance on a
// cylinder beside a shallow cone).
double Slack(const TSectionForm&) { return TMeshLimits{}.chord; }

double Slope(const TSectionForm& form) { return FormSlope(form); }

TChamberModel Model(const TTexts& texts, double thickness, TRoute route = {}, std::optional<TFlatSize> max_part = {}) {
  TWorkshopOptions options;
  options.thickness = thickness;
  options.route = std::move(route);
  options.max_part = max_part;
  TModelContents contents;
  contents.flat_parts = false;
  contents.nesting = false;
  contents.straight_pie_chamber = true;
  return BuildChamberModel(DesignFor(texts), options, contents);
}

// A point in the frame whose columns are the motion's axes.
TVec3 Into(const TRigidMotion& m, TVec3 p) {
  const TVec3 d = p - m.origin;
  return {Dot(d, m.x_axis), Dot(d, m.y_axis), Dot(d, m.z_axis)};
}

bool Same(TVec3 a, TVec3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

struct TStraightCase {
  const char* name;
  TTexts texts;
  double thickness;
};

const TStraightCase kStraightCases[] = {
    {"DefaultBare", {}, 0},
    {"DefaultSheet", {}, 1.5},
    {"SteepKonfuzor", {{"ksz", "60"}}, 1},
    {"NoBelly", {{"ford", "12000"}}, 1.5},
};

class StraightViewMesh : public testing::TestWithParam<TStraightCase> {};

TEST_P(StraightViewMesh, EveryVertexLiesOnItsSectionsMidSurface) {
  const TStraightCase& c = GetParam();
  const TChamberModel model = Model(c.texts, c.thickness);
  const std::vector<TSectionForm> forms = SectionForms(model.state);
  const TViewMesh mesh = ViewMesh(model);
  ASSERT_EQ(mesh.parts, static_cast<int>(forms.size()));
  ASSERT_EQ(mesh.positions.size(), mesh.normals.size());
  ASSERT_EQ(mesh.positions.size(), mesh.vertex_part.size());
  std::set<int> seen;
  double worst = 0;
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const int part = mesh.vertex_part[i];
    if (part == kStripPart) continue;
    ASSERT_GE(part, 0);
    ASSERT_LT(part, mesh.parts);
    seen.insert(part);
    const TSectionForm& form = forms[static_cast<std::size_t>(part)];
    const TVec3 p = mesh.positions[i];
    const double axial = p.z - form.start;
    ASSERT_GE(axial, -0.1) << "part " << part;
    ASSERT_LE(axial, form.length + 0.1) << "part " << part;
    const double off = std::fabs(std::hypot(p.x, p.y) - MidRadius(form, axial, c.thickness));
    worst = std::max(worst, off / Slack(form));
    // Outwards: along the radius, and leaning back as the cone's side does.
    const TVec3 n = mesh.normals[i];
    EXPECT_NEAR(Norm(n), 1, 1e-9);
    const TVec3 out{p.x / std::hypot(p.x, p.y), p.y / std::hypot(p.x, p.y), -Slope(form)};
    EXPECT_NEAR(Dot(n, out) / Norm(out), 1, 1e-6) << "part " << part << " vertex " << i;
  }
  EXPECT_LT(worst, 1);
  EXPECT_EQ(seen.size(), forms.size());
}

TEST_P(StraightViewMesh, TrianglesFaceOutwardsAndStayInOnePart) {
  const TChamberModel model = Model(GetParam().texts, GetParam().thickness);
  const TViewMesh mesh = ViewMesh(model);
  ASSERT_EQ(mesh.indices.size() % 3, 0u);
  for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
    const TVec3 a = mesh.positions[mesh.indices[t]];
    const TVec3 b = mesh.positions[mesh.indices[t + 1]];
    const TVec3 c = mesh.positions[mesh.indices[t + 2]];
    const int part = mesh.vertex_part[mesh.indices[t]];
    ASSERT_EQ(mesh.vertex_part[mesh.indices[t + 1]], part);
    ASSERT_EQ(mesh.vertex_part[mesh.indices[t + 2]], part);
    // A strip between two sections stands across the axis.
    if (part == kStripPart) continue;
    const TVec3 centre = (1.0 / 3) * (a + b + c);
    EXPECT_GT(Dot(Cross(b - a, c - a), {centre.x, centre.y, 0}), 0) << "triangle " << t / 3;
  }
}

TEST_P(StraightViewMesh, JointsAndEndsAreCirclesWhereTheSectionsEnd) {
  const TStraightCase& c = GetParam();
  const TChamberModel model = Model(c.texts, c.thickness);
  const std::vector<TSectionForm> forms = SectionForms(model.state);
  const TViewMesh mesh = ViewMesh(model);
  // Where each kind of ring lies along the axis, with the radius there.
  std::vector<std::tuple<TLineKind, double, double, double>> expected{
      {TLineKind::End, 0, MidRadius(forms.front(), 0, c.thickness), Slack(forms.front())}};
  double slack = 0;
  for (std::size_t k = 0; k < forms.size(); ++k) {
    slack = std::max(slack, Slack(forms[k]));
    expected.emplace_back(k + 1 < forms.size() ? TLineKind::Joint : TLineKind::End, forms[k].start + forms[k].length,
                          MidRadius(forms[k], forms[k].length, c.thickness), slack);
  }
  std::size_t ring = 0;
  int seams = 0;
  for (const TLineStrip& line : mesh.lines) {
    ASSERT_GE(line.points.size(), 2u);
    if (line.kind == TLineKind::Seam) {
      ++seams;
      EXPECT_FALSE(line.closed);
      const TVec3 first = mesh.positions[line.points.front()];
      for (const std::uint32_t i : line.points) {
        const TVec3 p = mesh.positions[i];
        EXPECT_NEAR(std::atan2(p.y, p.x), std::atan2(first.y, first.x), 1e-9) << "a seam runs along the axis";
      }
      continue;
    }
    ASSERT_LT(ring, expected.size());
    const auto [kind, axial, radius, off] = expected[ring++];
    EXPECT_EQ(line.kind, kind);
    EXPECT_TRUE(line.closed);
    EXPECT_GE(line.points.size(), 8u);
    const double z = mesh.positions[line.points.front()].z;
    EXPECT_NEAR(z, axial, off);
    for (const std::uint32_t i : line.points) {
      const TVec3 p = mesh.positions[i];
      EXPECT_NEAR(p.z, z, 1e-9) << "a square end";
      EXPECT_NEAR(std::hypot(p.x, p.y), radius, std::max(off, 1e-6));
    }
  }
  EXPECT_EQ(ring, expected.size());
  EXPECT_EQ(seams, mesh.parts);
  const double total = forms.back().start + forms.back().length;
  EXPECT_LT(Norm(mesh.port), 1e-9);
  EXPECT_LT(Norm(mesh.tailpipe_end - TVec3{0, 0, total}), slack);
}

INSTANTIATE_TEST_SUITE_P(Cases, StraightViewMesh, testing::ValuesIn(kStraightCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TBentCase {
  const char* name;
  std::optional<TFlatSize> max_part;
};

const TBentCase kBentCases[] = {{"Segments", {}}, {"Pieces", TFlatSize{200, 200}}};

class BentViewMesh : public testing::TestWithParam<TBentCase> {};

TEST_P(BentViewMesh, PartsFollowTheModelAndLieOnTheirSections) {
  const TChamberModel model = Model({}, 1.5, kFiveBends, GetParam().max_part);
  const std::vector<TPieSegment>& segments = GeometryChamber(model).segments;
  const std::vector<TSectionForm> forms = SectionForms(model.state);
  ASSERT_EQ(forms.size(), 5u) << "every section, so that a section's number picks its form";
  const TViewMesh mesh = ViewMesh(model);
  ASSERT_EQ(mesh.parts, static_cast<int>(segments.size()));
  EXPECT_GT(segments.size(), forms.size() + kFiveBends.size() - 1);
  // Each part's vertices, in its rolled frame, lie on its section's own
  // surface and between its section's square ends.
  std::vector<double> worst(segments.size(), 0);
  std::vector<int> count(segments.size(), 0);
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const int part = mesh.vertex_part[i];
    if (part == kStripPart) continue;
    const TPieSegment& segment = segments[static_cast<std::size_t>(part)];
    const TSectionForm& form = forms[static_cast<std::size_t>(segment.shape.section)];
    const TVec3 p = Into(segment.placement, mesh.positions[i]);
    ASSERT_GE(p.z, -0.1);
    ASSERT_LE(p.z, form.length + 0.1);
    worst[part] = std::max(worst[part], std::fabs(std::hypot(p.x, p.y) - MidRadius(form, p.z, 1.5)) / Slack(form));
    ++count[part];
  }
  int previous_section = 0;
  for (std::size_t k = 0; k < segments.size(); ++k) {
    EXPECT_GT(count[k], 0) << "part " << k;
    EXPECT_LT(worst[k], 1) << "part " << k;
    const int section = static_cast<int>(segments[k].shape.section);
    EXPECT_GE(section, previous_section) << "the parts run from the port to the tailpipe";
    previous_section = section;
  }
}

TEST_P(BentViewMesh, NeighboursMeetAtEveryJointAndTheEndsAreNamedWhereTheyAre) {
  const TChamberModel model = Model({}, 1.5, kFiveBends, GetParam().max_part);
  const TPieChamber& chamber = GeometryChamber(model);
  const TViewMesh mesh = ViewMesh(model);
  std::vector<std::vector<TVec3>> of_part(chamber.segments.size());
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    if (mesh.vertex_part[i] != kStripPart) of_part[mesh.vertex_part[i]].push_back(mesh.positions[i]);
  }
  std::vector<const TLineStrip*> joints;
  for (const TLineStrip& line : mesh.lines) {
    if (line.kind == TLineKind::Joint) joints.push_back(&line);
  }
  ASSERT_EQ(joints.size(), chamber.segments.size() - 1);
  for (std::size_t k = 0; k < joints.size(); ++k) {
    const TLineStrip& joint = *joints[k];
    // Across a cut the next part starts on the very points, and at a
    // square section end too: the default design's sheet leaves its
    // sections' circles less than the chord apart.
    for (const std::uint32_t i : joint.points) {
      ASSERT_EQ(mesh.vertex_part[i], static_cast<int>(k));
      const TVec3 p = mesh.positions[i];
      bool shared = false;
      for (const TVec3& q : of_part[k + 1]) shared = shared || Same(p, q);
      EXPECT_TRUE(shared) << "joint " << k + 1;
    }
  }
  // The joint centres of the route lie on the centreline between the ends.
  EXPECT_LT(Norm(mesh.port), 1e-6);
  const TPieSegment& last = chamber.segments.back();
  const TSectionForm tail = SectionForms(model.state).back();
  EXPECT_LT(Norm(Into(last.placement, mesh.tailpipe_end) - TVec3{0, 0, tail.length}), 1e-6);
  EXPECT_GT(Norm(mesh.tailpipe_end), 0.8 * (tail.start + tail.length)) << "the tailpipe's end lies far from the port";
}

INSTANTIATE_TEST_SUITE_P(Cases, BentViewMesh, testing::ValuesIn(kBentCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
