#include "drawing/chamber_page.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "drawing/belly_warning.h"
#include "drawing/drawing_limits.h"
#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/page_labels.h"
#include "drawing/part_labels.h"
#include "drawing/route_views.h"
#include "drawing/side_view.h"
#include "engine/chamber_fields.h"
#include "engine/cone_fields.h"
#include "parts/dimension_text.h"
#include "qt_text/to_qstring.h"

namespace zelvanor {

namespace {

constexpr double kTitleEm = 4.2;
constexpr double kTextEm = 3;
constexpr double kRowHeight = 4.6;
constexpr double kDimRow = 9;          // mm between dimension rows
constexpr double kDrawingShare = 0.5;  // of the content zone's height, when the view needs no more
constexpr double kTableGap = 6;        // between the view and the tables
constexpr int kTableRows = 10;         // the longest table, the inputs
constexpr int kMaxScaleSteps = 8;      // smaller scales tried when the view does not fit
constexpr double kFooterEm = 2.6;      // the conventions, above the footer's last line
constexpr double kFooterGap = 0.4;

const QColor kLineColor(0, 0, 0);

// The cones' columns of the cone table, in the order of kCones.
constexpr std::array<TSection, kCones.size()> kConeSections{TSection::Diffuzor, TSection::Konfuzor};

struct TRow {
  QString label;
  QString value;
};

// A titled two-column list, its rows' text `em` high; returns its bottom.
double Table(TPageCanvas& canvas, QPointF at, double width, const QString& title, const std::vector<TRow>& rows,
             double em = kTextEm) {
  const QColor color = InkColor(TInk::Annotation);
  canvas.Text(at, title, kTextEm * 1.15, Qt::AlignLeft | Qt::AlignTop, color);
  double y = at.y() + kRowHeight * 1.4;
  for (const TRow& row : rows) {
    canvas.Text({at.x(), y}, row.label, em, Qt::AlignLeft | Qt::AlignTop, color);
    canvas.Text({at.x() + width, y}, row.value, em, Qt::AlignRight | Qt::AlignTop, color);
    y += kRowHeight;
  }
  return y;
}

// The list of pages, shortened to `rows` with a last line that counts the rest.
QStringList Shortened(const QStringList& contents, int rows, const TPageTexts& texts) {
  if (contents.size() <= rows || rows < 1) return contents;
  QStringList shown = contents.mid(0, rows - 1);
  shown << texts.and_more.arg(contents.size() - shown.size());
  return shown;
}

// The next smaller of the scales SideViewScale chooses from.
double NextScale(double n) {
  const double decade = std::pow(10.0, std::floor(std::log10(n) + 1e-9));
  for (const double step : {1.0, 2.0, 2.5, 5.0}) {
    if (step * decade > n * (1 + 1e-9)) return step * decade;
  }
  return 10 * decade;
}

// Where the figure stands: the upper half of the content, clear of the
// header and of the dimension texts' room at the right.
QRectF FigureArea(const QRectF& content) {
  return {content.left() + 6, content.top() + 8, content.width() - 40, content.height() * kDrawingShare - 8};
}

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

QStringList Conventions(const TWorkshopOptions& options, const TPageTexts& texts) {
  const TUnits units = options.units;
  const QString seam = options.seam > 0 ? texts.seam_allowance.arg(LengthWithUnit(options.seam, units))
                                        : texts.no_seam_allowance;
  const QString rolling =
      options.rolling_lines > 0 ? texts.rolling_lines.arg(FixedText(options.rolling_lines, 1)) : texts.no_rolling_lines;
  return {texts.sheet_conventions.arg(LengthWithUnit(options.thickness, units), seam, rolling),
          texts.developed_conventions};
}

TChamberFigureDrawn DrawChamberFigure(TPageCanvas& canvas, const TChamberModel& model, const TPageZones& zones,
                                      int note_lines, const TPageTexts& texts) {
  const TDesignState& state = model.state;
  const TWorkshopOptions& options = model.options;
  const TDesignInputs& in = state.inputs;
  const TDesignResults& r = state.results;
  const QRectF& content = zones.content;

  const std::array<double, 5> lengths{static_cast<double>(r.L1), static_cast<double>(r.L2), static_cast<double>(r.L3),
                                      static_cast<double>(r.L4), static_cast<double>(r.L5)};
  std::array<double, 6> ends{};
  for (std::size_t i = 0; i < lengths.size(); ++i) ends[i + 1] = ends[i] + lengths[i];
  const double x_min = std::min({*std::min_element(ends.begin(), ends.end()), 0.0});
  const double x_max = std::max({*std::max_element(ends.begin(), ends.end()), static_cast<double>(r.Lr)});
  const double diameter = std::max({static_cast<double>(in.d1), static_cast<double>(r.D3), static_cast<double>(r.D5)});
  CheckDrawingSize(x_max - x_min, "a chamber length");
  CheckDrawingSize(diameter, "a chamber diameter");

  // The view takes the upper half of the page; when its dimensions need more
  // tiers it may grow down to the tables, and failing that a smaller scale
  // is tried.
  const QRectF area = FigureArea(content);
  const double warning_height = r.L3 < 0 ? kRowHeight * 1.5 : 0;
  const double note_height = note_lines == 0 ? 0 : (note_lines + 0.5) * kRowHeight;
  const double tables_height = kRowHeight * 1.4 + kTableRows * kRowHeight + note_height;
  const double room = content.bottom() - tables_height - warning_height - kTableGap - area.top();
  const TTextMeasure measure = [&canvas](const QString& text, double em) { return canvas.TextSize(text, em); };
  double n = SideViewScale(x_max - x_min, diameter, area.width(), area.height() - 4 * kDimRow);
  const auto lay_out = [&](double scale) {
    return LayOutSideView(state, scale, content.left() - area.left(), content.right() - area.left(), measure,
                          options.units, texts);
  };
  TSideView view = lay_out(n);
  const double first_n = n;
  const auto fits = [&](const TSideView& v) { return !v.crowded && v.bounds.height() <= room; };
  for (int step = 0; step < kMaxScaleSteps && !fits(view); ++step) {
    n = NextScale(n);
    view = lay_out(n);
  }
  // No scale clears every text: the largest scale crowds the least.
  if (!fits(view)) {
    n = first_n;
    view = lay_out(n);
  }
  // In the middle of its half of the page when it fits there.
  const double spare = area.height() - view.bounds.height();
  const double view_top = area.top() + std::max(0.0, spare / 2);
  // A bent chamber shows its plan and elevation in the side view's place.
  if (!options.route.empty()) {
    const TRouteViewsDrawn routed = DrawRouteViews(canvas, RouteChamber(model), options.route,
                                                   QRectF(area.topLeft(), QSizeF(area.width(), room)), options.units, texts);
    return {routed.scale, true, routed.bottom,
            QRectF(area.left(), area.top(), routed.right - area.left(), routed.bottom - area.top())};
  }
  DrawSideView(canvas, view, {area.left(), view_top - view.bounds.top()});
  return {n, false, view_top + view.bounds.height(),
          QRectF(area.left() + view.bounds.left(), view_top, view.bounds.width(), view.bounds.height())};
}

void DrawChamberPage(TPageCanvas& canvas, const TChamberModel& model, const TPageZones& zones,
                     const QStringList& contents, const QStringList& wave_speed_note, const TPageTexts& texts) {
  const TDesignState& state = model.state;
  const TWorkshopOptions& options = model.options;
  const TDesignInputs& in = state.inputs;
  const TDesignResults& r = state.results;
  const QRectF& content = zones.content;
  const TChamberFigureDrawn figure = DrawChamberFigure(canvas, model, zones, static_cast<int>(wave_speed_note.size()), texts);
  const double n = figure.scale;

  const TUnits units = options.units;
  canvas.Text(zones.header.topLeft(),
              texts.chamber_title.arg(QString::fromStdString(DesignName(options)),
                                      figure.routed ? texts.plan_and_elevation : texts.side_view,
                                      QStringLiteral("%1").arg(n),
                                      units == TUnits::Inches ? texts.inches : texts.millimetres),
              kTitleEm, Qt::AlignLeft | Qt::AlignTop, kLineColor);

  double y = std::max(FigureArea(content).bottom(), figure.bottom) + kTableGap;
  if (r.L3 < 0) {
    canvas.Text({content.left(), y}, NegativeBellyWarning(r, units, texts), kTextEm, Qt::AlignLeft | Qt::AlignTop,
                WarningColor());
    y += kRowHeight * 1.5;
  }

  const double column = (content.width() - 3 * 8) / 4;
  const double gap = 8;
  const auto x_of = [&](int i) { return content.left() + i * (column + gap); };
  const std::array<QString, 10>& input = texts.input_rows;
  const double inputs_bottom = Table(canvas, {x_of(0), y}, column, texts.inputs_title,
                                     {{input[0], FixedText(in.ford, 1) + " 1/min"},
                                      {input[1], FixedText(in.szog, 1) + QChar(0x00B0)},
                                      {input[2], FixedText(in.seb, 1) + " m/s"},
                                      {input[3], LengthWithUnit(in.d1, units)},
                                      {input[4], FixedText(in.d3, 2)},
                                      {input[5], FixedText(in.d5, 2)},
                                      {input[6], FixedText(in.l1, 2)},
                                      {input[7], FixedText(in.l5, 2)},
                                      {input[8], FixedText(in.dsz, 1) + QChar(0x00B0)},
                                      {input[9], FixedText(in.ksz, 1) + QChar(0x00B0)}});
  double note_y = inputs_bottom + kRowHeight * 0.5;
  for (const QString& line : wave_speed_note) {
    canvas.Text({x_of(0), note_y}, line, kTextEm, Qt::AlignLeft | Qt::AlignTop, InkColor(TInk::Annotation));
    note_y += kRowHeight;
  }
  Table(canvas, {x_of(1), y}, column * 0.8, texts.chamber_table.arg(UnitName(units)), [&] {
    std::vector<TRow> rows;
    for (const TChamberField& field : kChamberFields) {
      rows.push_back({ToQString(field.symbol), LengthNumber(r.*field.value, units)});
    }
    return rows;
  }());

  // The cone table: one row per value, the two cones side by side.
  const QColor color = InkColor(TInk::Annotation);
  const double cones_x = x_of(2) - column * 0.2;
  // With a sheet thickness the part pages develop the mid-surface, larger
  // than these values of the inside.
  const QString cones_title = options.thickness > 0 ? texts.cone_table_inside : texts.cone_table;
  canvas.Text({cones_x, y}, cones_title, kTextEm * 1.15, Qt::AlignLeft | Qt::AlignTop, color);
  double row_y = y + kRowHeight * 1.4;
  // The cones' columns end at these fractions of a column from the labels.
  const std::array<double, kCones.size()> column_ends{0.6, 1.05};
  for (std::size_t c = 0; c < kCones.size(); ++c) {
    canvas.Text({cones_x + column * column_ends[c], row_y}, texts.section_names[static_cast<std::size_t>(kConeSections[c])],
                kTextEm, Qt::AlignRight | Qt::AlignTop, color);
  }
  for (const TConeField& field : kConeFields) {
    row_y += kRowHeight;
    const bool angle = IsAngle(field);
    const QString unit = angle ? QStringLiteral("\u00B0") : QString(UnitName(units));
    canvas.Text({cones_x, row_y}, QString(QChar(field.letter)) + " (" + unit + ")", kTextEm,
                Qt::AlignLeft | Qt::AlignTop, color);
    for (std::size_t c = 0; c < kCones.size(); ++c) {
      const long double value = r.*kCones[c].pattern.*field.value;
      canvas.Text({cones_x + column * column_ends[c], row_y}, angle ? Tenths(value) : LengthNumber(value, units),
                  kTextEm, Qt::AlignRight | Qt::AlignTop, color);
    }
  }

  // The list of pages ends within the content: a long line moves it left,
  // as far as the cone table leaves room, and past that its text shrinks.
  const int contents_rows = static_cast<int>((content.bottom() - y) / kRowHeight - 1.4);
  const QStringList listed = Shortened(contents, contents_rows, texts);
  double widest = canvas.TextSize(texts.pages_table, kTextEm * 1.15).x;
  for (const QString& line : listed) widest = std::max(widest, canvas.TextSize(line, kTextEm).x);
  const double cones_right = cones_x + column * column_ends.back();
  const double contents_x = std::max(cones_right + gap, std::min(x_of(3) + column * 0.1, content.right() - widest));
  const double contents_em = kTextEm * std::min(1.0, (content.right() - contents_x) / widest);
  Table(canvas, {contents_x, y}, column * 0.9, texts.pages_table, [&] {
    std::vector<TRow> rows;
    for (const QString& line : listed) rows.push_back({line, {}});
    return rows;
  }(), contents_em);
  canvas.Text({zones.footer.left(), zones.footer.top() + kFooterGap}, Conventions(options, texts).join('\n'), kFooterEm,
              Qt::AlignLeft | Qt::AlignTop, InkColor(TInk::Annotation));
  canvas.Text({zones.footer.left(), zones.footer.bottom()}, texts.true_scale_footer, kTextEm * 0.9, Qt::AlignLeft | Qt::AlignBottom, PageTextColor());
}

}  // namespace zelvanor
