#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "engine/decimal_separator.h"
#include "workshop/design_dock.h"
#include "workshop/options_dock.h"
#include "workshop/readable_colours.h"
#include "workshop/results_dock.h"
#include "workshop/route_dock.h"
#include "workshop/view_3d_tab.h"
#include "workshop/workshop_settings.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

QDockWidget* Dock(QMainWindow& window, const QString& name, const QString& title, QWidget* content,
                  Qt::DockWidgetArea area) {
  auto* scroll = new QScrollArea;
  scroll->setWidget(content);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setAccessibleName(title);
  auto* dock = new QDockWidget(title, &window);
  dock->setObjectName(name);
  dock->setAccessibleName(title);
  dock->setWidget(scroll);
  window.addDockWidget(area, dock);
  return dock;
}

}  // namespace

TWorkshopWindow::TWorkshopWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("WorkshopWindow"));
  separator_ = DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString());
  BuildCentralArea();
  BuildDocks();
  BuildMenus();
  BuildViews();
  BuildNesting();
  Build3dView();
  BuildExploreViews();
  BuildViewMenu();
  BuildTabOrder();
  Wire();
  RestoreSettings();
  undo_.setClean();
  UpdateTitle();
}

TWorkshopWindow::~TWorkshopWindow() = default;

void TWorkshopWindow::BuildCentralArea() {
  auto* central = new QWidget(this);
  auto* layout = new QVBoxLayout(central);
  banner_ = new QLabel(central);
  banner_->setObjectName(QStringLiteral("staleBanner"));
  banner_->setAccessibleName(tr("Design state"));
  banner_->setWordWrap(true);
  banner_->setContentsMargins(8, 6, 8, 6);
  PaintReadable(*banner_, kMessageText, kMessageBackground);
  banner_->hide();
  file_message_ = new QLabel(central);
  file_message_->setObjectName(QStringLiteral("fileMessage"));
  file_message_->setAccessibleName(tr("File message"));
  file_message_->setWordWrap(true);
  file_message_->setTextFormat(Qt::PlainText);
  file_message_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  file_message_->setContentsMargins(8, 6, 8, 6);
  PaintReadable(*file_message_, kMessageText, kMessageBackground);
  file_message_->hide();
  views_ = new QTabWidget(central);
  views_->setObjectName(QStringLiteral("views"));
  views_->setAccessibleName(tr("Views"));
  views_->tabBar()->setAccessibleName(tr("Views"));
  layout->addWidget(banner_);
  layout->addWidget(file_message_);
  layout->addWidget(views_, 1);
  setCentralWidget(central);

  status_ = new QLabel(this);
  status_->setObjectName(QStringLiteral("designStatus"));
  status_->setAccessibleName(tr("Design state"));
  statusBar()->addWidget(status_, 1);
}

// The chamber rolled up from its patterns; Show3dModel keeps it current.
void TWorkshopWindow::Build3dView() {
  view3d_ = new TView3dTab;
  views_->addTab(view3d_, tr("3-D"));
}

void TWorkshopWindow::BuildDocks() {
  design_dock_ = new TDesignDock;
  results_dock_ = new TResultsDock;
  options_dock_ = new TOptionsDock;
  route_dock_ = new TRouteDock;
  // Inputs and what the parts are cut from on the left, the results on the
  // right, the views between them.
  QDockWidget* design =
      Dock(*this, QStringLiteral("designDock"), tr("Design"), design_dock_, Qt::LeftDockWidgetArea);
  QDockWidget* options =
      Dock(*this, QStringLiteral("optionsDock"), tr("Builder's options"), options_dock_, Qt::LeftDockWidgetArea);
  QDockWidget* route = Dock(*this, QStringLiteral("routeDock"), tr("Route"), route_dock_, Qt::LeftDockWidgetArea);
  QDockWidget* results =
      Dock(*this, QStringLiteral("resultsDock"), tr("Results"), results_dock_, Qt::RightDockWidgetArea);
  tabifyDockWidget(options, route);
  options->raise();
  resizeDocks({design, results}, {430, 330}, Qt::Horizontal);
  resizeDocks({design, options}, {380, 330}, Qt::Vertical);
}

void TWorkshopWindow::BuildTabOrder() {
  std::vector<QWidget*> order;
  for (std::size_t i = 0; i < kInputFields.size(); ++i) order.push_back(design_dock_->Field(i));
  for (std::size_t i = 0; i < kOptionCount; ++i) order.push_back(options_dock_->Field(i));
  order.push_back(route_dock_->Table());
  for (const char* name : {"addBend", "removeBend", "pasteRoute", "loadRoute", "moveBendUp", "moveBendDown"}) {
    order.push_back(route_dock_->Button(name));
  }
  order.push_back(results_dock_->Table());
  for (std::size_t i = 1; i < order.size(); ++i) setTabOrder(order[i - 1], order[i]);
}

void TWorkshopWindow::RestoreSettings() {
  const TWindowLayout layout = SavedWindowLayout();
  if (layout.geometry.isEmpty() || !restoreGeometry(layout.geometry)) resize(1180, 760);
  if (!layout.state.isEmpty()) restoreState(layout.state);
  TWorkshopDesign design = DefaultWorkshopDesign(separator_);
  const auto saved = SavedOptions();
  for (std::size_t i = 0; i < kOptionCount; ++i) {
    if (saved[i]) design.options[i] = *saved[i];
  }
  Apply(design);
  FillRecentMenu();
}

}  // namespace zelvanor
