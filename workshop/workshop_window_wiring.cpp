#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "workshop/design_dock.h"
#include "workshop/options_dock.h"
#include "workshop/route_dock.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

// A line edit keeps an undo history of its own and would take Ctrl+Z from
// the window's; the window's history holds every edit, so its keys win.
class TWindowUndoKeys : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::ShortcutOverride) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo)) {
        event->ignore();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }
};

}  // namespace

void TWorkshopWindow::Wire() {
  auto* undo_keys = new TWindowUndoKeys(this);
  for (QLineEdit* edit : findChildren<QLineEdit*>()) edit->installEventFilter(undo_keys);

  connect(design_dock_, &TDesignDock::TextEdited, this, &TWorkshopWindow::EditInput);
  connect(options_dock_, &TOptionsDock::OptionEdited, this, &TWorkshopWindow::EditOption);
  connect(route_dock_, &TRouteDock::CellEdited, this, &TWorkshopWindow::EditRouteCell);
  connect(route_dock_, &TRouteDock::AddRequested, this, &TWorkshopWindow::AddBend);
  connect(route_dock_, &TRouteDock::RemoveRequested, this, &TWorkshopWindow::RemoveBend);
  connect(route_dock_, &TRouteDock::MoveRequested, this, &TWorkshopWindow::MoveBend);
  connect(route_dock_, &TRouteDock::PasteRequested, this, &TWorkshopWindow::PasteRoute);
  connect(route_dock_, &TRouteDock::LoadRequested, this, &TWorkshopWindow::LoadRouteFile);
  connect(&undo_, &QUndoStack::cleanChanged, this, &TWorkshopWindow::UpdateTitle);
}

}  // namespace zelvanor
