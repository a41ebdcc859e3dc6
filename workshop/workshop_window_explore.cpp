// The window's Explore and Waves tabs: they read the design's texts when
// they run, so an edit never waits for a sweep or a simulation. Each is
// made when first shown, so that the window's start makes neither.

#include <QTabWidget>

#include "workshop/explore_view.h"
#include "workshop/lazy_tab.h"
#include "workshop/waves_view.h"
#include "workshop/workshop_window.h"

namespace zelvanor {

void TWorkshopWindow::BuildExploreViews() {
  const auto texts = [this] { return design_.inputs; };
  explore_tab_ = new TLazyTab(
      [this, texts](QWidget* parent) {
        auto* view = new TExploreView(texts, separator_, parent);
        view->setObjectName(QStringLiteral("exploreView"));
        return view;
      },
      views_);
  explore_tab_->setObjectName(QStringLiteral("exploreTab"));
  views_->addTab(explore_tab_, tr("Explo&re"));
  waves_tab_ = new TLazyTab(
      [this, texts](QWidget* parent) {
        auto* view = new TWavesView(texts, separator_, parent);
        view->setObjectName(QStringLiteral("wavesView"));
        return view;
      },
      views_);
  waves_tab_->setObjectName(QStringLiteral("wavesTab"));
  views_->addTab(waves_tab_, tr("&Waves"));
}

TExploreView* TWorkshopWindow::ExploreView() const { return static_cast<TExploreView*>(explore_tab_->Content()); }

TWavesView* TWorkshopWindow::WavesView() const { return static_cast<TWavesView*>(waves_tab_->Content()); }

}  // namespace zelvanor
