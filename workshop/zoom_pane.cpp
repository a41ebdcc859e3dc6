#include "workshop/zoom_pane.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QToolButton>
#include <QVBoxLayout>

#include "workshop/zoom_view.h"

namespace zelvanor {

QWidget* ZoomPane(TZoomView* view, const QString& name, QWidget* parent) {
  auto* pane = new QWidget(parent);
  auto* layout = new QVBoxLayout(pane);
  layout->setContentsMargins(0, 0, 0, 0);
  auto* buttons = new QHBoxLayout;
  const struct {
    const char* suffix;
    QString text;
    QString tip;
    void (TZoomView::*act)();
  } kButtons[] = {
      {"ZoomIn", TZoomView::tr("+"), TZoomView::tr("Zoom in (+, or the wheel)"), &TZoomView::ZoomIn},
      {"ZoomOut", TZoomView::tr("−"), TZoomView::tr("Zoom out (−, or the wheel)"), &TZoomView::ZoomOut},
      {"Fit", TZoomView::tr("Fit"), TZoomView::tr("Fit the drawing to the view (0)"), &TZoomView::Fit},
  };
  for (const auto& spec : kButtons) {
    auto* button = new QToolButton(pane);
    button->setObjectName(name + QLatin1String(spec.suffix));
    button->setText(spec.text);
    button->setToolTip(spec.tip);
    button->setAccessibleName(spec.tip);
    QObject::connect(button, &QToolButton::clicked, view, spec.act);
    buttons->addWidget(button);
  }
  auto* zoom = new QLabel(pane);
  zoom->setObjectName(name + QStringLiteral("Zoom"));
  QObject::connect(view, &TZoomView::ZoomChanged, zoom, [zoom](double pixels_per_mm) {
    zoom->setText(TZoomView::tr("%1 px/mm").arg(QLocale().toString(pixels_per_mm, 'f', pixels_per_mm < 1 ? 2 : 1)));
  });
  buttons->addWidget(zoom);
  buttons->addStretch(1);
  layout->addLayout(buttons);
  view->setObjectName(name);
  view->setParent(pane);
  layout->addWidget(view, 1);
  return pane;
}

}  // namespace zelvanor
