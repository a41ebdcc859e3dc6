#pragma once

// What the window asks of its 3-D view. The view lives in a module of its
// own (zelvanor_view_3d, with Qt Quick 3D), loaded when the 3-D tab is first
// shown, so that a window that never shows it neither loads Qt Quick nor
// waits for it at start.

#include <QString>

#include <functional>

class QWidget;

namespace zelvanor {

struct TViewMesh;

// Makes the mesh of the chamber to show; called only once the view is seen.
using TMeshMaker = std::function<TViewMesh()>;

class TView3dScene {
 public:
  virtual ~TView3dScene() = default;
  virtual QWidget* Widget() = 0;
  virtual void ShowMesh(TMeshMaker make) = 0;
  // Why the chamber shown is not the current design's; empty for none.
  virtual void ShowProblem(const QString& text) = 0;
};

// The module's one entry: a new view, a child of `parent`.
inline constexpr const char* kView3dFactoryName = "ZelvanorCreateView3d";
using TView3dFactory = TView3dScene* (*)(QWidget* parent);

}  // namespace zelvanor
