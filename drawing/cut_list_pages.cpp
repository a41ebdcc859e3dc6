#include "drawing/cut_list_pages.h"

#include <QPainterPath>

#include <algorithm>

#include "parts/dimension_text.h"
#include "drawing/ink_colors.h"
#include "drawing/number_text.h"
#include "drawing/outline_edges.h"
#include "drawing/page_labels.h"

namespace zelvanor {

namespace {

constexpr double kTitleEm = 4.2;
constexpr double kTextEm = 3;
constexpr double kRowHeight = 5;
constexpr double kTableTop = 4;      // mm below the content's top to the column heads
constexpr double kTotalRows = 3;     // a rule, the thickness and the total area
constexpr double kNotesHeight = 12;  // above a stock sheet's drawing
constexpr double kMinNameEm = 1.5;
constexpr double kNameEm = 3;
constexpr double kWarningEm = 2.6;
const QString kDash = QStringLiteral(" \u2014 ");

QString AreaText(long double mm2, TUnits units) {
  const long double per_unit = units == TUnits::Inches ? kMmPerInch * kMmPerInch : 1;
  return FixedText(mm2 / per_unit, UnitDecimals(units)) + " " + UnitName(units) + "\u00B2";
}

QString SizeText(long double width, long double height, TUnits units) {
  return LengthNumber(width, units) + " \u00D7 " + LengthWithUnit(height, units);
}

void Warning(TPageCanvas& canvas, const TPageZones& zones, const QString& warning) {
  if (!warning.isEmpty()) {
    canvas.Text(zones.header.bottomLeft(), warning, kWarningEm, Qt::AlignLeft | Qt::AlignBottom, WarningColor());
  }
}

// The columns' right edges as fractions of the content's width; the name's
// column starts at the left.
constexpr double kColumnEnds[] = {0.55, 0.75, 1.0};

void Row(TPageCanvas& canvas, const QRectF& content, double y, const QString& name, const QStringList& values,
         const QColor& color) {
  canvas.Text({content.left(), y}, name, kTextEm, Qt::AlignLeft | Qt::AlignTop, color);
  for (qsizetype i = 0; i < values.size(); ++i) {
    canvas.Text({content.left() + content.width() * kColumnEnds[i], y}, values[i], kTextEm,
                Qt::AlignRight | Qt::AlignTop, color);
  }
}

}  // namespace

int CutListRowsPerPage(const TPageZones& zones) {
  const double room = zones.content.height() - kTableTop - kRowHeight * (1 + kTotalRows);
  return std::max(1, static_cast<int>(room / kRowHeight));
}

int CutListPageCount(const TCutList& list, const TPageZones& zones) {
  const int per_page = CutListRowsPerPage(zones);
  return std::max(1, (static_cast<int>(list.rows.size()) + per_page - 1) / per_page);
}

void DrawCutListPage(TPageCanvas& canvas, const TCutList& list, const std::vector<TFlatPart>& parts, int page,
                     const TPageZones& zones, const QString& design, TUnits units, const QString& warning,
                     const TPageTexts& texts) {
  const int pages = CutListPageCount(list, zones);
  QString title = design + kDash + texts.cut_list;
  if (pages > 1) title += texts.cut_list_page.arg(page + 1).arg(pages);
  canvas.Text(zones.header.topLeft(), title, kTitleEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());
  Warning(canvas, zones, warning);

  const QRectF& content = zones.content;
  const QColor color = InkColor(TInk::Annotation);
  double y = content.top() + kTableTop;
  Row(canvas, content, y, texts.part_column, {texts.flat_size_column, texts.outline_column, texts.area_column}, color);
  y += kRowHeight;
  canvas.Line({content.left(), y - 0.8}, {content.right(), y - 0.8}, {color, kAnnotationWidth});
  const int per_page = CutListRowsPerPage(zones);
  const std::size_t first = static_cast<std::size_t>(page) * static_cast<std::size_t>(per_page);
  const std::size_t last = std::min(list.rows.size(), first + static_cast<std::size_t>(per_page));
  for (std::size_t i = first; i < last; ++i) {
    const TCutListRow& row = list.rows[i];
    const QString name = i < parts.size() ? texts.part_name(parts[i]) : QString::fromStdString(row.part);
    Row(canvas, content, y, name,
        {SizeText(row.width, row.height, units), LengthWithUnit(row.outline, units), AreaText(row.area, units)}, color);
    y += kRowHeight;
  }
  if (page + 1 < pages) return;
  canvas.Line({content.left(), y - 0.8}, {content.right(), y - 0.8}, {color, kAnnotationWidth});
  Row(canvas, content, y, texts.total_area, {QString(), QString(), AreaText(list.total_area, units)}, color);
  y += kRowHeight;
  canvas.Text({content.left(), y}, texts.cut_list_note.arg(LengthWithUnit(list.thickness, units)), kTextEm, Qt::AlignLeft | Qt::AlignTop, color);
}

double StockSheetScale(TFlatSize stock, const TPageZones& zones) {
  // Finer steps than the side view's, so that a sheet fills the page well.
  const double width = zones.content.width();
  const double height = zones.content.height() - kNotesHeight;
  for (double decade = 1; decade < 1e12; decade *= 10) {
    for (const double step : {1.0, 1.25, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0}) {
      const double n = step * decade;
      if (stock.width / n <= width && stock.height / n <= height) return n;
    }
  }
  return 1e12;
}

void DrawStockSheetPage(TPageCanvas& canvas, const std::vector<TFlatPart>& parts, const TStockSheet& stock_sheet,
                        int index, int count, TFlatSize stock, const TPageZones& zones, const QString& design,
                        TUnits units, const QString& warning, const TPageTexts& texts) {
  const double n = StockSheetScale(stock, zones);
  canvas.Text(zones.header.topLeft(),
              design + kDash + texts.stock_sheet_of.arg(index + 1).arg(count) + kDash +
                  SizeText(stock.width, stock.height, units) + kDash + texts.scale.arg(n),
              kTitleEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());
  Warning(canvas, zones, warning);
  const QRectF& content = zones.content;
  const QColor color = InkColor(TInk::Annotation);
  canvas.Text(content.topLeft(), texts.stock_sheet_note.arg(n), kTextEm, Qt::AlignLeft | Qt::AlignTop, PageTextColor());
  // The sheet's bottom-left corner on the page; y up on the sheet.
  const QPointF corner(content.left(), content.top() + kNotesHeight + stock.height / n);
  canvas.StrokeRect(QRectF(corner.x(), corner.y() - stock.height / n, stock.width / n, stock.height / n),
                    {CalibrationBarColor(), kOutlineWidth});
  for (const TNestedPart& placed : stock_sheet.parts) {
    const TFlatPart& part = parts.at(static_cast<std::size_t>(placed.part));
    QTransform to_page;
    to_page.translate(corner.x(), corner.y());
    to_page.scale(1 / n, -1 / n);
    to_page.translate(placed.offset.x, placed.offset.y);
    to_page.rotate(placed.rotation);
    QPainterPath path;
    for (const TOutlineEdge& edge : OutlineEdges(part.cut)) {
      if (path.elementCount() == 0) path.moveTo(edge.from.x, edge.from.y);
      if (edge.arc) {
        AddArc(path, {edge.centre.x, edge.centre.y}, edge.radius, edge.start, edge.sweep);
      } else {
        path.lineTo(edge.to.x, edge.to.y);
      }
    }
    path.closeSubpath();
    canvas.Path(to_page.map(path), {InkColor(TInk::OuterArc), kAnnotationWidth});
    const QRectF box = to_page.map(path).boundingRect();
    const QString name = texts.part_name(part);
    const double fit = kNameEm * std::min(1.0, box.width() / canvas.TextSize(name, kNameEm).x);
    canvas.TextInBox(box, name, std::max(kMinNameEm, fit), color);
  }
}

}  // namespace zelvanor
