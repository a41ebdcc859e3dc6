#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>

#include "engine/errors.h"
#include "parts/route.h"
#include "qt_text/to_qstring.h"
#include "workshop/background_nesting.h"
#include "workshop/chamber_view.h"
#include "workshop/drawing_inputs.h"
#include "workshop/pages_view.h"
#include "workshop/parts_view.h"
#include "workshop/route_dock.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

struct TExportSpec {
  TModelOutput output;
  const char* name;
  const char* text;  // "zelvanor::TWorkshopWindow" context
};

constexpr TExportSpec kExports[] = {
    {TModelOutput::Pdf, "exportPdf", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&PDF (pages to print)…")},
    {TModelOutput::Svg, "exportSvg", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&SVG (parts for cutting)…")},
    {TModelOutput::Dxf, "exportDxf", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&DXF (parts for cutting)…")},
    {TModelOutput::Mesh, "exportMesh", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "S&TL mesh…")},
    {TModelOutput::CutList, "exportCutList", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&Cut list (CSV)…")},
    {TModelOutput::Geometry, "exportGeometry", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&Geometry (JSON)…")},
};

}  // namespace

void TWorkshopWindow::BuildViews() {
  chamber_view_ = new TChamberView(views_);
  chamber_view_->setObjectName(QStringLiteral("chamberTab"));
  parts_view_ = new TPartsView(views_);
  parts_view_->setObjectName(QStringLiteral("partsTab"));
  pages_view_ = new TPagesView(views_);
  pages_view_->setObjectName(QStringLiteral("pagesTab"));
  views_->addTab(chamber_view_, tr("&Chamber"));
  views_->addTab(parts_view_, tr("P&arts"));
  views_->addTab(pages_view_, tr("Pa&ges"));

  QMenu* file = menuBar()->findChild<QMenu*>(QStringLiteral("fileMenu"));
  auto* print = new QAction(tr("&Print…"), this);
  print->setObjectName(QStringLiteral("print"));
  print->setShortcuts(QKeySequence::Print);
  connect(print, &QAction::triggered, this, &TWorkshopWindow::AskPrint);
  file->insertAction(recent_menu_->menuAction(), print);
  file->insertSeparator(recent_menu_->menuAction());

  auto* exports = new QMenu(tr("E&xport"), this);
  exports->setObjectName(QStringLiteral("exportMenu"));
  for (const TExportSpec& spec : kExports) {
    QAction* action = exports->addAction(tr(spec.text));
    action->setObjectName(QLatin1String(spec.name));
    const TModelOutput output = spec.output;
    connect(action, &QAction::triggered, this, [this, output] { AskExport(output); });
  }
  menuBar()->insertMenu(menuBar()->findChild<QMenu*>(QStringLiteral("editMenu"))->menuAction(), exports);

  connect(views_, &QTabWidget::currentChanged, this, [this] { ShowPagedViews(); });
}

void TWorkshopWindow::RebuildDrawings() {
  // A newer edit's drawings supersede an older one's nesting.
  nesting_->Cancel();
  drawings_refusal_.clear();
  TDrawingInputsCheck check = DrawingInputs(calculation_, design_, separator_);
  drawings_problem_ = check.problem;
  if (check.inputs) {
    try {
      drawn_ = std::make_shared<const TDrawnDesign>(
          DrawDesign(check.inputs->state, check.inputs->options, check.inputs->paper));
    } catch (const ERouteError& refusal) {
      drawings_problem_ = ToQString(refusal.Message());
      if (refusal.Bend() > 0) {
        // Beside the bend it is about, as the route's own problems are.
        check.route.problems.push_back({static_cast<std::size_t>(refusal.Bend() - 1), refusal.Reason()});
        route_dock_->ShowCheck(check.route);
      } else {
        drawings_refusal_ = drawings_problem_;
      }
    } catch (const Exception& refusal) {
      drawings_problem_ = ToQString(refusal.Message());
      drawings_refusal_ = drawings_problem_;
    }
  }
  book_problem_.clear();
  if (check.inputs && drawings_problem_.isEmpty() && drawn_->NestingPending()) StartNesting(check.inputs->nest_seconds);
  ShowNestingProgress();
  chamber_view_->Show(drawn_, DrawingsStale());
  ShowPagedViews();
}

void TWorkshopWindow::ShowPagedViews() {
  // The parts and the pages come from the PDF's pages, planned when one of
  // them is first shown; a refusal then is the drawings' like any other.
  QWidget* current = views_->currentWidget();
  if ((current == parts_view_ || current == pages_view_) && drawn_ && !drawn_->Planned() &&
      drawings_problem_.isEmpty()) {
    try {
      drawn_->Book();
    } catch (const Exception& refusal) {
      book_problem_ = ToQString(refusal.Message());
      drawings_problem_ = book_problem_;
      drawings_refusal_ = book_problem_;
      chamber_view_->Show(drawn_, true);
      ShowStale();
      Show3dModel();
    }
  }
  const bool stale = DrawingsStale();
  // They show the last design whose pages were planned; out of sight, until
  // their tab is chosen, it may be older than the chamber's.
  if (drawn_ && drawn_->Planned()) planned_ = drawn_;
  parts_view_->Show(planned_, stale || planned_ != drawn_);
  pages_view_->Show(planned_, stale || planned_ != drawn_);
  const QString tip = stale ? tr("Stale: %1").arg(drawings_problem_) : QString();
  for (QWidget* tab : {static_cast<QWidget*>(chamber_view_), static_cast<QWidget*>(parts_view_),
                       static_cast<QWidget*>(pages_view_)}) {
    views_->setTabToolTip(views_->indexOf(tab), tip);
  }
}

}  // namespace zelvanor
