#pragma once

// The 3-D tab of the window: it loads the 3-D view's module the first time
// it is shown and hands it the chamber; until then it only keeps the last
// chamber and problem it was given. A module that cannot be loaded is said
// so in the tab.

#include <QString>
#include <QWidget>

#include <memory>

#include "workshop/drawn_design.h"
#include "workshop/view_3d_scene.h"

class QLabel;

namespace zelvanor {

class TView3dTab : public QWidget {
  Q_OBJECT

 public:
  explicit TView3dTab(QWidget* parent = nullptr);

  void ShowModel(std::shared_ptr<const TDrawnDesign> drawn);
  void ShowProblem(const QString& text);

  // The view once the module is loaded, or null.
  TView3dScene* Scene() const { return scene_; }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Load();

  TView3dScene* scene_ = nullptr;
  QLabel* failure_ = nullptr;
  std::shared_ptr<const TDrawnDesign> given_;    // the last design given
  std::shared_ptr<const TDrawnDesign> pending_;  // given before the module was loaded
  QString problem_;
};

// Where the module is: beside the program's folder as installed, and the
// same in the build tree.
QString View3dModulePath();

}  // namespace zelvanor
