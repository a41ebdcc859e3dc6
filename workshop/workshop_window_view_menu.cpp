// The View menu: every view of the central tabs and every dock, each brought
// to the front with the keyboard focus in it. A dock tabbed behind another,
// or closed, is otherwise out of the keyboard's reach.

#include <QAction>
#include <QDockWidget>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QTableWidget>

#include "workshop/design_dock.h"
#include "workshop/options_dock.h"
#include "workshop/results_dock.h"
#include "workshop/route_dock.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

// A menu entry for a tab whose text has no mnemonic gets its first letter.
QString MenuText(QString text) {
  if (!text.contains(QLatin1Char('&'))) text.prepend(QLatin1Char('&'));
  return text;
}

}  // namespace

void TWorkshopWindow::BuildViewMenu() {
  auto* menu = new QMenu(tr("&View"), this);
  menu->setObjectName(QStringLiteral("viewMenu"));
  menuBar()->insertMenu(menuBar()->findChild<QMenu*>(QStringLiteral("helpMenu"))->menuAction(), menu);

  struct TDockEntry {
    const char* name;
    const char* text;  // "zelvanor::TWorkshopWindow" context
    QWidget* focus;
  };
  const TDockEntry docks[] = {
      {"designDock", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&Design"), design_dock_->Field(0)},
      {"optionsDock", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Builder's &options"), options_dock_->Field(0)},
      {"routeDock", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&Route"), route_dock_->Table()},
      {"resultsDock", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "R&esults"), results_dock_->Table()},
  };
  std::vector<QAction*> dock_actions;
  for (const TDockEntry& entry : docks) {
    auto* dock = findChild<QDockWidget*>(QLatin1String(entry.name));
    QWidget* focus = entry.focus;
    // The window owns these; the menu is cleared each time it opens.
    auto* action = new QAction(tr(entry.text), this);
    action->setObjectName(QLatin1String(entry.name) + QStringLiteral("Action"));
    connect(action, &QAction::triggered, dock, [dock, focus] {
      dock->show();
      dock->raise();
      focus->setFocus(Qt::ShortcutFocusReason);
    });
    dock_actions.push_back(action);
  }

  // The docks first, where they always stand; the tabs are read when the
  // menu opens, so that every view added to the central area has its entry.
  connect(menu, &QMenu::aboutToShow, this, [this, menu, dock_actions] {
    menu->clear();
    for (QAction* action : dock_actions) menu->addAction(action);
    menu->addSeparator();
    for (int i = 0; i < views_->count(); ++i) {
      QAction* action = menu->addAction(MenuText(views_->tabText(i)));
      action->setObjectName(QStringLiteral("viewTab%1").arg(i));
      QWidget* page = views_->widget(i);
      connect(action, &QAction::triggered, this, [this, page] {
        views_->setCurrentWidget(page);
        page->setFocus(Qt::ShortcutFocusReason);
      });
    }
  });
}

}  // namespace zelvanor
