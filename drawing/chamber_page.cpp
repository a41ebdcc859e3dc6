#include "drawing/chamber_page.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "drawing/ink_colors.h"
#include "drawing/number_text.h"

namespace {

constexpr double kTitleEm = 4.2;
constexpr double kTextEm = 3;
constexpr double kDimEm = 2.8;
constexpr double kRowHeight = 4.6;
constexpr double kDimRow = 9;     // mm between dimension rows
constexpr double kArrow = 2;
constexpr double kDrawingShare = 0.5;  // of the content zone's height

const QColor kLineColor(0, 0, 0);

void Arrow(TPageCanvas& canvas, QPointF tip, QPointF towards_tip, const TStroke& stroke) {
  const QPointF back = towards_tip;  // unit vector along the line, pointing at the tip
  const QPointF side(-back.y(), back.x());
  canvas.Line(tip, tip - kArrow * back + 0.35 * kArrow * side, stroke);
  canvas.Line(tip, tip - kArrow * back - 0.35 * kArrow * side, stroke);
}

// A horizontal dimension at height `y` between x0 and x1, with extension
// lines from `from_y` and the text above the line.
void HorizontalDimension(TPageCanvas& canvas, double x0, double x1, double y, double from_y, const QString& text) {
  const TStroke stroke{InkColor(TInk::Annotation), kAnnotationWidth};
  const double overshoot = y > from_y ? 1.5 : -1.5;
  canvas.Line({x0, from_y}, {x0, y + overshoot}, stroke);
  canvas.Line({x1, from_y}, {x1, y + overshoot}, stroke);
  canvas.Line({x0, y}, {x1, y}, stroke);
  const double direction = x1 >= x0 ? 1 : -1;
  Arrow(canvas, {x1, y}, {direction, 0}, stroke);
  Arrow(canvas, {x0, y}, {-direction, 0}, stroke);
  canvas.Text({(x0 + x1) / 2, y - 0.6}, text, kDimEm, Qt::AlignHCenter | Qt::AlignBottom, InkColor(TInk::Annotation));
}

// A diameter across a cylinder from top y0 to bottom y1, its text above the
// outline at `text_y`, where a thin pipe leaves no room inside.
void VerticalDimension(TPageCanvas& canvas, double x, double y0, double y1, double text_y, const QString& text) {
  const TStroke stroke{InkColor(TInk::Annotation), kAnnotationWidth};
  canvas.Line({x, text_y}, {x, y1}, stroke);
  Arrow(canvas, {x, y0}, {0, -1}, stroke);
  Arrow(canvas, {x, y1}, {0, 1}, stroke);
  canvas.Text({x + 0.8, text_y}, text, kDimEm, Qt::AlignLeft | Qt::AlignBottom, InkColor(TInk::Annotation));
}

struct TRow {
  QString label;
  QString value;
};

// A titled two-column list; returns its bottom.
double Table(TPageCanvas& canvas, QPointF at, double width, const QString& title, const std::vector<TRow>& rows) {
  const QColor color = InkColor(TInk::Annotation);
  canvas.Text(at, title, kTextEm * 1.15, Qt::AlignLeft | Qt::AlignTop, color);
  double y = at.y() + kRowHeight * 1.4;
  for (const TRow& row : rows) {
    canvas.Text({at.x(), y}, row.label, kTextEm, Qt::AlignLeft | Qt::AlignTop, color);
    canvas.Text({at.x() + width, y}, row.value, kTextEm, Qt::AlignRight | Qt::AlignTop, color);
    y += kRowHeight;
  }
  return y;
}

QString Fixed(long double value, int decimals) { return QString::number(static_cast<double>(value), 'f', decimals); }

}  // namespace

double SideViewScale(double length, double diameter, double width, double height) {
  for (double decade = 1;; decade *= 10) {
    for (const double step : {1.0, 2.0, 2.5, 5.0}) {
      const double n = step * decade;
      if (length / n <= width && diameter / n <= height) return n;
    }
    if (decade > 1e12) return decade;
  }
}

void DrawChamberPage(TPageCanvas& canvas, const TDesignState& state, const TPageZones& zones,
                     const QStringList& contents) {
  const TDesignInputs& in = state.inputs;
  const TDesignResults& r = state.results;
  const QRectF& content = zones.content;

  // Section ends along the axis; a negative belly length runs back.
  const std::array<double, 5> lengths{static_cast<double>(r.L1), static_cast<double>(r.L2),
                                      static_cast<double>(r.L3), static_cast<double>(r.L4),
                                      static_cast<double>(r.L5)};
  std::array<double, 6> ends{};
  for (std::size_t i = 0; i < lengths.size(); ++i) ends[i + 1] = ends[i] + lengths[i];
  const double lr = static_cast<double>(r.Lr);
  const double x_min = std::min({*std::min_element(ends.begin(), ends.end()), 0.0});
  const double x_max = std::max({*std::max_element(ends.begin(), ends.end()), lr});
  const double d1 = static_cast<double>(in.d1);
  const double d3 = static_cast<double>(r.D3);
  const double d5 = static_cast<double>(r.D5);
  const double diameter = std::max({d1, d3, d5});

  const QRectF area(content.left() + 6, content.top() + 8, content.width() - 40,
                    content.height() * kDrawingShare - 8);
  const double dimension_rows = 4 * kDimRow;
  const double n = SideViewScale(x_max - x_min, diameter, area.width(), area.height() - dimension_rows);
  // The drawing stands in the middle of its area: Lr and the diameters'
  // texts above the outline, the lengths below it.
  const double drawing_height = diameter / n + dimension_rows;
  const double axis_y = area.top() + (area.height() - drawing_height) / 2 + 2 * kDimRow + diameter / n / 2;
  const auto X = [&](double mm) { return area.left() + (mm - x_min) / n; };
  const auto Y = [&](double offset_mm) { return axis_y - offset_mm / n; };

  canvas.Text(zones.header.topLeft(),
              QStringLiteral("Expansion chamber \u2014 side view, scale 1:%1 \u2014 dimensions in mm").arg(n),
              kTitleEm, Qt::AlignLeft | Qt::AlignTop, kLineColor);

  // The outline: header, diffuser, belly, konfuzor, tailpipe.
  const std::array<double, 6> radii{d1 / 2, d1 / 2, d3 / 2, d3 / 2, d5 / 2, d5 / 2};
  const TStroke outline{kLineColor, kOutlineWidth};
  const TStroke thin{kLineColor, kAnnotationWidth};
  for (const double side : {1.0, -1.0}) {
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
      canvas.Line({X(ends[i]), Y(side * radii[i])}, {X(ends[i + 1]), Y(side * radii[i + 1])}, outline);
    }
  }
  canvas.Line({X(ends[0]), Y(radii[0])}, {X(ends[0]), Y(-radii[0])}, outline);
  canvas.Line({X(ends[5]), Y(radii[5])}, {X(ends[5]), Y(-radii[5])}, outline);
  for (std::size_t i = 1; i + 1 < ends.size(); ++i) {
    canvas.Line({X(ends[i]), Y(radii[i])}, {X(ends[i]), Y(-radii[i])}, thin);
  }
  canvas.Line({X(x_min) - 3, axis_y}, {X(x_max) + 3, axis_y}, {kLineColor, kAnnotationWidth, true});

  // Section names inside their sections, where they fit.
  const std::array<QString, 5> names{QStringLiteral("header"), QStringLiteral("diffuser"), QStringLiteral("belly"),
                                     QStringLiteral("konfuzor"), QStringLiteral("tailpipe")};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const double width = std::abs(lengths[i]) / n;
    const double height = 2 * std::min(radii[i], radii[i + 1]) / n;
    const TPoint size = canvas.TextSize(names[i], kDimEm);
    if (size.x < width - 2 && size.y < height / 2 - 1) {
      canvas.Text({(X(ends[i]) + X(ends[i + 1])) / 2, axis_y + 0.8}, names[i], kDimEm,
                  Qt::AlignHCenter | Qt::AlignTop, InkColor(TInk::Annotation));
    }
  }

  // Diameters across the cylinders, lengths below, Lr above.
  const double top = Y(diameter / 2);
  const double bottom = Y(-diameter / 2);
  const double diameter_text_y = top - 2;
  VerticalDimension(canvas, (X(ends[0]) + X(ends[1])) / 2, Y(radii[0]), Y(-radii[0]), diameter_text_y,
                    "D1 = " + Tenths(in.d1));
  VerticalDimension(canvas, (X(ends[2]) + X(ends[3])) / 2, Y(radii[2]), Y(-radii[2]), diameter_text_y,
                    "D3 = " + Tenths(r.D3));
  VerticalDimension(canvas, (X(ends[4]) + X(ends[5])) / 2, Y(radii[4]), Y(-radii[4]), diameter_text_y,
                    "D5 = " + Tenths(r.D5));
  const std::array<long double, 5> shown{r.L1, r.L2, r.L3, r.L4, r.L5};
  for (std::size_t i = 0; i < lengths.size(); ++i) {
    HorizontalDimension(canvas, X(ends[i]), X(ends[i + 1]), bottom + kDimRow, bottom + 1,
                        QStringLiteral("L%1 = ").arg(i + 1) + Tenths(shown[i]));
  }
  HorizontalDimension(canvas, X(ends[0]), X(ends[5]), bottom + 2 * kDimRow, bottom + kDimRow, "L = " + Tenths(r.L));
  HorizontalDimension(canvas, X(0), X(lr), top - 2 * kDimRow, top - 1,
                      "Lr = " + Tenths(r.Lr) + " (from the port to the middle of the konfuzor)");

  double y = area.bottom() + 6;
  if (r.L3 < 0) {
    canvas.Text({content.left(), y},
                "L3 is negative (" + Tenths(r.L3) +
                    " mm): the two cones overlap, and this chamber cannot be built as calculated.",
                kTextEm, Qt::AlignLeft | Qt::AlignTop, WarningColor());
    y += kRowHeight * 1.5;
  }

  const double column = (content.width() - 3 * 8) / 4;
  const double gap = 8;
  const auto x_of = [&](int i) { return content.left() + i * (column + gap); };
  Table(canvas, {x_of(0), y}, column, QStringLiteral("Inputs"),
        {{"Engine speed (ford)", Fixed(in.ford, 1) + " 1/min"},
         {"Exhaust open angle (szog)", Fixed(in.szog, 1) + QChar(0x00B0)},
         {"Wave velocity (seb)", Fixed(in.seb, 1) + " m/s"},
         {"D1 (d1)", Fixed(in.d1, 1) + " mm"},
         {"D3 = D1 \u00D7 (d3)", Fixed(in.d3, 2)},
         {"D5 = D1 \u00D7 (d5)", Fixed(in.d5, 2)},
         {"L1 = D1 \u00D7 (l1)", Fixed(in.l1, 2)},
         {"L5 = D5 \u00D7 (l5)", Fixed(in.l5, 2)},
         {"Diffuser half-cone (dsz)", Fixed(in.dsz, 1) + QChar(0x00B0)},
         {"Konfuzor half-cone (ksz)", Fixed(in.ksz, 1) + QChar(0x00B0)}});
  Table(canvas, {x_of(1), y}, column * 0.8, QStringLiteral("Chamber, mm"),
        {{"D3", Tenths(r.D3)}, {"D5", Tenths(r.D5)}, {"L1", Tenths(r.L1)}, {"L2", Tenths(r.L2)},
         {"L3", Tenths(r.L3)}, {"L4", Tenths(r.L4)}, {"L5", Tenths(r.L5)}, {"L", Tenths(r.L)},
         {"Lr", Tenths(r.Lr)}});

  // The cone table: one row per value, the two cones side by side.
  const QColor color = InkColor(TInk::Annotation);
  const double cones_x = x_of(2) - column * 0.2;
  canvas.Text({cones_x, y}, QStringLiteral("Cone patterns"), kTextEm * 1.15, Qt::AlignLeft | Qt::AlignTop, color);
  double row_y = y + kRowHeight * 1.4;
  canvas.Text({cones_x + column * 0.6, row_y}, QStringLiteral("Diffúzor"), kTextEm, Qt::AlignRight | Qt::AlignTop,
              color);
  canvas.Text({cones_x + column * 1.05, row_y}, QStringLiteral("Konfúzor"), kTextEm, Qt::AlignRight | Qt::AlignTop,
              color);
  const std::array<long double TConePattern::*, 8> fields{&TConePattern::t, &TConePattern::a, &TConePattern::b,
                                                         &TConePattern::c, &TConePattern::d, &TConePattern::e,
                                                         &TConePattern::f, &TConePattern::g};
  const QString letters = QStringLiteral("tabcdefg");
  for (std::size_t i = 0; i < fields.size(); ++i) {
    row_y += kRowHeight;
    const QString unit = i == 0 ? QStringLiteral("t (\u00B0)") : QString(letters[static_cast<int>(i)]) + " (mm)";
    canvas.Text({cones_x, row_y}, unit, kTextEm, Qt::AlignLeft | Qt::AlignTop, color);
    canvas.Text({cones_x + column * 0.6, row_y}, Tenths(r.diffuzor.*fields[i]), kTextEm,
                Qt::AlignRight | Qt::AlignTop, color);
    canvas.Text({cones_x + column * 1.05, row_y}, Tenths(r.konfuzor.*fields[i]), kTextEm,
                Qt::AlignRight | Qt::AlignTop, color);
  }

  const double contents_x = x_of(3) + column * 0.1;
  Table(canvas, {contents_x, y}, column * 0.9, QStringLiteral("Pages"), [&] {
    std::vector<TRow> rows;
    for (const QString& line : contents) rows.push_back({line, {}});
    return rows;
  }());
  canvas.Text({zones.footer.left(), zones.footer.center().y()},
              QStringLiteral("The cone patterns on the following pages are at true scale; check the 100 mm bar on "
                             "each of them before cutting."),
              kTextEm * 0.9, Qt::AlignLeft | Qt::AlignVCenter, PageTextColor());
}
