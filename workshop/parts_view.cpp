#include "workshop/parts_view.h"

#include <QHeaderView>
#include <QLocale>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "drawing/figure_drawing.h"
#include "parts/dimension_text.h"
#include "qt_text/to_qstring.h"
#include "workshop/part_names.h"
#include "workshop/probe_canvas.h"
#include "workshop/zoom_pane.h"
#include "workshop/zoom_view.h"

namespace zelvanor {

namespace {

constexpr double kSceneMargin = 10;  // mm around the pattern

enum TColumn { kNameColumn, kFlatColumn, kDimensionsColumn, kPagesColumn, kColumnCount };

// The figures of the pages, with the decimal separator the window reads.
QString Length(double mm, TUnits units) {
  return ToQString(LengthFigure(mm, units)).replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

QString FlatSize(const TCutListRow& row, TUnits units) {
  return TPartsView::tr("%1 × %2 %3").arg(Length(row.width, units), Length(row.height, units), UnitName(units));
}

QString Dimensions(const TFlatPart& part, TUnits units) {
  const QString unit = QString::fromLatin1(UnitName(units));
  if (part.shape == TPartShape::Cylinder) {
    return TPartsView::tr("inside Ø %1 %3, length %2 %3")
        .arg(Length(part.inside_from, units), Length(part.length, units), unit);
  }
  return TPartsView::tr("inside Ø %1 to %2 %4, length %3 %4, sweep %5°")
      .arg(Length(part.inside_from, units), Length(part.inside_to, units), Length(part.length, units), unit)
      .arg(QString::number(part.sweep, 'f', 1).replace(QLatin1Char('.'), QLocale::system().decimalPoint()));
}

QString Pages(const TPartPages& pages) {
  if (pages.count == 1) return QString::number(pages.first);
  return QStringLiteral("%1–%2").arg(pages.first).arg(pages.first + pages.count - 1);
}

// The figure's frame (mm, y up) on a page without scaling.
QTransform FrameToPage() { return QTransform(1, 0, 0, -1, 0, 0); }

}  // namespace

TPartsView::TPartsView(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* splitter = new QSplitter(Qt::Vertical, this);
  list_ = new QTableWidget(0, kColumnCount, splitter);
  list_->setObjectName(QStringLiteral("partsList"));
  list_->setAccessibleName(tr("Parts"));
  list_->setHorizontalHeaderLabels({tr("Part"), tr("Flat size"), tr("Dimensions"), tr("PDF pages")});
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->verticalHeader()->hide();
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setTabKeyNavigation(false);
  view_ = new TZoomView;
  view_->setAccessibleName(tr("Flat pattern of the selected part"));
  QWidget* pane = ZoomPane(view_, QStringLiteral("partView"), splitter);
  splitter->addWidget(list_);
  splitter->addWidget(pane);
  splitter->setStretchFactor(0, 1);
  splitter->setStretchFactor(1, 3);
  layout->addWidget(splitter);
  connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) { ShowPart(row); });
  view_->ShowNothing(tr("There is no design to draw yet."));
}

void TPartsView::Show(const std::shared_ptr<const TDrawnDesign>& drawn, bool stale) {
  view_->SetStale(stale);
  if (drawn == drawn_) return;
  drawn_ = drawn;
  const int keep = std::max(0, list_->currentRow());
  FillList();
  if (list_->rowCount() == 0) {
    view_->ShowNothing(tr("There is no design to draw yet."));
    return;
  }
  const int row = std::min(keep, list_->rowCount() - 1);
  if (list_->currentRow() == row) {
    ShowPart(row);
  } else {
    list_->setCurrentCell(row, 0);
  }
}

void TPartsView::SelectPart(int part) { list_->setCurrentCell(part, 0); }

void TPartsView::FillList() {
  const QSignalBlocker quiet(list_);
  if (!drawn_) {
    list_->setRowCount(0);
    return;
  }
  const std::vector<TFlatPart>& parts = ModelParts(drawn_->model);
  const TCutList& cut_list = ModelCutList(drawn_->model);
  const TUnits units = drawn_->model.options.units;
  list_->setRowCount(static_cast<int>(parts.size()));
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const QString cells[kColumnCount] = {WindowPartName(parts[i]), FlatSize(cut_list.rows.at(i), units),
                                         Dimensions(parts[i], units), Pages(PagesOfPart(drawn_->Book(), i))};
    for (int column = 0; column < kColumnCount; ++column) {
      auto* item = new QTableWidgetItem(cells[column]);
      list_->setItem(static_cast<int>(i), column, item);
    }
  }
}

void TPartsView::ShowPart(int part) {
  if (!drawn_ || part < 0 || static_cast<std::size_t>(part) >= drawn_->Book().plans.size()) return;
  const bool same_part = part == shown_part_;
  shown_part_ = part;
  const std::shared_ptr<const TDrawnDesign> shown = drawn_;
  const TPatternFigure& figure = shown->Book().plans[static_cast<std::size_t>(part)].figure;
  // Labelled as its pages label it, measured at the PDF's resolution.
  std::vector<TBox> labels;
  OnProbeCanvas([&](TPageCanvas& canvas) {
    labels = LabelBoxes(figure, [&canvas](const QString& text, double em) { return canvas.TextSize(text, em); });
  });
  const TBox box = FigureBounds(figure, labels);
  const QRectF scene = FrameToPage().mapRect(QRectF(box.x0, box.y0, box.Width(), box.Height()));
  view_->Show(scene.adjusted(-kSceneMargin, -kSceneMargin, kSceneMargin, kSceneMargin),
              [shown, part, labels](TPageCanvas& canvas) {
                DrawFigure(canvas, shown->Book().plans[static_cast<std::size_t>(part)].figure, FrameToPage(), labels,
                           TFigureDetail::Full);
              },
              same_part);
}

}  // namespace zelvanor
