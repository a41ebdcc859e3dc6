#pragma once

// The Chamber tab: the first page's figure, the side view or the plan and
// elevation of a bent chamber with its joints numbered, as the PDF draws
// it, zoomable and pannable.

#include <QWidget>

#include <memory>

#include "workshop/drawn_design.h"

namespace zelvanor {

class TZoomView;

class TChamberView : public QWidget {
  Q_OBJECT

 public:
  explicit TChamberView(QWidget* parent = nullptr);

  void Show(const std::shared_ptr<const TDrawnDesign>& drawn, bool stale);
  TZoomView* View() const { return view_; }

 private:
  TZoomView* view_ = nullptr;
  std::shared_ptr<const TDrawnDesign> drawn_;
};

}  // namespace zelvanor
