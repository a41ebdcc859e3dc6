#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include <optional>

#include "workshop/workshop_window.h"

namespace zelvanor {

namespace {

enum class TMenu { kFile, kHelp };

struct TActionSpec {
  TMenu menu;
  const char* name;
  const char* text;  // "zelvanor::TWorkshopWindow" context
  std::optional<QKeySequence::StandardKey> standard;
  const char* shortcut;  // when no standard key fits
  void (TWorkshopWindow::*handler)();
  bool on_tool_bar;
  bool separator_before;
};

}  // namespace

void TWorkshopWindow::BuildMenus() {
  // The design is the builder's document and takes the standard keys; a
  // report is the calculator's, opened and saved beside it.
  const TActionSpec actions[] = {
      {TMenu::kFile, "openDesign", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&Open design…"), QKeySequence::Open, nullptr,
       &TWorkshopWindow::AskOpenDesign, true, false},
      {TMenu::kFile, "saveDesign", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&Save design"), QKeySequence::Save, nullptr,
       &TWorkshopWindow::AskSaveDesign, true, false},
      {TMenu::kFile, "saveDesignAs", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Save design &as…"), QKeySequence::SaveAs, nullptr,
       &TWorkshopWindow::AskSaveDesignAs, false, false},
      {TMenu::kFile, "openReport", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Open &report…"), std::nullopt, "Ctrl+Shift+O",
       &TWorkshopWindow::AskOpenReport, true, true},
      {TMenu::kFile, "saveReport", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "Sa&ve report…"), std::nullopt, "Ctrl+Shift+R",
       &TWorkshopWindow::AskSaveReport, true, false},
      {TMenu::kHelp, "manual", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&Manual"), QKeySequence::HelpContents, nullptr,
       &TWorkshopWindow::ShowManual, false, false},
      {TMenu::kHelp, "about", QT_TRANSLATE_NOOP("zelvanor::TWorkshopWindow", "&About Zelvanor Workshop"), std::nullopt, nullptr,
       &TWorkshopWindow::ShowAbout, false, false},
  };

  QMenu* file = menuBar()->addMenu(tr("&File"));
  file->setObjectName(QStringLiteral("fileMenu"));
  QMenu* edit = menuBar()->addMenu(tr("&Edit"));
  edit->setObjectName(QStringLiteral("editMenu"));
  QMenu* help = menuBar()->addMenu(tr("&Help"));
  help->setObjectName(QStringLiteral("helpMenu"));
  QToolBar* tools = addToolBar(tr("Tools"));
  tools->setObjectName(QStringLiteral("toolBar"));

  for (const TActionSpec& spec : actions) {
    auto* action = new QAction(tr(spec.text), this);
    action->setObjectName(QLatin1String(spec.name));
    if (spec.standard) {
      action->setShortcuts(*spec.standard);
    } else if (spec.shortcut != nullptr) {
      action->setShortcut(QKeySequence(QLatin1String(spec.shortcut)));
    }
    connect(action, &QAction::triggered, this, spec.handler);
    QMenu* menu = spec.menu == TMenu::kFile ? file : help;
    if (spec.separator_before) menu->addSeparator();
    menu->addAction(action);
    if (spec.on_tool_bar) tools->addAction(action);
  }

  file->addSeparator();
  recent_menu_ = file->addMenu(tr("Recent &files"));
  recent_menu_->setObjectName(QStringLiteral("recentMenu"));
  file->addSeparator();
  QAction* quit = file->addAction(tr("&Quit"), this, &QWidget::close);
  quit->setObjectName(QStringLiteral("quit"));
  quit->setShortcuts(QKeySequence::Quit);

  QAction* undo = undo_.createUndoAction(this, tr("&Undo"));
  undo->setObjectName(QStringLiteral("undo"));
  undo->setShortcuts(QKeySequence::Undo);
  QAction* redo = undo_.createRedoAction(this, tr("&Redo"));
  redo->setObjectName(QStringLiteral("redo"));
  redo->setShortcuts(QKeySequence::Redo);
  edit->addAction(undo);
  edit->addAction(redo);
  // The menu says what would be undone; the tool bar stays short.
  tools->addSeparator();
  QAction* undo_button = tools->addAction(tr("Undo"), &undo_, &QUndoStack::undo);
  QAction* redo_button = tools->addAction(tr("Redo"), &undo_, &QUndoStack::redo);
  undo_button->setEnabled(false);
  redo_button->setEnabled(false);
  connect(&undo_, &QUndoStack::canUndoChanged, undo_button, &QAction::setEnabled);
  connect(&undo_, &QUndoStack::canRedoChanged, redo_button, &QAction::setEnabled);
}

}  // namespace zelvanor
