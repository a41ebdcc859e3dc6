#include "workshop/chamber_view.h"

#include <QVBoxLayout>

#include "drawing/chamber_page.h"
#include "engine/errors.h"
#include "qt_text/to_qstring.h"
#include "workshop/page_texts.h"
#include "workshop/probe_canvas.h"
#include "workshop/zoom_pane.h"
#include "workshop/zoom_view.h"

namespace zelvanor {

namespace {

constexpr double kSceneMargin = 4;  // mm around the figure

}  // namespace

TChamberView::TChamberView(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  view_ = new TZoomView;
  view_->setAccessibleName(tr("Chamber drawing"));
  layout->addWidget(ZoomPane(view_, QStringLiteral("chamberView"), this));
  view_->ShowNothing(tr("There is no design to draw yet."));
}

void TChamberView::Show(const std::shared_ptr<const TDrawnDesign>& drawn, bool stale) {
  view_->SetStale(stale);
  if (drawn == drawn_) return;
  const bool same_kind = drawn_ && drawn && drawn_->model.options.route.empty() == drawn->model.options.route.empty();
  drawn_ = drawn;
  if (!drawn_) {
    view_->ShowNothing(tr("There is no design to draw yet."));
    return;
  }
  // Laid out on the first page's landscape zones, as the PDF lays it out.
  const TPageZones zones = PageZones(drawn_->paper, QPageLayout::Landscape);
  // In the window's language, as its pages are.
  const TPageTexts texts = WindowPageTexts();
  QRectF bounds;
  try {
    OnProbeCanvas(
        [&](TPageCanvas& canvas) { bounds = DrawChamberFigure(canvas, drawn_->model, zones, 0, texts).bounds; });
  } catch (const Exception& failure) {
    view_->ShowNothing(tr("The chamber cannot be drawn: %1").arg(ToQString(failure.Message())));
    return;
  }
  const std::shared_ptr<const TDrawnDesign> shown = drawn_;
  view_->Show(bounds.adjusted(-kSceneMargin, -kSceneMargin, kSceneMargin, kSceneMargin),
              [shown, zones, texts](TPageCanvas& canvas) { DrawChamberFigure(canvas, shown->model, zones, 0, texts); },
              same_kind);
}

}  // namespace zelvanor
