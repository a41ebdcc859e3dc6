#include "drawing/route_views.h"

#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "drawing/chamber_page.h"
#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/page_labels.h"
#include "engine/number_text.h"
#include "parts/convex_hull.h"
#include "parts/geometry_types.h"
#include "parts/section_names.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

constexpr double kLabelEm = 3.4;    // the views' names
constexpr double kLabelRow = 6;     // mm from a view's name down to its room
constexpr double kMargin = 14;      // mm around a view for its joints' labels
constexpr double kViewGap = 6;      // mm between the two views' rooms
constexpr double kNumberEm = 2.8;   // the joints' numbers and the bends' angles
constexpr double kCircle = 2.2;     // radius of a joint number's circle, mm
constexpr double kLeaderReach = 4;  // from the silhouette out to the circle, mm
constexpr double kTextGap = 1;      // between the circle and the angle
constexpr int kMaxPushes = 12;      // steps outwards a label takes to get clear of the others
constexpr double kPush = 2.5;       // mm each

constexpr double kAxisArm = 6;      // mm of each arrow of a view's axes
constexpr double kAxisGap = 4;      // from a view's name to its axes
constexpr double kArrowHead = 1.2;  // mm
constexpr double kTagGap = 1.5;     // from a segment's silhouette out to its name
constexpr double kListEm = 2.8;     // the list of joints
constexpr double kListRow = 4.2;
constexpr double kListGap = 8;  // between the views and the list

const QColor kLineColor(0, 0, 0);

using TProjection = TPoint (*)(TVec3);

// Page directions: z to the right, and up the page x in the plan, y in the
// elevation.
TPoint PlanPoint(TVec3 v) { return {v.z, -v.x}; }
TPoint ElevationPoint(TVec3 v) { return {v.z, -v.y}; }

QPointF Painted(TPoint p) { return {p.x, p.y}; }

// A segment's two edges in the chamber's frame.
struct TSegmentEdges {
  std::vector<TVec3> start;
  std::vector<TVec3> end;
};

std::vector<TVec3> Placed(const TPieSegment& segment, const std::vector<TPoint>& flat) {
  std::vector<TVec3> points;
  for (const TPoint& p : flat) points.push_back(Apply(segment.placement, RollUp(segment.shape, p)));
  return points;
}

double RadiusAt(const TSectionShape& shape, double axial) {
  if (shape.length <= 0) return shape.from_radius;
  return shape.from_radius + (shape.to_radius - shape.from_radius) * axial / shape.length;
}

// "30°", "13.3°": to a tenth, without a trailing zero.
QString Degrees(double value) {
  return ToQString(WithoutTrailingZeros(FixedText(value, 1).toStdString())) + QChar(0x00B0);
}

QString BendText(const TBend& bend, const TPageTexts& texts) {
  QString text = Degrees(bend.angle);
  if (bend.roll != 0) text += texts.roll.arg(Degrees(bend.roll));
  return text;
}

QPointF Unit(QPointF v) {
  const double length = std::hypot(v.x(), v.y());
  return length > 1e-9 ? v / length : QPointF();
}

struct TJointMark {
  TVec3 centre;
  TVec3 before;  // unit axes
  TVec3 after;
  double radius = 0;  // of the chamber there, mm
  QString number;
  QString angle;
};

// A segment named where its piece of the centreline runs: "D2" for the
// diffuser's second.
struct TSegmentTag {
  TVec3 middle;
  TVec3 axis;  // unit, along the centreline there
  double radius = 0;
  QString tag;
};

struct TView {
  QString name;
  TProjection project;
  bool angles;  // the bends' angles are written in this view
  QString up;   // the chamber frame's axis up the page
};

// The label's box beside `at`, on the side `out` points to.
QRectF BoxBeside(QPointF at, QPointF out, QSizeF size) {
  QPointF top_left = at - QPointF(size.width() / 2, size.height() / 2);
  top_left += QPointF(out.x() * size.width() / 2, out.y() * size.height() / 2);
  return {top_left, size};
}

class TViewsDrawing {
 public:
  TViewsDrawing(TPageCanvas& canvas, double n) : canvas_(canvas), n_(n) {}

  void Draw(const TView& view, const std::vector<TSegmentEdges>& edges, const std::vector<TVec3>& centreline,
            const std::vector<TJointMark>& joints, QPointF origin) {
    const auto page = [&](TVec3 v) {
      const TPoint p = view.project(v);
      return TPoint{origin.x() + p.x / n_, origin.y() + p.y / n_};
    };
    const TStroke outline{kLineColor, kOutlineWidth};
    const TStroke thin{kLineColor, kAnnotationWidth};
    for (const TSegmentEdges& segment : edges) {
      // A segment is a convex piece of its cone between two planes, so its
      // silhouette is the hull of its two edges.
      std::vector<TPoint> points;
      for (const std::vector<TVec3>* edge : {&segment.start, &segment.end}) {
        QPainterPath curve;
        for (std::size_t i = 0; i < edge->size(); ++i) {
          const TPoint p = page((*edge)[i]);
          points.push_back(p);
          if (i == 0) {
            curve.moveTo(Painted(p));
          } else {
            curve.lineTo(Painted(p));
          }
        }
        canvas_.Path(curve, thin);
      }
      QPolygonF hull;
      for (const TPoint& p : ConvexHull(points)) hull << Painted(p);
      hulls_.push_back(hull);
      QPainterPath silhouette;
      silhouette.addPolygon(hull);
      silhouette.closeSubpath();
      canvas_.Path(silhouette, outline);
    }
    QPainterPath axis;
    for (std::size_t i = 0; i < centreline.size(); ++i) {
      if (i == 0) {
        axis.moveTo(Painted(page(centreline[i])));
      } else {
        axis.lineTo(Painted(page(centreline[i])));
      }
    }
    canvas_.Path(axis, {kLineColor, kAnnotationWidth, true});

    const QColor color = InkColor(TInk::Annotation);
    const TStroke leader{color, kAnnotationWidth};
    for (const TJointMark& joint : joints) {
      const QPointF at = Painted(page(joint.centre));
      const QPointF in = Unit(Painted(view.project(joint.before)));
      const QPointF on = Unit(Painted(view.project(joint.after)));
      // Out of the bend, away from where it turns to; a bend seen edge on
      // has its labels above the axis.
      QPointF out = Unit(in - on);
      if (std::hypot(out.x(), out.y()) < 0.5 || std::hypot(on.x() - in.x(), on.y() - in.y()) < 1e-3) {
        out = std::hypot(in.x(), in.y()) > 0.5 ? QPointF(in.y(), -in.x()) : QPointF(0, -1);
        if (out.y() > 0) out = -out;
      }
      const QString angle = view.angles ? joint.angle : QString();
      const TPoint angle_size = angle.isEmpty() ? TPoint{0, 0} : canvas_.TextSize(angle, kNumberEm);
      // The nearest free place out of the bend, a step further out or
      // aside each time; crowded out, the first.
      const double reach = joint.radius / n_ + kLeaderReach + kCircle;
      const QPointF aside(-out.y(), out.x());
      QPointF circle;
      QRectF angle_box;
      bool placed = false;
      for (int steps = 0; steps <= kMaxPushes && !placed; ++steps) {
        for (int shift = 0; shift <= steps && !placed; ++shift) {
          for (const int sign : {1, -1}) {
            if (shift == 0 && sign < 0) continue;
            const QPointF centre = at + (reach + (steps - shift) * kPush) * out + sign * shift * kPush * aside;
            const QRectF circle_box(centre - QPointF(kCircle, kCircle), QSizeF(2 * kCircle, 2 * kCircle));
            const QRectF text_box = angle.isEmpty() ? QRectF()
                                                    : BoxBeside(centre + (kCircle + kTextGap) * out, out,
                                                                QSizeF(angle_size.x, angle_size.y));
            const bool first = steps == 0;
            const QLineF leader_line(at, centre - kCircle * Unit(centre - at));
            const bool clear = Clear(circle_box) && Clear(text_box) && Clear(leader_line);
            if (first || clear) {
              circle = centre;
              angle_box = text_box;
              placed = clear;
            }
            if (placed) break;
          }
        }
      }
      taken_.push_back(QRectF(circle - QPointF(kCircle, kCircle), QSizeF(2 * kCircle, 2 * kCircle)));
      leaders_.emplace_back(at, circle - kCircle * Unit(circle - at));
      if (!angle.isEmpty()) taken_.push_back(angle_box);
      canvas_.Line(at, circle - kCircle * Unit(circle - at), leader);
      QPainterPath ring;
      AddArc(ring, circle, kCircle, 0, 360);
      canvas_.Path(ring, leader);
      canvas_.Text(circle, joint.number, kNumberEm, Qt::AlignCenter, color);
      if (!angle.isEmpty()) canvas_.Text(angle_box.topLeft(), angle, kNumberEm, Qt::AlignLeft | Qt::AlignTop, color);
      bottom_ = std::max({bottom_, circle.y() + kCircle, angle.isEmpty() ? bottom_ : angle_box.bottom()});
    }
  }

  // Each segment's tag beside its piece of the centreline, on whichever
  // side is clear of the silhouettes, the labels and the leaders, a step
  // further out each time; crowded out, on the first side.
  void DrawTags(const TView& view, const std::vector<TSegmentTag>& tags, QPointF origin) {
    const auto page = [&](TVec3 v) {
      const TPoint p = view.project(v);
      return QPointF(origin.x() + p.x / n_, origin.y() + p.y / n_);
    };
    const QColor color = InkColor(TInk::Annotation);
    for (const TSegmentTag& tag : tags) {
      const QPointF at = page(tag.middle);
      QPointF across(-Unit(Painted(view.project(tag.axis))).y(), Unit(Painted(view.project(tag.axis))).x());
      // Seen end on, the axis gives no side: above.
      if (std::hypot(across.x(), across.y()) < 0.5) across = QPointF(0, 1);
      const TPoint size = canvas_.TextSize(tag.tag, kNumberEm);
      QRectF chosen;
      bool placed = false;
      for (int steps = 0; steps <= kMaxPushes && !placed; ++steps) {
        for (const double side : {-1.0, 1.0}) {
          const QPointF centre = at + side * (tag.radius / n_ + kTagGap + steps * kPush) * across +
                                 side * QPointF(across.x() * size.x / 2, across.y() * size.y / 2);
          const QRectF box(centre - QPointF(size.x / 2, size.y / 2), QSizeF(size.x, size.y));
          if (steps == 0 && side < 0) chosen = box;
          if (Clear(box) && OffSilhouettes(box)) {
            chosen = box;
            placed = true;
            break;
          }
        }
      }
      taken_.push_back(chosen);
      canvas_.Text(chosen.topLeft(), tag.tag, kNumberEm, Qt::AlignLeft | Qt::AlignTop, color);
      bottom_ = std::max(bottom_, chosen.bottom());
    }
  }

  // Keeps later labels off a box.
  void Take(const QRectF& box) { taken_.push_back(box); }

  double Bottom() const { return bottom_; }
  void Reach(double y) { bottom_ = std::max(bottom_, y); }

 private:
  // Clear of the labels and leaders placed so far.
  bool Clear(const QRectF& box) const {
    if (box.isEmpty()) return true;
    const QRectF near = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    return std::none_of(taken_.begin(), taken_.end(), [&](const QRectF& t) { return t.intersects(near); }) &&
           std::none_of(leaders_.begin(), leaders_.end(), [&](const QLineF& l) { return Meets(l, near); });
  }
  bool Clear(const QLineF& leader) const {
    return std::none_of(taken_.begin(), taken_.end(), [&](const QRectF& t) { return Meets(leader, t); });
  }
  // Clear of every segment's silhouette drawn so far.
  bool OffSilhouettes(const QRectF& box) const {
    const QRectF near = box.adjusted(-0.5, -0.5, 0.5, 0.5);
    return std::none_of(hulls_.begin(), hulls_.end(), [&](const QPolygonF& hull) {
      if (hull.containsPoint(near.center(), Qt::OddEvenFill)) return true;
      for (qsizetype i = 0; i < hull.size(); ++i) {
        if (Meets(QLineF(hull[i], hull[(i + 1) % hull.size()]), near)) return true;
      }
      return false;
    });
  }
  static bool Meets(const QLineF& line, const QRectF& box) {
    return SegmentMeetsBox({line.x1(), line.y1()}, {line.x2(), line.y2()},
                           {box.left(), box.top(), box.right(), box.bottom()});
  }

  TPageCanvas& canvas_;
  double n_;
  std::vector<QRectF> taken_;
  std::vector<QLineF> leaders_;
  std::vector<QPolygonF> hulls_;
  double bottom_ = -1e300;
};

QRectF ModelBounds(TProjection project, const std::vector<TSegmentEdges>& edges) {
  std::vector<TPoint> points;
  for (const TSegmentEdges& segment : edges) {
    for (const std::vector<TVec3>* edge : {&segment.start, &segment.end}) {
      for (const TVec3& v : *edge) points.push_back(project(v));
    }
  }
  const TBox box = BoxAround(points);
  return {QPointF(box.x0, box.y0), QPointF(box.x1, box.y1)};
}

// The view's axes in its name's row, right of the name: z to the right
// and the axis the view shows up the page, each an arrow with its letter.
QRectF DrawAxes(TPageCanvas& canvas, QPointF name_top_left, const QString& name, const QString& up) {
  const QColor color = InkColor(TInk::Annotation);
  const TStroke stroke{color, kAnnotationWidth};
  const TPoint name_size = canvas.TextSize(name, kLabelEm);
  const QPointF origin(name_top_left.x() + name_size.x + kAxisGap, name_top_left.y() + kLabelRow - 0.5);
  const QPointF right_end = origin + QPointF(kAxisArm, 0);
  const QPointF up_end = origin - QPointF(0, kAxisArm);
  canvas.Line(origin, right_end, stroke);
  canvas.Line(origin, up_end, stroke);
  for (const double side : {-1.0, 1.0}) {
    canvas.Line(right_end, right_end + QPointF(-kArrowHead, side * kArrowHead / 2), stroke);
    canvas.Line(up_end, up_end + QPointF(side * kArrowHead / 2, kArrowHead), stroke);
  }
  const TPoint z_size = canvas.TextSize(QStringLiteral("z"), kNumberEm);
  const TPoint up_size = canvas.TextSize(up, kNumberEm);
  canvas.Text(right_end + QPointF(0.8, 0), QStringLiteral("z"), kNumberEm, Qt::AlignLeft | Qt::AlignVCenter, color);
  canvas.Text(up_end + QPointF(0.8, 0), up, kNumberEm, Qt::AlignLeft | Qt::AlignTop, color);
  const double right = std::max(right_end.x() + 0.8 + z_size.x, up_end.x() + 0.8 + up_size.x);
  return QRectF(QPointF(origin.x() - kArrowHead, up_end.y()), QPointF(right, origin.y() + z_size.y / 2));
}

// "D2": the section's first letter and, when it has several, the segment's number.
QString Tag(const TPieSegment& segment, const TPageTexts& texts) {
  QString tag = texts.section_tags.at(static_cast<std::size_t>(segment.shape.section));
  if (segment.segments > 1) tag += QString::number(segment.segment);
  return tag;
}

// The joints' positions along the centreline with their bends, and what
// the segments' tags stand for.
QStringList JointList(const TPieChamber& chamber, const TRoute& route, TUnits units, const TPageTexts& texts) {
  QStringList lines{texts.joints_title};
  for (std::size_t i = 0; i < route.size(); ++i) {
    lines << texts.joint_line.arg(QString::number(i + 1), LengthWithUnit(route[i].position, units),
                                  BendText(route[i], texts));
  }
  lines << QString() << texts.segments_title;
  std::vector<TSection> sections;
  for (const TPieSegment& segment : chamber.segments) {
    if (sections.empty() || sections.back() != segment.shape.section) sections.push_back(segment.shape.section);
  }
  for (const TSection section : sections) {
    const auto index = static_cast<std::size_t>(section);
    lines << texts.tag_line.arg(texts.section_tags.at(index), texts.section_names.at(index));
  }
  const auto diffuser = static_cast<std::size_t>(TSection::Diffuzor);
  lines << texts.tag_example.arg(texts.section_tags.at(diffuser) + QStringLiteral("2"), texts.section_names.at(diffuser));
  return lines;
}

}  // namespace

TRouteViewsDrawn DrawRouteViews(TPageCanvas& canvas, const TPieChamber& chamber, const TRoute& route,
                                const QRectF& whole_area, TUnits units, const TPageTexts& texts) {
  std::vector<TSegmentEdges> edges;
  std::vector<TVec3> centreline;
  std::vector<TJointMark> joints;
  std::vector<TSegmentTag> tags;
  for (const TPieSegment& segment : chamber.segments) {
    edges.push_back({Placed(segment, StartEdgePoints(segment)), Placed(segment, EndEdgePoints(segment))});
    const TVec3 from = Apply(segment.placement, {0, 0, segment.start_centre});
    if (centreline.empty() || Norm(from - centreline.back()) > 1e-6) centreline.push_back(from);
    centreline.push_back(Apply(segment.placement, {0, 0, segment.end_centre}));
    const double middle = (segment.start_centre + segment.end_centre) / 2;
    tags.push_back({Apply(segment.placement, {0, 0, middle}), Turn(segment.placement, {0, 0, 1}),
                    RadiusAt(segment.shape, middle), Tag(segment, texts)});
    if (segment.end_bend == 0) continue;
    for (const TJoint& joint : chamber.joints) {
      if (joint.bend != segment.end_bend) continue;
      const TBend& bend = route[static_cast<std::size_t>(joint.bend - 1)];
      joints.push_back({joint.centre, joint.axis_before, joint.axis_after, RadiusAt(segment.shape, segment.end_centre),
                        QString::number(joint.bend), BendText(bend, texts)});
    }
  }

  // The list stands right of the views, which take the rest of the area.
  const QStringList list = JointList(chamber, route, units, texts);
  const TPoint list_size = canvas.TextSize(list.join('\n'), kListEm);
  const QRectF area = whole_area.adjusted(0, 0, -(list_size.x + kListGap), 0);
  const QColor list_color = InkColor(TInk::Annotation);
  double list_y = whole_area.top();
  for (const QString& line : list) {
    canvas.Text({whole_area.right() - list_size.x, list_y}, line, kListEm, Qt::AlignLeft | Qt::AlignTop, list_color);
    list_y += kListRow;
  }
  const TView plan{texts.plan, PlanPoint, true, QStringLiteral("x")};
  const TView elevation{texts.elevation, ElevationPoint, false, QStringLiteral("y")};
  const QRectF plan_bounds = ModelBounds(plan.project, edges);
  const QRectF elevation_bounds = ModelBounds(elevation.project, edges);

  // Each view's room is its drawing with kMargin around it and its name
  // above; the larger scale of the two arrangements wins, stacked when equal.
  const double room_extra = kLabelRow + 2 * kMargin;
  const double stacked = SideViewScale(std::max(plan_bounds.width(), elevation_bounds.width()),
                                       plan_bounds.height() + elevation_bounds.height(), area.width() - 2 * kMargin,
                                       area.height() - 2 * room_extra - kViewGap);
  const double beside = SideViewScale(plan_bounds.width() + elevation_bounds.width(),
                                      std::max(plan_bounds.height(), elevation_bounds.height()),
                                      area.width() - 4 * kMargin - kViewGap, area.height() - room_extra);
  const bool side_by_side = beside < stacked;
  const double n = side_by_side ? beside : stacked;

  TViewsDrawing drawing(canvas, n);
  double right = area.left();
  const QColor label_color = InkColor(TInk::Annotation);
  const auto draw = [&](const TView& view, const QRectF& bounds, QPointF room_top_left) {
    canvas.Text(room_top_left, view.name, kLabelEm, Qt::AlignLeft | Qt::AlignTop, label_color);
    drawing.Take(DrawAxes(canvas, room_top_left, view.name, view.up));
    const QPointF drawing_top_left = room_top_left + QPointF(kMargin, kLabelRow + kMargin);
    const QPointF origin = drawing_top_left - bounds.topLeft() / n;
    drawing.Draw(view, edges, centreline, joints, origin);
    drawing.DrawTags(view, tags, origin);
    drawing.Reach(drawing_top_left.y() + bounds.height() / n);
    right = std::max(right, drawing_top_left.x() + bounds.width() / n + kMargin);
  };
  // The elevation above the plan, or left of it, as views are set out
  // in first-angle projection; stacked, they share their z.
  if (side_by_side) {
    draw(elevation, elevation_bounds, area.topLeft());
    draw(plan, plan_bounds, area.topLeft() + QPointF(elevation_bounds.width() / n + 2 * kMargin + kViewGap, 0));
  } else {
    const double left = std::min(plan_bounds.left(), elevation_bounds.left());
    const QRectF elevation_room(QPointF(left, elevation_bounds.top()), elevation_bounds.bottomRight());
    const QRectF plan_room(QPointF(left, plan_bounds.top()), plan_bounds.bottomRight());
    draw(elevation, elevation_room, area.topLeft());
    draw(plan, plan_room, area.topLeft() + QPointF(0, room_extra + elevation_bounds.height() / n + kViewGap));
  }
  return {n, std::max(drawing.Bottom(), list_y), std::max(right, whole_area.right())};
}

}  // namespace zelvanor
