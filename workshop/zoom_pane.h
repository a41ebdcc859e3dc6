#pragma once

// A zoomable view with its buttons above it: zoom in, zoom out, fit.

#include <QWidget>

namespace zelvanor {

class TZoomView;

// `name` prefixes the object names of the view and its buttons.
QWidget* ZoomPane(TZoomView* view, const QString& name, QWidget* parent = nullptr);

}  // namespace zelvanor
