// The window's Explore and Waves tabs: they read the design's texts when
// they run, so an edit never waits for a sweep or a simulation.

#include <QTabWidget>

#include "workshop/explore_view.h"
#include "workshop/waves_view.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

void TWorkshopWindow::BuildExploreViews() {
  const auto texts = [this] { return design_.inputs; };
  explore_view_ = new TExploreView(texts, separator_, views_);
  explore_view_->setObjectName(QStringLiteral("exploreTab"));
  views_->addTab(explore_view_, tr("Explo&re"));
  waves_view_ = new TWavesView(texts, separator_, views_);
  waves_view_->setObjectName(QStringLiteral("wavesTab"));
  views_->addTab(waves_view_, tr("&Waves"));
}

}  // namespace zelvanor
