#include "workshop/view_3d_tab.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLibrary>
#include <QVBoxLayout>

#include "parts/view_mesh.h"

#ifndef ZELVANOR_VIEW_3D_MODULE
#error "the build defines ZELVANOR_VIEW_3D_MODULE, the module's path from the program's folder"
#endif

namespace zelvanor {

QString View3dModulePath() {
  return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral(ZELVANOR_VIEW_3D_MODULE));
}

TView3dTab::TView3dTab(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("view3dTab"));
  setAccessibleName(tr("3-D view"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void TView3dTab::ShowModel(std::shared_ptr<const TDrawnDesign> drawn) {
  if (drawn == given_) return;
  given_ = drawn;
  if (scene_ == nullptr) {
    pending_ = std::move(drawn);
    return;
  }
  // The mesh is made from the one model when the view needs it; the view
  // keeps no copy of the model.
  scene_->ShowMesh([drawn = std::move(drawn)] { return ViewMesh(drawn->model); });
}

void TView3dTab::ShowProblem(const QString& text) {
  problem_ = text;
  if (scene_ != nullptr) scene_->ShowProblem(text);
}

void TView3dTab::showEvent(QShowEvent* event) {
  if (scene_ == nullptr && failure_ == nullptr) Load();
  QWidget::showEvent(event);
}

void TView3dTab::Load() {
  // The module stays loaded for the program's life: its widget is a child
  // of this tab.
  QLibrary module(View3dModulePath());
  const auto create = reinterpret_cast<TView3dFactory>(module.resolve(kView3dFactoryName));
  if (create == nullptr) {
    failure_ = new QLabel(tr("The 3-D view could not be loaded: %1").arg(module.errorString()), this);
    failure_->setObjectName(QStringLiteral("view3dProblem"));
    failure_->setWordWrap(true);
    failure_->setAlignment(Qt::AlignCenter);
    layout()->addWidget(failure_);
    qWarning("%s", qPrintable(failure_->text()));
    return;
  }
  scene_ = create(this);
  layout()->addWidget(scene_->Widget());
  scene_->ShowProblem(problem_);
  if (pending_) {
    given_.reset();
    ShowModel(std::move(pending_));
  }
  pending_.reset();
}

}  // namespace zelvanor
